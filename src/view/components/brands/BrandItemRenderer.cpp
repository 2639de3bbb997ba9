/*
 * Lays a plain quad under a list cell, stretches it to the cell's size at each layout, and hands
 * the brand to the image loader as its picture source.
 */
#include "view/components/brands/BrandItemRenderer.h"

#include "model/brands/Brand.h"
#include "platform/display/Quad.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/Style.h"

namespace gearwick {

void BrandItemRenderer::initialize() {
    // Added before the base class adds its content, so it lies beneath.
    m_background = addNew<Quad>(0, 0, Color::CHROME);
    ListItemRenderer::initialize();
}

void BrandItemRenderer::commitData() {
    imageLoader()->setPersistentImageProvider(brand());
}

void BrandItemRenderer::layout() {
    ListItemRenderer::layout();
    m_background->setSize(actualWidth(), actualHeight());
}

} // namespace gearwick
