#include "model/core/images/ImageCacher.h"

#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/OpenLoadCap.h"
#include "model/core/images/PersistentImageProvider.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <QImage>

namespace gearwick {

namespace {

/// Enough for the signatures of PNG and JPEG.
constexpr qsizetype SIGNATURE_BYTES = 8;

/// Whether a download is a whole picture, and not a page that a network or a proxy put in its place, nor one whose end
/// was lost on the way.
bool isPicture(const PersistentImageProvider& source, const StoredPicture& stored) {
    QByteArray head = stored.bytes.first(std::min(stored.bytes.size(), SIGNATURE_BYTES));
    QByteArray tail = stored.bytes.last(std::min(stored.bytes.size(), PICTURE_END_BYTES));
    if (source.isEncrypted()) {
        BitmapDataUtil::decryptImageBytes(head, source.remoteUrl(), stored.entryName);
        tail = BitmapDataUtil::decryptedTail(stored.bytes, PICTURE_END_BYTES, source.remoteUrl(), stored.entryName);
    }
    return startsLikePicture(head) && endsLikePicture(head, tail);
}

} // namespace

ImageCacher::ImageCacher() : m_fetch(lifetime(), OpenLoadCap::ofJobs()) {}

void ImageCacher::load() {
    if (!persistentImageProvider)
        throw std::logic_error("A picture job needs a picture source");
    const auto origin = cache ? PictureFetch::Origin::Network : PictureFetch::Origin::Cache;
    m_fetch.load(persistentImageProvider, origin, {m_job.renew(), [this](const std::optional<StoredPicture>& stored) {
                                                       if (stored)
                                                           process(*stored);
                                                       else
                                                           fail();
                                                   }});
}

void ImageCacher::cancel() {
    m_job.cancel();
    m_fetch.cancel();
}

void ImageCacher::performBytesAfterDownloading(const QByteArray& bytes, const QString& fileName) {
    cancel();
    process({.bytes = bytes, .entryName = fileName});
}

void ImageCacher::process(const StoredPicture& stored) {
    if (!persistentImageProvider)
        return fail();

    const bool isDownload = cache && !stored.isSaved;
    // Whatever came in place of the picture is not kept, so that the next attempt fetches it again.
    if (isDownload && !isPicture(*persistentImageProvider, stored))
        return fail();
    if (isDownload)
        save(stored);
    else
        finish(stored);
}

void ImageCacher::save(const StoredPicture& stored) {
    // The job reports a write that the latch skipped as well, so the failure needs no handler of its own.
    const Callback<void()> keepQuiet{lifetime(), [] {}};
    const Lifetime job = m_job.lifetime();
    BitmapDataUtil::saveImageBytesInBackground(stored.bytes, persistentImageProvider->localFile(),
                                               {job,
                                                [this, job, stored](bool written) {
                                                    if (!written)
                                                        cachingErrorHandler(*this);
                                                    if (job.alive())
                                                        finish(stored);
                                                }},
                                               keepQuiet);
}

void ImageCacher::finish(const StoredPicture& stored) {
    if (decryptAndLoad || bitmapLoadedHandler)
        decode(stored);
    else
        completeHandler(*this);
}

void ImageCacher::decode(const StoredPicture& stored) {
    m_fetch.decode(persistentImageProvider, stored, {.descramble = decryptAndLoad},
                   {m_job.lifetime(), [this](const QImage& picture) {
                        if (picture.isNull())
                            fail();
                        else if (bitmapLoadedHandler)
                            bitmapLoadedHandler(picture);
                        else
                            completeHandler(*this);
                    }});
}

void ImageCacher::fail() {
    (important ? errorHandler : completeHandler)(*this);
}

} // namespace gearwick
