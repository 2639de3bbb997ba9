#include "platform/runtime/pictures/PictureDecoding.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

namespace {

QImage scaledDown(const QImage& picture, double scale) {
    const QSize size(truncateToInt(picture.width() * scale), truncateToInt(picture.height() * scale));
    return picture.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(PICTURE_FORMAT);
}

DecodeResult decode(QByteArray bytes, const DecodeRequest& request) {
    if (request.prepare)
        request.prepare(bytes);
    const QImage picture = decodePicture(bytes, request.orientation);
    if (picture.isNull())
        return {.status = DecodeResult::Status::Undecodable};
    return {DecodeResult::Status::Decoded, request.scale < 1 ? scaledDown(picture, request.scale) : picture};
}

} // namespace

void decodeInBackground(DecodeRequest request, Callback<void(const DecodeResult&)> done) {
    auto readFile = request.file.isEmpty() ? nullptr : files().reader(request.file);
    auto work = [readFile = std::move(readFile), request = std::move(request)]() mutable -> DecodeResult {
        std::optional<QByteArray> bytes = readFile ? readFile() : std::move(request.bytes);
        if (!bytes)
            return {.status = DecodeResult::Status::Unreadable};
        return decode(std::move(*bytes), request);
    };
    Lifetime owner = done.lifetime();
    runtime().workers().run(std::move(owner), std::move(work), std::move(done));
}

} // namespace gearwick
