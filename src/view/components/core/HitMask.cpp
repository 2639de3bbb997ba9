/*
 * Decodes a picture through an ImageCacher and keeps just its alpha channel for tests of single
 * pixels. load() stores the callback and runs at most one job at a time; bitmapLoadedHandler()
 * fills the mask and then makes the call.
 */
#include "view/components/core/HitMask.h"

#include "com/utils/Logger.h"
#include "model/core/images/ImageCacher.h"
#include "model/core/images/PersistentImageProvider.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick {

namespace {

constexpr uchar OPAQUE = 255;

} // namespace

void HitMask::load(const std::shared_ptr<PersistentImageProvider>& source, Callback<void()> loaded) {
    if (m_waiting)
        Logger::d("neogidanno!!!!!!!", "ImageLoaderWithStates");
    else
        m_waiting = std::move(loaded);

    if (isLoaded())
        return std::exchange(m_waiting, {})();
    if (m_job || !source || !files().exists(source->localFile()))
        return;

    m_job = std::make_shared<ImageCacher>();
    m_job->persistentImageProvider = source;
    m_job->decryptAndLoad = source->isEncrypted();
    m_job->bitmapLoadedHandler = {m_owner, [this](const QImage& picture) { bitmapLoadedHandler(picture); }};
    // Dropping the failed job lets a later load() try again, with the first callback still
    // waiting.
    m_job->errorHandler = {m_owner, [this](ImageCacher&) { m_job.reset(); }};
    m_job->load();
}

void HitMask::unload() {
    m_job.reset();
    m_waiting = {};
    m_alpha = {};
}

bool HitMask::isOpaqueAt(QPoint pixel) const {
    // Pixels outside the picture, and all pixels before loading, fail valid() and are not read. An
    // alpha of 254 does not count as opaque.
    return m_alpha.valid(pixel) && m_alpha.constScanLine(pixel.y())[pixel.x()] == OPAQUE;
}

void HitMask::bitmapLoadedHandler(const QImage& picture) {
    m_job.reset();
    m_alpha = picture.convertToFormat(QImage::Format_Alpha8);
    // The callback is taken out before it runs, so it may call load() again.
    std::exchange(m_waiting, {})();
}

} // namespace gearwick
