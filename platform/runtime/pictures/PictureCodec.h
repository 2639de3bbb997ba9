#pragma once

#include <QByteArray>
#include <QImage>

// Pictures to bytes and back. These functions may be called on any thread.

namespace gearwick {

/// The format of every decoded picture, which the GPU takes as it is.
inline constexpr QImage::Format PICTURE_FORMAT = QImage::Format_RGBA8888_Premultiplied;
inline constexpr qint64 MAX_PICTURE_PIXELS = 64'000'000;
/// The largest picture that the screen can show at its own size, as the largest texture that every GPU makes. One that
/// is to be shown and claims more is far beyond what it needs.
inline constexpr qint64 MAX_SHOWN_PICTURE_PIXELS = qint64{4096} * 4096;

enum class Orientation {
    AsStored,
    /// Turned as the EXIF orientations 3, 6 and 8 ask; the mirroring ones are ignored.
    Upright,
};

/// Decodes a PNG, JPEG or GIF, and ignores what follows its end. The picture is null when the bytes are corrupt, are
/// cut short or claim more than MAX_PICTURE_PIXELS.
QImage decodePicture(const QByteArray& bytes, Orientation orientation = Orientation::AsStored);

/// Whether the bytes begin as a PNG or a JPEG file does. A few bytes are enough to tell.
bool startsLikePicture(const QByteArray& bytes);
/// Whether a file that begins with `head` and ends with `tail` ends as a whole PNG or JPEG file does, so that none of
/// it was cut off. PICTURE_END_BYTES of the tail are enough to tell.
bool endsLikePicture(const QByteArray& head, const QByteArray& tail);
inline constexpr qsizetype PICTURE_END_BYTES = 12;

/// The size that the picture's header claims, without decoding it; empty for bytes that decodePicture() refuses at
/// once. Cheap enough to call before deciding whether to decode.
QSize claimedPictureSize(const QByteArray& bytes);

/// With fast compression. Empty for a null picture.
QByteArray encodePng(const QImage& picture);
/// `quality` runs from 0 to 100. Empty for a null picture.
QByteArray encodeJpeg(const QImage& picture, int quality);

} // namespace gearwick
