#pragma once

#include <QString>

#include <optional>

/// The names that cached frames had as entries of their packed files. A frame cannot be unscrambled without its name.
namespace gearwick::FrameNames {

/// Stores the name under the absolute path of the frame's cache file, at a cost that does not grow with their number.
void saveNameOfImage(const QString& name, const QString& path);

std::optional<QString> nameOfImageByNativePath(const QString& path);

} // namespace gearwick::FrameNames
