#pragma once

#include <QByteArray>
#include <QImage>

namespace gearwick {

/// How a snapshot is prepared for blob storage.
struct SnapshotFormat {
    static constexpr int UNSCALED = -1;

    /// The height to scale to, in proportion.
    int height = UNSCALED;
    /// The width of a transparent canvas on which the scaled picture is centred.
    int width = UNSCALED;
    bool isJpeg = false;
    bool addLogo = false;
};

/// The files that blob storage gets: an encoded picture, and behind it a trailer that decoders ignore.
namespace SnapshotFile {

inline constexpr auto DEFAULT_TITLE = "a new picture";

/// `source`, scaled and stamped with `watermark` as the format asks.
QImage compose(const QImage& source, const SnapshotFormat& format, const QImage& watermark);

/// Empty for a null picture. May be called on any thread.
QByteArray encode(const QImage& picture, bool isJpeg, const QString& title = DEFAULT_TITLE);

} // namespace SnapshotFile
} // namespace gearwick
