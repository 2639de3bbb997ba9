#include "model/core/images/PictureFetch.h"

#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/MaterialGwkProvider.h"
#include "platform/runtime/pictures/PictureDecoding.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

namespace {

/// A source's file may also be one that ships with the application.
void removeIfCached(const QString& file) {
    if (PictureCache::contains(file))
        files().remove(file);
}

} // namespace

PictureFetch::PictureFetch(const Lifetime& owner, std::shared_ptr<OpenLoadCap> cap)
    : m_cap(std::move(cap)), m_scope(owner), m_load(owner) {}

void PictureFetch::load(const std::shared_ptr<PersistentImageProvider>& source, Origin origin,
                        CappedLoad::Handler done) {
    // A pack that this fetch waited for is asked to stop only afterwards: the new source may need the same download.
    m_scope.cancel();
    m_load.cancel();
    const auto previousPack = std::exchange(m_pack, source->materialGwkProvider());

    if (m_pack) {
        loadPackedFrame(*source, origin, std::move(done));
    } else {
        m_load.start(m_cap,
                     {.file = origin == Origin::Network ? QString() : source->localFile(),
                      .url = origin == Origin::Cache ? QString() : source->remoteUrl()},
                     std::move(done));
    }

    if (previousPack)
        previousPack->dropCancelledWaiters();
}

void PictureFetch::loadPackedFrame(const PersistentImageProvider& frame, Origin origin, CappedLoad::Handler done) {
    const int frameIndex = frame.frameIndeX();
    const QString file = frame.localFile();
    const auto entryName = MaterialGwkProvider::nameOfImageByNativePath(file);
    const bool mayDownload = origin != Origin::Cache;
    if (mayDownload && !(entryName && files().exists(file)))
        return waitForPack(frameIndex, std::move(done));

    m_load.start(m_cap, {.file = file}, {m_scope.lifetime(), [=, this](std::optional<StoredPicture> stored) {
                                             if (stored && entryName) {
                                                 stored->entryName = *entryName;
                                                 m_pack->frameFoundInCache(frameIndex, *entryName);
                                                 done(stored);
                                             } else if (mayDownload) {
                                                 waitForPack(frameIndex, done);
                                             } else {
                                                 done(std::nullopt);
                                             }
                                         }});
}

void PictureFetch::waitForPack(int frameIndex, CappedLoad::Handler done) {
    m_pack->fetchFrame(frameIndex, m_cap, {m_scope.lifetime(), std::move(done)});
}

void PictureFetch::decode(const std::shared_ptr<PersistentImageProvider>& source, const StoredPicture& stored,
                          Decoding decoding, Callback<void(const QImage&)> done) {
    cancel();
    if (decoding.cacheFirstTo.isEmpty())
        return decodeNow(source, stored, decoding, std::move(done));
    const QString file = std::exchange(decoding.cacheFirstTo, {});
    BitmapDataUtil::saveImageBytesInBackground(
        stored.bytes, file, {m_scope.lifetime(), [this, source, stored, decoding, done = std::move(done)](bool) {
                                 decodeNow(source, stored, decoding, done);
                             }});
}

void PictureFetch::decodeNow(const std::shared_ptr<PersistentImageProvider>& source, const StoredPicture& stored,
                             const Decoding& decoding, Callback<void(const QImage&)> done) {
    DecodeRequest request{.bytes = stored.bytes,
                          .scale = decoding.scale,
                          .maxPixels = decoding.maxPixels,
                          .waitsForTexture = decoding.waitsForTexture,
                          .downloaded = stored.downloaded};
    if (decoding.descramble)
        request.prepare = BitmapDataUtil::descrambler(source->remoteUrl(), stored.entryName);

    decodeInBackground(std::move(request),
                       {m_scope.lifetime(), [source, done = std::move(done)](const DecodeResult& result) {
                            if (result.picture.isNull())
                                removeIfCached(source->localFile());
                            done(result.picture);
                        }});
}

void PictureFetch::cancel() {
    m_scope.cancel();
    m_load.cancel();
    if (m_pack)
        std::exchange(m_pack, nullptr)->dropCancelledWaiters();
}

} // namespace gearwick
