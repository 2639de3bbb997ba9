#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/http/ByteBudget.h"
#include "platform/runtime/pictures/PictureCodec.h"

namespace gearwick {

/// A picture to decode on a worker.
struct DecodeRequest {
    QByteArray bytes;
    /// When given, the worker reads the bytes from this file.
    QString file;
    /// Changes the bytes before they are decoded. It runs on the worker and must touch nothing but its own captures.
    std::function<void(QByteArray& bytes)> prepare;
    /// Below 1, the picture is scaled down smoothly to this share of its size, cut to whole pixels (at least one).
    double scale = 1;
    Orientation orientation = Orientation::AsStored;
    /// A picture whose header claims more pixels is refused as undecodable before any of them are taken.
    qint64 maxPixels = MAX_PICTURE_PIXELS;
    /// Whether the pixels stay in pictureMemory() after `done` until they are settled or let go, as those of a
    /// picture on its way to a texture do. Otherwise they count only until `done`.
    bool waitsForTexture = false;
    /// What holds the bytes in pictureMemory() since their download. Let go as soon as the decoding has taken room for
    /// the pixels, or has refused them.
    std::shared_ptr<ByteClaim> downloaded;
};

struct DecodeResult {
    enum class Status { Decoded, Unreadable, Undecodable };

    Status status = Status::Undecodable;
    /// In PICTURE_FORMAT; null unless decoded.
    QImage picture;

    [[nodiscard]] qsizetype sizeInBytes() const { return picture.sizeInBytes(); }
};

/// Calls `done` once, never inside this call. To cancel, give it the lifetime of a Scope. The pixels are taken from
/// pictureMemory(), and the worker waits while it has no room for them.
void decodeInBackground(DecodeRequest request, Callback<void(const DecodeResult& result)> done);

} // namespace gearwick
