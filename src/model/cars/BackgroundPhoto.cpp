/*
 * Checks a photo against the least upload size, and cuts and scales it to fill a given size
 * exactly.
 */
#include "model/cars/BackgroundPhoto.h"

#include "model/core/Constants.h"

#include <QPainter>

namespace gearwick::BackgroundPhoto {

QSize uploadSize() {
    return {constants().MIN_UPLOAD_IMAGE_WIDTH, constants().MIN_UPLOAD_IMAGE_HEIGHT};
}

bool isLargeEnough(const QImage& photo) {
    return photo.width() >= uploadSize().width() && photo.height() >= uploadSize().height();
}

QImage coverCrop(const QImage& photo, QSize size) {
    // Cutting comes first: a narrow photo would grow huge if it were scaled whole.
    const QSize kept = size.scaled(photo.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    // A photo of 1000 x 1000 for a size of 400 x 200 keeps 1000 x 500, cut from (0, 250).
    const QPoint corner((photo.width() - kept.width()) / 2, (photo.height() - kept.height()) / 2);
    // The cut already has the target's proportions, apart from rounding, so ignoring the aspect
    // ratio here only guarantees the exact size.
    const QImage scaled = photo.copy({corner, kept}).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The unnamed painter is destroyed at the end of this statement, so painting has ended before
    // the picture is returned.
    QPainter(&picture).drawImage(picture.rect(), scaled);
    return picture;
}

} // namespace gearwick::BackgroundPhoto
