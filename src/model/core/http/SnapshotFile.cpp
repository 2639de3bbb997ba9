#include "model/core/http/SnapshotFile.h"

#include "model/core/CountedText.h"
#include "model/core/images/ImageWatermarker.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <QDataStream>
#include <QPainter>

namespace gearwick::SnapshotFile {
namespace {

constexpr int JPEG_QUALITY = 80;
constexpr int WATERMARK_RIGHT = 27;
constexpr int WATERMARK_BOTTOM = 12;
constexpr auto MAKER = "gearwick";

QImage scaled(const QImage& source, const SnapshotFormat& format) {
    const int width = truncateToInt(static_cast<double>(source.width()) * format.height / source.height());
    QImage picture = source.scaled(width, format.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (format.width == SnapshotFormat::UNSCALED || picture.isNull())
        return picture;

    QImage canvas(format.width, format.height, PICTURE_FORMAT);
    canvas.fill(Qt::transparent);
    QPainter(&canvas).drawImage((format.width - width) / 2, 0, picture);
    return canvas;
}

/// Two counted texts, the picture's size, and the number of bytes before that last field; all big-endian.
void appendTrailer(QByteArray& file, const QString& title, QSize size) {
    file += toCountedText(title).value_or(QByteArray()) + *toCountedText(MAKER);
    QDataStream stream(&file, QDataStream::Append);
    stream << qint32{size.width()} << qint32{size.height()};
    stream << static_cast<qint32>(file.size());
}

} // namespace

QImage compose(const QImage& source, const SnapshotFormat& format, const QImage& watermark) {
    QImage picture = source.isNull() || format.height == SnapshotFormat::UNSCALED ? source : scaled(source, format);
    if (format.addLogo && !picture.isNull())
        ImageWatermarker::addWatermark(picture, watermark, 1, WATERMARK_RIGHT, WATERMARK_BOTTOM);
    return picture;
}

QByteArray encode(const QImage& picture, bool isJpeg, const QString& title) {
    QByteArray file = isJpeg ? encodeJpeg(picture, JPEG_QUALITY) : encodePng(picture);
    if (!file.isEmpty())
        appendTrailer(file, title, picture.size());
    return file;
}

} // namespace gearwick::SnapshotFile
