#pragma once

#include "model/core/images/PersistentImageProvider.h"

#include <vector>

namespace gearwick {

class PartMaterial;

/// The layer picture of one material for one camera frame: a file of its own, or a frame of a packed file.
class PartMaterialImage final : public PersistentImageProvider {
public:
    /// The pictures that one file stands for: itself, or the frames that the name of a packed file lists.
    static std::vector<std::shared_ptr<PartMaterialImage>> PartMaterialImage2(const QString& url);

    /// The cache file of one frame of a packed file.
    static QString nameOfFrameFileByGWKurl(const QString& packUrl, int frameIndex);

    explicit PartMaterialImage(const QString& fileUrl);
    PartMaterialImage(int index, std::weak_ptr<MaterialGwkProvider> provider);

    /// Takes the URL, and the frame and offset from its file name.
    void initWithUrl(const QString& fileUrl);

    /// Moves the picture by an offset of the service's making, without overflowing.
    void moveBy(int dx, int dy);

    /// Adds the offset in the name of this frame's entry in its packed file. Only the first call counts.
    void applyEntryOffset(const QString& entryName);

    /// Where the bytes come from: the picture's own URL, or that of its packed file.
    QString downloadUrl() const;

    QString localFile() const override;
    QString remoteUrl() const override { return url; }
    bool isEncrypted() const override { return m_isEncrypted; }
    void setIsEncrypted(bool isEncrypted) { m_isEncrypted = isEncrypted; }
    bool ignoresTransparentPixelsOnTouch() const override { return touchable(); }
    bool touchable() const override;
    bool important() const override { return true; }
    double brightness() const override { return m_brightness; }
    void setBrightness(double brightness) override { m_brightness = brightness; }
    std::shared_ptr<MaterialGwkProvider> materialGwkProvider() const override { return m_materialGwkProvider.lock(); }
    int frameIndeX() const override { return frameIndex; }

    /// Empty for a frame of a packed file.
    QString url;
    int frameIndex = 0;
    /// The offset in layer pixels. That of a packed frame is complete once the frame has been loaded.
    int x = 0;
    int y = 0;
    std::weak_ptr<PartMaterial> parentMaterial;

private:
    std::weak_ptr<MaterialGwkProvider> m_materialGwkProvider;
    double m_brightness;
    bool m_isEncrypted = true;
    bool m_hasEntryOffset = false;
};

} // namespace gearwick
