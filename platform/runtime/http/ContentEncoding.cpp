#include "platform/runtime/http/ContentEncoding.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace gearwick {

namespace {

/// zlib's window size, plus 32 to take a gzip or a zlib header, or negated for a raw deflate stream.
constexpr int ANY_HEADER = MAX_WBITS + 32;
constexpr int NO_HEADER = -MAX_WBITS;
constexpr qsizetype CHUNK = qsizetype{64} << 10;

/// Inflates every member of the stream; nothing unless the last one ends exactly where the body does.
std::optional<QByteArray> inflated(const QByteArray& body, int windowBits, qsizetype limit, const DecodedRoom& room) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return std::nullopt;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());

    QByteArray result;
    while (result.size() <= limit) {
        const qsizetype written = result.size();
        if (result.capacity() < written + CHUNK) {
            // Grown here, so that what is asked for is what is taken: the old buffer and the new one for a moment.
            const qsizetype capacity = std::max(result.capacity() * 2, written + CHUNK);
            if (room && !room(result.capacity() + capacity))
                return std::nullopt;
            result.reserve(capacity);
            if (room)
                (void)room(result.capacity());
        }
        result.resize(written + CHUNK);
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + written);
        stream.avail_out = static_cast<uInt>(CHUNK);
        const int status = inflate(&stream, Z_NO_FLUSH);
        result.resize(written + CHUNK - static_cast<qsizetype>(stream.avail_out));
        if (status == Z_STREAM_END && stream.avail_in == 0)
            return result.size() <= limit ? std::optional(result) : std::nullopt;
        // A gzip body may hold several members one after the other.
        if (status == Z_STREAM_END && inflateReset(&stream) != Z_OK)
            return std::nullopt;
        // Anything else, such as Z_BUF_ERROR once the input has run out before the end, is a broken stream.
        if (status != Z_OK && status != Z_STREAM_END)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> decodeContent(const QByteArray& body, const QString& encoding, qsizetype limit,
                                        const DecodedRoom& room) {
    const QString name = encoding.trimmed().toLower();
    if (body.isEmpty())
        return body;
    if (name == "gzip" || name == "x-gzip")
        return inflated(body, ANY_HEADER, limit, room);
    if (name == "deflate") {
        // Some servers send a raw deflate stream under this name instead of a zlib one.
        const auto wrapped = inflated(body, ANY_HEADER, limit, room);
        return wrapped ? wrapped : inflated(body, NO_HEADER, limit, room);
    }
    // Any other encoding would pass its bytes off as the answer.
    if (!name.isEmpty() && name != "identity")
        return std::nullopt;
    return body;
}

} // namespace gearwick
