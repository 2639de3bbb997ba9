#include "platform/runtime/pictures/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <spng.h>

#include <memory>
#include <mutex>
#include <span>

namespace gearwick {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int MAX_PICTURE_MEBIBYTES = static_cast<int>((MAX_PICTURE_PIXELS * BYTES_PER_PIXEL >> 20) + 1);
/// For text and profiles, which may be compressed without bounds.
constexpr std::size_t MAX_PNG_METADATA_BYTES = std::size_t{32} << 20;
/// Qt's measure, which stands for zlib's fastest level.
constexpr int FAST_PNG_QUALITY = 85;

bool isAcceptableSize(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= MAX_PICTURE_PIXELS / height;
}

/// Most pixels of a layer are clear or solid, which makes this faster than Qt's general conversion.
void premultiply(QImage& picture) {
    constexpr int SOLID = 255;
    const auto count = static_cast<std::size_t>(picture.sizeInBytes() / BYTES_PER_PIXEL);
    for (quint32& pixel : std::span(reinterpret_cast<quint32*>(picture.bits()), count)) {
        // Read as little-endian, alpha is where QRgb has it, and the order of the colours does not matter.
        const QRgb color = qFromLittleEndian(pixel);
        if (color != 0 && qAlpha(color) != SOLID)
            pixel = qToLittleEndian(qPremultiply(color));
    }
}

QImage decodePng(const QByteArray& bytes) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), spng_ctx_free);
    spng_ihdr header{};
    if (!decoder || spng_set_chunk_limits(decoder.get(), MAX_PNG_METADATA_BYTES, MAX_PNG_METADATA_BYTES) != 0 ||
        spng_set_png_buffer(decoder.get(), bytes.constData(), static_cast<std::size_t>(bytes.size())) != 0 ||
        spng_get_ihdr(decoder.get(), &header) != 0 || !isAcceptableSize(header.width, header.height))
        return {};

    QImage picture(static_cast<int>(header.width), static_cast<int>(header.height), PICTURE_FORMAT);
    const auto size = static_cast<std::size_t>(picture.sizeInBytes());
    // The pixels are all there before the checksum of the last data chunk has been read, so the chunks that follow
    // are read too: a picture that came damaged or cut short is no picture.
    if (picture.isNull() ||
        spng_decode_image(decoder.get(), picture.bits(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0 ||
        spng_decode_chunks(decoder.get()) != 0)
        return {};
    premultiply(picture);
    return picture;
}

/// Qt fills a JPEG that is cut short with grey and calls it a success, so its end marker is looked for here.
bool isWholeJpeg(const QByteArray& bytes) {
    constexpr uchar MARKER = 0xFF;
    constexpr uchar FIRST_RESTART = 0xD0;
    constexpr uchar START_OF_IMAGE = 0xD8;
    constexpr uchar END_OF_IMAGE = 0xD9;
    constexpr qsizetype MARKER_BYTES = 2;
    constexpr qsizetype LENGTH_BYTES = 2;

    for (qsizetype at = 0; (at = bytes.indexOf(char(MARKER), at)) >= 0 && at + MARKER_BYTES <= bytes.size();) {
        const auto code = static_cast<uchar>(bytes[at + 1]);
        if (code == END_OF_IMAGE)
            return true;
        const bool opensSegment = code != 0 && code != MARKER && (code < FIRST_RESTART || code > START_OF_IMAGE);
        // A segment is skipped whole, since it may hold a thumbnail with an end marker of its own.
        if (opensSegment && at + MARKER_BYTES + LENGTH_BYTES <= bytes.size())
            at += MARKER_BYTES + qFromBigEndian<quint16>(bytes.constData() + at + MARKER_BYTES);
        else
            ++at;
    }
    return false;
}

bool isPlainTurn(QImageIOHandler::Transformations transformation) {
    return transformation == QImageIOHandler::TransformationRotate90 ||
           transformation == QImageIOHandler::TransformationRotate180 ||
           transformation == QImageIOHandler::TransformationRotate270;
}

QImage decodeWithQt(QByteArray bytes, const char* format, Orientation orientation) {
    static std::once_flag limitRaised;
    std::call_once(limitRaised, [] { QImageReader::setAllocationLimit(MAX_PICTURE_MEBIBYTES); });

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (const QSize size = reader.size(); !isAcceptableSize(size.width(), size.height()))
        return {};
    reader.setAutoTransform(orientation == Orientation::Upright && isPlainTurn(reader.transformation()));
    return reader.read().convertToFormat(PICTURE_FORMAT);
}

QByteArray encode(const QImage& picture, const char* format, int quality) {
    QBuffer buffer;
    return !picture.isNull() && picture.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

} // namespace

QSize claimedPictureSize(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) {
        const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), spng_ctx_free);
        spng_ihdr header{};
        if (!decoder ||
            spng_set_png_buffer(decoder.get(), bytes.constData(), static_cast<std::size_t>(bytes.size())) != 0 ||
            spng_get_ihdr(decoder.get(), &header) != 0 || !isAcceptableSize(header.width, header.height))
            return {};
        return {static_cast<int>(header.width), static_cast<int>(header.height)};
    }
    const char* format = bytes.startsWith("\xFF\xD8") ? "jpeg" : bytes.startsWith("GIF8") ? "gif" : nullptr;
    if (!format)
        return {};
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return isAcceptableSize(size.width(), size.height()) ? size : QSize();
}

QImage decodePicture(const QByteArray& bytes, Orientation orientation) {
    // Only these three decoders ever see outside bytes, whatever plug-ins the system has.
    if (bytes.startsWith("\x89PNG"))
        return decodePng(bytes);
    if (bytes.startsWith("\xFF\xD8") && isWholeJpeg(bytes))
        return decodeWithQt(bytes, "jpeg", orientation);
    if (bytes.startsWith("GIF8"))
        return decodeWithQt(bytes, "gif", orientation);
    return {};
}

bool startsLikePicture(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG\r\n\x1A\n") || bytes.startsWith("\xFF\xD8\xFF");
}

bool endsLikePicture(const QByteArray& head, const QByteArray& tail) {
    // The empty end chunk, with its length and checksum.
    static const QByteArray PNG_END = QByteArray::fromHex("0000000049454e44ae426082");
    if (head.startsWith("\x89PNG"))
        return tail.endsWith(PNG_END);
    return head.startsWith("\xFF\xD8") && tail.endsWith("\xFF\xD9");
}

QByteArray encodePng(const QImage& picture) {
    return encode(picture, "png", FAST_PNG_QUALITY);
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    return encode(picture, "jpeg", quality);
}

} // namespace gearwick
