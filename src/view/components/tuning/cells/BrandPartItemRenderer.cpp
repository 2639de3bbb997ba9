/*
 * Fills the cell of a wheel brand from its data: a brand with an id shows its own logo through the
 * image loader, the entry for all brands shows a fixed picture instead, and a cell without a
 * usable brand shows neither and has an empty caption.
 */
#include "view/components/tuning/cells/BrandPartItemRenderer.h"

#include "model/disks/DiskBrand.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

void BrandPartItemRenderer::initialize() {
    ThumbnailItemRenderer::initialize();
    m_allBrandsImage = ButtonFactory::imageByTexture("allBrands");
    addChild(m_allBrandsImage);
}

void BrandPartItemRenderer::commitData() {
    const bool known = part() && !part()->id.isEmpty();
    const bool hasLogo = known && !part()->isAllBrands;
    label()->setText(known ? part()->name.toUpper() : QString());
    imageLoader()->setPersistentImageProvider(hasLogo ? part() : nullptr);
    imageLoader()->setVisible(hasLogo);
    m_allBrandsImage->setVisible(known && !hasLogo);
}

void BrandPartItemRenderer::layout() {
    constexpr double IMAGE_SIZE = 32;
    constexpr double IMAGE_Y = 5;
    ThumbnailItemRenderer::layout();
    m_allBrandsImage->setSize(IMAGE_SIZE, IMAGE_SIZE);
    // Centred across the cell: at a width of 80 the picture starts at (80 - 32) / 2 = 24.
    m_allBrandsImage->setPosition((actualWidth() - IMAGE_SIZE) / 2, IMAGE_Y);
}

} // namespace gearwick
