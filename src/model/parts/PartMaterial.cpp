/*
 * Keeps the layer pictures of one finish both as a list in the order of adding and as a lookup by
 * camera frame.
 */
#include "model/parts/PartMaterial.h"

#include "model/core/Lookup.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartNames.h"

namespace gearwick {

PartMaterial::PartMaterial(QString materialName, bool paintable)
    : name(std::move(materialName)), isPaintable(paintable) {}

PartMaterial::Images PartMaterial::addImage(const QString& url, int stepOfFrameIndex, bool isEncrypted) {
    Images all = PartMaterialImage::PartMaterialImage2(url);
    for (const auto& image : all) {
        // The lower bound of 1 avoids a division by zero. A step of 5 keeps frames 0, 5 and 10; a
        // step of 0 keeps all.
        if (image->frameIndex % std::max(stepOfFrameIndex, 1) != 0)
            continue;
        image->setIsEncrypted(isEncrypted);
        image->parentMaterial = weak_from_this();
        m_images.push_back(image);
        // A second picture of the same frame replaces the first here, while `m_images` holds both.
        m_imagesByFrame[image->frameIndex] = image;
    }
    return all;
}

std::shared_ptr<PartMaterialImage> PartMaterial::getImage(int frameIndex) const {
    return valueOrNull(m_imagesByFrame, frameIndex);
}

bool PartMaterial::isMetal() const {
    return name == MaterialName::METAL;
}

} // namespace gearwick
