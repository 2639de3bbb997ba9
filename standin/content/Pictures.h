#pragma once

#include <QByteArray>
#include <QImage>

namespace standin {

QByteArray encodePng(const QImage& picture);
QByteArray encodeJpeg(const QImage& picture);
/// The small copy that stands for a background in the app's list.
QImage backgroundThumbnail(const QImage& picture);

} // namespace standin
