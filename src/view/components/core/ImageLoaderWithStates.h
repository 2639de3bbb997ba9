#pragma once

#include "model/core/images/PictureFetch.h"
#include "platform/controls/ImageLoader.h"
#include "platform/runtime/PerRun.h"
#include "view/components/core/HitMask.h"

namespace gearwick {

class CameraPreview;

/// The view of every picture that comes from the picture cache or the network, from a brand's logo to a layer of the
/// car. Given a picture source, it reads or downloads the bytes, caches them as they came, and has them descrambled and
/// decoded off the application's thread.
///
/// Each load ends in one call of `completeHandler` or `errorHandler`, unless another load or dispose() comes first.
class ImageLoaderWithStates : public ImageLoader {
public:
    /// Whether views dispose themselves when they leave the stage. A screen clears it while its pictures have to
    /// survive being covered or moved.
    static inline PerRun<bool> disposeWhenRemovedFromStage{true};

    ImageLoaderWithStates();
    ~ImageLoaderWithStates() override;

    [[nodiscard]] const std::shared_ptr<PersistentImageProvider>& persistentImageProvider() const { return m_provider; }
    /// Starts loading, unless `startManually` is set. Null empties the view.
    void setPersistentImageProvider(std::shared_ptr<PersistentImageProvider> provider);
    /// Loads the picture of the source, in place of any load under way.
    void startLoading();
    /// Shows the source's picture from bytes that came from elsewhere, and caches them unless `isSaved`. `fileName` is
    /// the name they are scrambled with, if not the URL's.
    void performBytesAfterDownloading(const QByteArray& bytes, const QString& fileName = {}, bool isSaved = false);

    /// A texture, or a URL that is loaded past the cache.
    void setSource(Source source) override;
    void hideImage() { releaseTexture(); }

    /// A view that keeps its old picture during a load also keeps its place, and moves when the new picture shows.
    void setX(double x) override;
    void setY(double y) override;

    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;
    /// Loads the hit mask, after which only the opaque pixels of a layer picture take taps.
    void loadBitmapData(Callback<void()> loaded = {}) { m_hitMask.load(m_provider, std::move(loaded)); }
    void unloadBitmapData() { m_hitMask.unload(); }
    [[nodiscard]] bool hasHitMask() const { return m_hitMask.isLoaded(); }

    /// Which half of a two-state picture is shown.
    [[nodiscard]] bool selected() const { return m_selected; }
    void setSelected(bool selected) { assign(m_selected, selected, Invalid::SELECTED); }

    /// Shows the live camera picture over `carView`, on the native layer, until stopCamera() or dispose().
    void startCamera(const DisplayObject& carView);
    /// Returns the camera's picture if it is asked for and there is one.
    QImage stopCamera(bool takePicture = false);

    /// The picture has been decoded, or was shown already. Its texture follows right after the call.
    Callback<void()> completeHandler;
    Callback<void()> errorHandler;
    /// A texture has been put on show.
    Callback<void()> textureCommitedHandler;

    /// Kept for the car view.
    int frameIndex = 0;
    int layerIndex = 0;
    /// A packed frame learns its offset only as it loads; it then moves to (kx * x + ax, ky * y + ay).
    double kx = 1;
    double ky = 1;
    double ax = 0;
    double ay = 0;

    /// While `newColor_b` is set, this tint waits for the next picture.
    Rgb newColor = NO_TINT;
    bool newColor_b = false;
    /// Below 1, pictures are scaled down by this factor before they become textures.
    double bitmapScale = 1;

    bool startManually = false;
    /// Load even what is already shown, and despite `startManually`.
    bool forceReload = false;
    /// Whether a load hides the old picture at once. Setting a picture source sets it, for all but layer pictures.
    bool hideImageBeforeLoading = true;
    bool ignorePendingCoordinates = false;
    /// The owner disposes the view; leaving the stage does not.
    bool overrideDispose = false;
    /// Pictures are two halves: the normal state above the selected one.
    bool hasStates = false;
    /// Whether a picture has been decoded.
    bool completed = false;

protected:
    void draw() override;
    void onDispose() override;
    /// Moves the view now, whatever picture it shows, and leaves a pending place pending.
    void placeNow(double x, double y);
    /// Shows the half that goes with selected().
    virtual void commitSelected();

    [[nodiscard]] DecodeRequest decodeRequestFor(QByteArray bytes) const override;
    void pictureDecoded(const QImage& picture) override;
    void loadFailed() override;
    void replaceTexture(const QImage& picture) override;
    [[nodiscard]] std::shared_ptr<Texture> makeTexture(const QImage& picture) override;
    void refreshCurrentTexture() override;

private:
    [[nodiscard]] bool showsPictureByUrl() const;
    [[nodiscard]] bool movesAtOnce(const std::optional<double>& pending) const;
    void handleBytes(const std::shared_ptr<PersistentImageProvider>& provider, const StoredPicture& stored);
    void moveToPackedFrame(const PersistentImageProvider& provider);
    void splitIntoStates(const QImage& picture);
    void reloadLostTexture();
    void updateBrightness();

    std::shared_ptr<PersistentImageProvider> m_provider;
    PictureFetch m_fetch;
    HitMask m_hitMask{lifetime()};
    std::optional<double> m_pendingX;
    std::optional<double> m_pendingY;
    std::shared_ptr<Texture> m_normalTexture;
    std::shared_ptr<Texture> m_selectedTexture;
    bool m_selected = false;
    std::shared_ptr<CameraPreview> m_cameraPreview;
};

} // namespace gearwick
