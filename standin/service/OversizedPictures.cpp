#include "standin/service/OversizedPictures.h"

#include "standin/content/LayerFiles.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace standin {

namespace {

constexpr char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
constexpr char PACK_HEAD[] = "GWK\x01";
constexpr qsizetype PACK_HEAD_SIZE = 4;
constexpr qsizetype COUNT_SIZE = 4;
constexpr int BYTES_PER_PIXEL = 4;
constexpr uchar GREY = 0x80;
constexpr uchar OPAQUE = 0xFF;
constexpr uchar FILTER_SUB = 1;
constexpr uchar FILTER_UP = 2;

QByteArray bigEndian(quint32 number) {
    QByteArray bytes(sizeof(quint32), 0);
    qToBigEndian(number, bytes.data());
    return bytes;
}

QByteArray littleEndian(qsizetype number) {
    QByteArray bytes(sizeof(quint32), 0);
    qToLittleEndian(static_cast<quint32>(number), bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = type + data;
    const auto crc = static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size())));
    return bigEndian(static_cast<quint32>(data.size())) + typed + bigEndian(crc);
}

/// Every row but the first repeats the one above, so each is a filter byte and zeros.
QByteArray flatGreyPixels(int side) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    const auto rowBytes = static_cast<std::size_t>(side) * BYTES_PER_PIXEL + 1;
    std::vector<uchar> first(rowBytes, 0);
    first[0] = FILTER_SUB;
    first[1] = first[2] = first[3] = GREY;
    first[4] = OPAQUE;
    std::vector<uchar> others(rowBytes, 0);
    others[0] = FILTER_UP;

    QByteArray compressed;
    std::vector<uchar> out(std::size_t{1} << 16);
    for (int row = 0; row < side; ++row) {
        auto& input = row == 0 ? first : others;
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(input.size());
        const int flush = row + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<const char*>(out.data()),
                              static_cast<qsizetype>(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

/// A gzip member of `size` zero bytes, made a megabyte at a time.
QByteArray gzippedZeros(qsizetype size) {
    constexpr int GZIP_WINDOW = MAX_WBITS + 16;
    constexpr int MEMORY_LEVEL = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    const std::vector<uchar> zeros(std::size_t{1} << 20, 0);
    std::vector<uchar> out(std::size_t{1} << 16);
    QByteArray compressed;
    qsizetype left = size;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        const auto piece = std::min<qsizetype>(left, static_cast<qsizetype>(zeros.size()));
        stream.next_in = const_cast<uchar*>(zeros.data());
        stream.avail_in = static_cast<uInt>(piece);
        left -= piece;
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            status = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<const char*>(out.data()),
                              static_cast<qsizetype>(out.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return compressed;
}

QString lastSegment(const QString& path) {
    return path.section('/', -1);
}

bool isPlainPicture(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8") || bytes.startsWith("GIF8");
}

/// The entry names of a packed file, or none when it is not one.
QStringList entryNames(const QByteArray& pack) {
    QStringList names;
    if (!pack.startsWith(PACK_HEAD) || pack.size() < PACK_HEAD_SIZE + COUNT_SIZE)
        return names;
    const auto count = qFromLittleEndian<quint32>(pack.constData() + PACK_HEAD_SIZE);
    qsizetype at = PACK_HEAD_SIZE + COUNT_SIZE;
    for (quint32 entry = 0; entry < count; ++entry) {
        const qsizetype end = pack.indexOf('\0', at);
        if (end < 0 || end + 1 + COUNT_SIZE > pack.size())
            break;
        names.append(QString::fromLatin1(pack.mid(at, end - at)));
        at = end + 1 + COUNT_SIZE + qFromLittleEndian<quint32>(pack.constData() + end + 1);
    }
    return names;
}

} // namespace

QByteArray oversizedPng(int side) {
    constexpr char BIT_DEPTH = 8;
    constexpr char RGBA = 6;
    // Then no compression, filter or interlace choice: all zero, the only or the plain one.
    const char tail[] = {BIT_DEPTH, RGBA, 0, 0, 0};
    const QByteArray header = bigEndian(side) + bigEndian(side) + QByteArray(tail, sizeof tail);
    return QByteArray(PNG_SIGNATURE, sizeof PNG_SIGNATURE - 1) + chunk("IHDR", header) +
           chunk("IDAT", flatGreyPixels(side)) + chunk("IEND", {});
}

void spoilPicture(HostilePictures kind, const QString& path, Response& response) {
    const bool isPack = path.endsWith(".gwk");
    if (kind == HostilePictures::None || (!isPack && !path.endsWith(".png") && !path.endsWith(".jpg")))
        return;
    if (kind == HostilePictures::GzipBomb) {
        static const QByteArray bomb = gzippedZeros(BOMB_BYTES);
        response.body = bomb;
        response.headers.insert("Content-Encoding", "gzip");
        return;
    }
    static const QByteArray oversized = oversizedPng(OVERSIZED_SIDE);
    static const QByteArray textureSized = oversizedPng(TEXTURE_SIDE);
    const QByteArray& picture = kind == HostilePictures::Oversized ? oversized : textureSized;
    if (isPack) {
        const QStringList names = entryNames(response.body);
        QByteArray pack = PACK_HEAD + littleEndian(names.size());
        for (const QString& name : names) {
            const QByteArray entry = scrambled(picture, name);
            pack += name.toLatin1() + '\0' + littleEndian(entry.size()) + entry;
        }
        response.body = pack;
    } else {
        response.body = isPlainPicture(response.body) ? picture : scrambled(picture, lastSegment(path));
    }
}

} // namespace standin
