#pragma once

#include "platform/runtime/http/ByteBudget.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace gearwick {

/// The bytes of a picture as the service and the cache hold them: a layer picture is still scrambled.
struct StoredPicture {
    QByteArray bytes;
    /// For a frame of a packed file, the name that it is scrambled with.
    QString entryName;
    /// Whether the bytes are in the picture's cache file.
    bool isSaved = false;
    /// Of a download: keeps the bytes counted in the picture memory until their decoding takes over, or they go.
    std::shared_ptr<ByteClaim> downloaded;
};

} // namespace gearwick
