/*
 * Turns encoded picture bytes into pixels on a worker and counts them against the picture memory
 * budget meanwhile. The calling thread only prepares the work; the worker reads the file or takes
 * the given bytes, checks the claimed size, waits for room, decodes and scales. Room is taken
 * before the pixels exist, and the share then travels with the finished picture. Without a texture
 * to wait for, that share is settled just before the callback.
 */
#include "platform/runtime/pictures/PictureDecoding.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

namespace {

constexpr qint64 BYTES_PER_PIXEL = 4;

// Each side is cut down but stays at least 1: 300x2 at 0.25 gives 75x0, then 75x1.
QSize scaledSize(QSize size, double scale) {
    return QSize(truncateToInt(size.width() * scale), truncateToInt(size.height() * scale)).expandedTo({1, 1});
}

qint64 bytesOf(QSize size) {
    return qint64{size.width()} * size.height() * BYTES_PER_PIXEL;
}

DecodeResult decode(QByteArray bytes, DecodeRequest& request) {
    if (request.prepare)
        request.prepare(bytes);
    const QSize claimed = claimedPictureSize(bytes);
    if (claimed.isEmpty() || qint64{claimed.width()} * claimed.height() > request.maxPixels)
        return {.status = DecodeResult::Status::Undecodable};

    const bool scales = request.scale < 1;
    const QSize size = scales ? scaledSize(claimed, request.scale) : claimed;
    // Scaling holds both pictures at once, so both are counted: 4000x3000 at 0.5 takes 48,000,000
    // + 12,000,000 bytes.
    PictureMemory::Share share = pictureMemory().forDecoding(bytesOf(claimed) + (scales ? bytesOf(size) : 0));
    request.downloaded.reset();
    QImage picture = decodePicture(bytes, request.orientation);
    if (picture.isNull())
        return {.status = DecodeResult::Status::Undecodable};
    if (scales) {
        // Scales from the decoded size, not the claimed one, since turning upright can swap width
        // and height.
        picture =
            picture.scaled(scaledSize(picture.size(), request.scale), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(PICTURE_FORMAT);
    }
    (void)share.resize(picture.sizeInBytes());
    return {DecodeResult::Status::Decoded, PictureMemory::adopt(std::move(picture), std::move(share))};
}

} // namespace

void decodeInBackground(DecodeRequest request, Callback<void(const DecodeResult&)> done) {
    auto readFile = request.file.isEmpty() ? nullptr : files().reader(request.file);
    const bool waitsForTexture = request.waitsForTexture;
    auto work = [readFile = std::move(readFile), request = std::move(request)]() mutable -> DecodeResult {
        std::optional<QByteArray> bytes = readFile ? readFile() : std::move(request.bytes);
        if (!bytes)
            return {.status = DecodeResult::Status::Unreadable};
        DecodeResult result = decode(std::move(*bytes), request);
        // Covers the refusals in decode() that return before its own reset.
        request.downloaded.reset();
        return result;
    };
    // Taken before `done` is moved into the wrapper, which must keep the same lifetime.
    Lifetime owner = done.lifetime();
    if (!waitsForTexture) {
        done = {owner, [done = std::move(done)](const DecodeResult& result) {
                    pictureMemory().settle(result.picture);
                    done(result);
                }};
    }
    runtime().workers().run(std::move(owner), std::move(work), std::move(done));
}

} // namespace gearwick
