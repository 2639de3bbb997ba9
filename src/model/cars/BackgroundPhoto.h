#pragma once

#include <QImage>

/// What a photo has to be like to become a background.
namespace gearwick::BackgroundPhoto {

/// The size of every uploaded background, and so the least that a photo from the gallery may have.
[[nodiscard]] QSize uploadSize();

[[nodiscard]] bool isLargeEnough(const QImage& photo);

/// An opaque picture of `size` that the photo covers: scaled evenly, centred, and on black where it is transparent. It
/// may be called on any thread.
[[nodiscard]] QImage coverCrop(const QImage& photo, QSize size);

} // namespace gearwick::BackgroundPhoto
