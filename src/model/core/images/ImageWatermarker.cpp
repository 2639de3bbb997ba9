#include "model/core/images/ImageWatermarker.h"

#include <QImage>
#include <QPainter>

namespace gearwick {

void ImageWatermarker::addWatermark(QImage& picture, const QImage& watermark, double scale, int paddingX,
                                    int paddingY) {
    if (picture.isNull() || watermark.isNull())
        return;
    const QPointF corner(picture.width() - (paddingX > 0 ? paddingX : padding),
                         picture.height() - (paddingY > 0 ? paddingY : padding));
    QRectF stamp(QPointF(), QSizeF(watermark.size()) * scale);
    stamp.moveBottomRight(corner);

    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(stamp, watermark);
}

} // namespace gearwick
