#pragma once

#include <QByteArray>
#include <QString>

namespace gearwick {

/// The bytes of a picture as the service and the cache hold them: a layer picture is still scrambled.
struct StoredPicture {
    QByteArray bytes;
    /// For a frame of a packed file, the name that it is scrambled with.
    QString entryName;
    /// Whether the bytes are in the picture's cache file.
    bool isSaved = false;
};

} // namespace gearwick
