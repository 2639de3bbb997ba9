/*
 * Shows a picture from a provider or a plain source, with an optional selected state, held back
 * positions, touches by pixel and a camera preview. startLoading() fetches the stored bytes,
 * handleBytes() places and decodes them, and pictureDecoded() reports completion before the base
 * class takes the image. performBytesAfterDownloading() joins this path at handleBytes() with
 * bytes already at hand. Both kinds of source share m_fetch and the base loader, so a change of
 * source has to cancel what is under way.
 */
#include "view/components/core/ImageLoaderWithStates.h"

#include "com/utils/Logger.h"
#include "model/core/images/OpenLoadCap.h"
#include "model/parts/MaterialGwkProvider.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/components/core/CameraPreview.h"

#include <QUrl>

namespace gearwick {

namespace {

/// A source's brightness darkens the picture by as much as it lies below this.
constexpr double NEUTRAL_BRIGHTNESS = 0.8;

} // namespace

ImageLoaderWithStates::ImageLoaderWithStates() : m_fetch(lifetime(), OpenLoadCap::ofViews()) {
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] {
        if (disposeWhenRemovedFromStage && !overrideDispose)
            dispose();
    });
}

ImageLoaderWithStates::~ImageLoaderWithStates() {
    // The stage's native layer holds the preview too, so releasing this pointer alone would not
    // stop the camera.
    if (m_cameraPreview)
        m_cameraPreview->dispose();
}

void ImageLoaderWithStates::onDispose() {
    m_fetch.cancel();
    m_hitMask.unload();
    m_normalTexture.reset();
    m_selectedTexture.reset();
    stopCamera();
    ImageLoader::onDispose();
}

// Loading

void ImageLoaderWithStates::setPersistentImageProvider(std::shared_ptr<PersistentImageProvider> provider) {
    // A mask is that of one picture.
    const bool isAnother = provider != m_provider;
    if (isAnother)
        m_hitMask.unload();
    m_provider = std::move(provider);
    if (!m_provider)
        return setSource({});

    // An encrypted picture leaves the old one on show while it loads. Later coordinates are then
    // held back as well, see movesAtOnce().
    hideImageBeforeLoading = !m_provider->isEncrypted();
    // With startManually the caller has to call startLoading(), unless forceReload is set.
    if (!startManually || forceReload) {
        startLoading();
    } else if (isAnother) {
        // The picture under way would be shown at the place, and in the tint, that are meant for this one.
        m_fetch.cancel();
        cancelLoad();
    }
}

void ImageLoaderWithStates::startLoading() {
    if (isDisposed())
        return;
    if (!m_provider)
        return errorHandler();
    if (!forceReload && showsPictureByUrl())
        return completeHandler();

    forgetSource();
    if (hideImageBeforeLoading)
        hideImage();
    // The callback keeps the provider that the request was made for, so that the bytes are decoded
    // by its settings and not by those of a later one.
    m_fetch.load(m_provider, PictureFetch::Origin::Anywhere,
                 {lifetime(), [this, provider = m_provider](const std::optional<StoredPicture>& stored) {
                      if (stored)
                          return handleBytes(provider, *stored);
                      Logger::e("urlLoaderErrrorHandler", "ImageLoaderWithStates");
                      errorHandler();
                  }});
}

bool ImageLoaderWithStates::showsPictureByUrl() const {
    const auto* url = std::get_if<QString>(&source());
    if (!url || !isLoaded())
        return false;
    const QString file = m_provider->localFile();
    const auto pack = m_provider->materialGwkProvider();
    // A picture from a pack is known by the pack's address, any other by its remote address. The
    // address of the cache file matches in both cases, and the file still has to exist.
    const bool isSame =
        *url == (pack ? pack->url() : m_provider->remoteUrl()) || QUrl(*url) == QUrl::fromLocalFile(file);
    return isSame && files().exists(file);
}

void ImageLoaderWithStates::performBytesAfterDownloading(const QByteArray& bytes, const QString& fileName,
                                                         bool isSaved) {
    // Bytes that arrive after disposal, or after the provider was cleared, are dropped.
    if (!m_provider || isDisposed())
        return;
    forgetSource();
    handleBytes(m_provider, {.bytes = bytes, .entryName = fileName, .isSaved = isSaved});
}

void ImageLoaderWithStates::handleBytes(const std::shared_ptr<PersistentImageProvider>& provider,
                                        const StoredPicture& stored) {
    moveToPackedFrame(*provider);
    updateBrightness();
    // A download is written to its cache file before it is decoded, on a worker: a car brings them by the thousand.
    const QString file = provider->localFile();
    // The cache path stays empty when the bytes are already saved or the file exists, so that
    // nothing is written twice.
    const PictureFetch::Decoding decoding{.descramble = provider->isEncrypted(),
                                          .scale = bitmapScale,
                                          .maxPixels = pictureLimit(),
                                          .waitsForTexture = true,
                                          .cacheFirstTo = stored.isSaved || files().exists(file) ? QString() : file};
    m_fetch.decode(provider, stored, decoding, {lifetime(), [this](const QImage& picture) {
                                                    if (picture.isNull())
                                                        loadFailed();
                                                    else
                                                        pictureDecoded(picture);
                                                }});
}

void ImageLoaderWithStates::setSource(Source newSource) {
    // The source is also empty while a picture source's picture is shown, and assigning nothing has to clear that.
    const bool isSame = newSource == source() && !std::holds_alternative<std::monostate>(newSource);
    if (isSame && !forceReload)
        return;
    // A provider's picture still on its way would otherwise replace that of the new source.
    m_fetch.cancel();
    if (hideImageBeforeLoading)
        hideImage();
    loadSource(std::move(newSource));
}

DecodeRequest ImageLoaderWithStates::decodeRequestFor(QByteArray bytes) const {
    DecodeRequest request = ImageLoader::decodeRequestFor(std::move(bytes));
    request.scale = bitmapScale;
    return request;
}

void ImageLoaderWithStates::pictureDecoded(const QImage& picture) {
    completed = true;
    completeHandler();
    // The handler above may dispose this loader, and then the picture must not be shown.
    if (!isDisposed())
        ImageLoader::pictureDecoded(picture);
}

void ImageLoaderWithStates::loadFailed() {
    ImageLoader::loadFailed();
    errorHandler();
}

// Textures

void ImageLoaderWithStates::replaceTexture(const QImage& picture) {
    // The colour waits for its picture, so the old picture is not tinted with it. Clearing the
    // flag applies it once.
    if (std::exchange(newColor_b, false))
        setColor(newColor);
    if (hasStates)
        splitIntoStates(picture);
    else
        ImageLoader::replaceTexture(picture);
}

void ImageLoaderWithStates::splitIntoStates(const QImage& picture) {
    // The upper half is the normal state and the lower half the selected one: a picture 80 high
    // splits into rows 0 to 39 and 40 to 79. An odd last row is left out, and max() keeps a
    // picture one row high from giving an empty part.
    const QRect upper(0, 0, picture.width(), std::max(picture.height() / 2, 1));
    m_selectedTexture = makeTexture(picture.copy(upper.translated(0, upper.height())));
    ImageLoader::replaceTexture(picture.copy(upper));
    // The base class has just made this texture, and commitSelected() needs it to tell the two
    // states apart.
    m_normalTexture = texture();
    // The normal half is on show now; the next draw() changes it if the loader is selected.
    invalidate(Invalid::SELECTED);
}

std::shared_ptr<Texture> ImageLoaderWithStates::makeTexture(const QImage& picture) {
    // The pixels of a whole car are too many to keep twice; the cache has them.
    if (m_provider)
        return Texture::fromImage(picture, 1, {lifetime(), [this] { reloadLostTexture(); }});
    return ImageLoader::makeTexture(picture);
}

void ImageLoaderWithStates::reloadLostTexture() {
    // The provider is the same as before, so without the flag startManually, or a picture known by
    // its address, would prevent the reload. The former value is put back afterwards.
    const bool wasForced = std::exchange(forceReload, true);
    setPersistentImageProvider(m_provider);
    forceReload = wasForced;
}

void ImageLoaderWithStates::refreshCurrentTexture() {
    // Coordinates held back while the old picture stayed on show take effect here, and only when
    // both are known.
    if (!hideImageBeforeLoading && m_pendingX && m_pendingY)
        placeNow(*m_pendingX, *m_pendingY);
    updateBrightness();
    if (texture())
        textureCommitedHandler();
}

void ImageLoaderWithStates::updateBrightness() {
    if (!m_provider)
        return;
    const double brightness = m_provider->brightness();
    // A brightness of 0.5 gives an adjustment of -0.3; 0.8 and above give none.
    setBrightnessAdjustment(brightness < NEUTRAL_BRIGHTNESS ? brightness - NEUTRAL_BRIGHTNESS : 0);
}

void ImageLoaderWithStates::draw() {
    ImageLoader::draw();
    if (isInvalid(Invalid::SELECTED))
        commitSelected();
}

void ImageLoaderWithStates::commitSelected() {
    const auto& wanted = m_selected ? m_selectedTexture : m_normalTexture;
    // Only a texture that is one of the two states is exchanged, so another picture on show stays.
    const bool showsAState = texture() && (texture() == m_normalTexture || texture() == m_selectedTexture);
    if (hasStates && showsAState && texture() != wanted)
        showTexture(wanted);
}

// Position and touch

bool ImageLoaderWithStates::movesAtOnce(const std::optional<double>& pending) const {
    // The first value of a coordinate applies at once, as nothing was pending. When neither flag
    // is set, setX(10) moves the picture and a following setX(40) is just noted until
    // refreshCurrentTexture().
    return ignorePendingCoordinates || hideImageBeforeLoading || !pending;
}

void ImageLoaderWithStates::setX(double x) {
    // The new value is always noted, and the test gets the one before it.
    if (movesAtOnce(std::exchange(m_pendingX, x)))
        ImageLoader::setX(x);
}

void ImageLoaderWithStates::setY(double y) {
    if (movesAtOnce(std::exchange(m_pendingY, y)))
        ImageLoader::setY(y);
}

void ImageLoaderWithStates::placeNow(double x, double y) {
    // The base class's setters are called directly, because those of this class could hold the
    // values back again.
    ImageLoader::setX(x);
    ImageLoader::setY(y);
}

void ImageLoaderWithStates::moveToPackedFrame(const PersistentImageProvider& provider) {
    if (const auto pack = provider.materialGwkProvider()) {
        // The provider's frame index has to have an entry in the pack.
        const PartMaterialImage& record = pack->dicOfPartMaterialImages().at(provider.frameIndeX());
        // The record's place is scaled and then shifted: an x of 120 with kx 0.5 and ax 10 gives
        // 70.
        setPosition(kx * record.x + ax, ky * record.y + ay);
    }
}

DisplayObject* ImageLoaderWithStates::hitTest(QPointF local, HitMode mode) {
    if (!m_provider)
        return ImageLoader::hitTest(local, mode);
    // Until the mask is there, and for points outside the bounds, the provider's touchable()
    // decides instead.
    if (m_provider->ignoresTransparentPixelsOnTouch() && hasHitMask() && localBounds().contains(local)) {
        // Dividing by the texture's scale turns view units into picture pixels: at a scale of 0.5,
        // x 30 is pixel 60.
        const QPoint pixel(truncateToInt(local.x() / textureScale()), truncateToInt(local.y() / textureScale()));
        return acceptsHits(mode) && m_hitMask.isOpaqueAt(pixel) ? this : nullptr;
    }
    return m_provider->touchable() ? ImageLoader::hitTest(local, mode) : nullptr;
}

// Camera

void ImageLoaderWithStates::startCamera(const DisplayObject& carView) {
    if (m_cameraPreview || isDisposed())
        return;
    setVisible(true);
    // This stays null when the camera does not start, so a later call may try again.
    m_cameraPreview = CameraPreview::startOver(carView);
}

QImage ImageLoaderWithStates::stopCamera(bool takePicture) {
    setVisible(false);
    const auto preview = std::exchange(m_cameraPreview, nullptr);
    if (!preview)
        return {};
    // The frame has to be taken before dispose(), which stops the camera.
    QImage picture = takePicture ? preview->takePicture() : QImage();
    preview->dispose();
    return picture;
}

} // namespace gearwick
