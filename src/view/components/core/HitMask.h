#pragma once

#include "platform/runtime/Callback.h"

#include <QImage>

namespace gearwick {

class ImageCacher;
class PersistentImageProvider;

/// The opacity of a layer picture, pixel by pixel, for exact taps. Textures keep no copy of their pixels, so the mask
/// is decoded from the cache file when it is wanted.
class HitMask {
public:
    /// `owner` is the object that this mask is a member of.
    explicit HitMask(Lifetime owner) : m_owner(std::move(owner)) {}

    /// Calls `loaded` once the mask is there, which is never when the picture is not cached or does not decode. Only
    /// one callback can wait; a second is dropped.
    void load(const std::shared_ptr<PersistentImageProvider>& source, Callback<void()> loaded);
    /// Frees the mask, or stops loading it; no call follows.
    void unload();

    [[nodiscard]] bool isLoaded() const { return !m_alpha.isNull(); }
    /// Whether the picture has this pixel and it is fully opaque.
    [[nodiscard]] bool isOpaqueAt(QPoint pixel) const;

private:
    void bitmapLoadedHandler(const QImage& picture);

    Lifetime m_owner;
    QImage m_alpha;
    std::shared_ptr<ImageCacher> m_job;
    Callback<void()> m_waiting;
};

} // namespace gearwick
