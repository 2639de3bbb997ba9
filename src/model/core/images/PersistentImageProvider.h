#pragma once

#include <QString>

#include <memory>

namespace gearwick {

class MaterialGwkProvider;

/// A picture source: where the picture is downloaded from, where it is cached and how it behaves on screen. The
/// defaults describe a plain, touchable picture that nothing depends on.
class PersistentImageProvider {
public:
    static constexpr int NO_FRAME = -1;

    virtual ~PersistentImageProvider() = default;

    /// The absolute path of the picture's cache file.
    virtual QString localFile() const = 0;
    virtual QString remoteUrl() const = 0;

    /// Whether the bytes are scrambled, on the wire and in the cache.
    virtual bool isEncrypted() const { return false; }
    virtual bool ignoresTransparentPixelsOnTouch() const { return false; }
    virtual bool touchable() const { return true; }

    /// Whether a failed download is an error, rather than a picture to do without.
    virtual bool important() const { return false; }

    /// Below 1 the picture is shown darkened; 1 and NaN leave it as it is.
    virtual double brightness() const { return 1; }
    virtual void setBrightness(double) {}

    /// Whether the picture belongs to a factory component.
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool isDefault) { m_isDefault = isDefault; }

    /// The packed file that carries this picture as one of its frames, or null.
    virtual std::shared_ptr<MaterialGwkProvider> materialGwkProvider() const { return nullptr; }

    /// The camera frame of a layer picture.
    virtual int frameIndeX() const { return NO_FRAME; }

private:
    bool m_isDefault = false;
};

} // namespace gearwick
