/*
 * Turns a picture URL into layer pictures and answers where each is downloaded from and cached. A
 * plain file gives one picture, whose frame and offset are read from its name. A packed file gives
 * one picture for each frame number in its name; these have no URL of their own and derive both
 * addresses from their provider.
 */
#include "model/parts/PartMaterialImage.h"

#include "model/core/images/PictureCache.h"
#include "model/parts/FrameName.h"
#include "model/parts/MaterialGwkProvider.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

constexpr QLatin1StringView PACK_EXTENSION{".gwk"};

} // namespace

std::vector<std::shared_ptr<PartMaterialImage>> PartMaterialImage::PartMaterialImage2(const QString& url) {
    const QString fileName = PictureCache::fileNameOf(url);
    if (!fileName.endsWith(PACK_EXTENSION))
        return {std::make_shared<PartMaterialImage>(url)};

    const auto pack = std::make_shared<MaterialGwkProvider>(url);
    std::vector<std::shared_ptr<PartMaterialImage>> frames;
    // "0_5_10.gwk" gives the frames 0, 5 and 10. A piece that yields no number becomes frame 0.
    for (const QString& index : fileName.chopped(PACK_EXTENSION.size()).split('_'))
        frames.push_back(pack->addFrame(parseLeadingInt(index).value_or(0)));
    return frames;
}

QString PartMaterialImage::nameOfFrameFileByGWKurl(const QString& packUrl, int frameIndex) {
    // The last extension, not the first: a folder may have it in its name too.
    const qsizetype extension = packUrl.lastIndexOf(PACK_EXTENSION);
    // Frame 5 of "a/0_5.gwk" is looked up as "a/0_5_5.png", so the frames of one pack never share
    // a cache file.
    return PictureCache::fileForCarPicture(packUrl.left(extension) + '_' + QString::number(frameIndex) + ".png");
}

PartMaterialImage::PartMaterialImage(const QString& fileUrl) : m_brightness(1) {
    initWithUrl(fileUrl);
}

// The brightness reads as NaN until setBrightness() is called. NaN is unequal even to itself, so
// test for it with std::isnan, not with ==.
PartMaterialImage::PartMaterialImage(int index, std::weak_ptr<MaterialGwkProvider> provider)
    : frameIndex(index), m_materialGwkProvider(std::move(provider)),
      m_brightness(std::numeric_limits<double>::quiet_NaN()) {}

void PartMaterialImage::initWithUrl(const QString& fileUrl) {
    const FrameName name = FrameName::parse(PictureCache::fileNameOf(fileUrl));
    url = fileUrl;
    frameIndex = name.frameIndex;
    x = name.x;
    y = name.y;
}

void PartMaterialImage::moveBy(int dx, int dy) {
    // The sum of two ints is exact in a double, whereas adding them as ints could overflow, which
    // is undefined.
    x = truncateToInt(static_cast<double>(x) + dx);
    y = truncateToInt(static_cast<double>(y) + dy);
}

void PartMaterialImage::applyEntryOffset(const QString& entryName) {
    // The exchange sets the flag and tests its old value in one step. Without it, loading a frame
    // twice would turn an offset of (3, 4) into (6, 8).
    if (std::exchange(m_hasEntryOffset, true))
        return;
    const FrameName name = FrameName::parse(entryName);
    moveBy(name.x, name.y);
}

QString PartMaterialImage::downloadUrl() const {
    const auto pack = materialGwkProvider();
    return pack ? pack->url() : url;
}

QString PartMaterialImage::localFile() const {
    const auto pack = materialGwkProvider();
    return pack ? nameOfFrameFileByGWKurl(pack->url(), frameIndex) : PictureCache::fileForCarPicture(url);
}

// The links upwards are weak, so a picture whose material, part or slot is gone, or was never set,
// is not touchable.
bool PartMaterialImage::touchable() const {
    const auto material = parentMaterial.lock();
    const auto part = material ? material->parentPart.lock() : nullptr;
    const auto slot = part ? part->parentSlot.lock() : nullptr;
    return slot && slot->isEditable && !part->isSubpart;
}

} // namespace gearwick
