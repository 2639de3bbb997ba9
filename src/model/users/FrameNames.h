#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The names that cached frames had as entries of their packed files. A frame cannot be unscrambled without its name.
namespace gearwick::FrameNames {

/// Stores the name under the absolute path of the frame's cache file, at a cost that does not grow with their number.
void saveNameOfImage(const QString& name, const QString& path);

/// The same for many frames, the frames of one packed file, written in one go.
struct NameOfImage {
    QString name;
    QString path;
};
void saveNamesOfImages(const std::vector<NameOfImage>& names);

std::optional<QString> nameOfImageByNativePath(const QString& path);

} // namespace gearwick::FrameNames
