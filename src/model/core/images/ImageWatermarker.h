#pragma once

class QImage;

namespace gearwick {

/// Stamps a logo into the bottom-right corner of a picture before it leaves the application.
class ImageWatermarker {
public:
    ImageWatermarker() = delete;

    /// The usual distance of the stamp from the right and bottom edges, in pixels.
    static constexpr int padding = 10;

    /// Multiplies `watermark`, scaled, into `picture`. A padding counts only when it is above 0.
    static void addWatermark(QImage& picture, const QImage& watermark, double scale = 1, int paddingX = -1,
                             int paddingY = -1);
};

} // namespace gearwick
