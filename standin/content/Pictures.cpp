#include "standin/content/Pictures.h"

#include <QBuffer>

#include <stdexcept>

namespace standin {

namespace {

constexpr int DEFAULT_QUALITY = -1;
constexpr int JPEG_QUALITY = 90;
constexpr QSize THUMBNAIL_SIZE{384, 216};

QByteArray encode(const QImage& picture, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return bytes;
}

} // namespace

QByteArray encodePng(const QImage& picture) {
    return encode(picture, "PNG", DEFAULT_QUALITY);
}

QByteArray encodeJpeg(const QImage& picture) {
    return encode(picture, "JPEG", JPEG_QUALITY);
}

QImage backgroundThumbnail(const QImage& picture) {
    if (picture.width() <= THUMBNAIL_SIZE.width() && picture.height() <= THUMBNAIL_SIZE.height())
        return picture;
    return picture.scaled(THUMBNAIL_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace standin
