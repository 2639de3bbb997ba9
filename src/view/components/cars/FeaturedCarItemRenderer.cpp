/*
 * Shows a picture half as large again as its tile, centred so that it spills over the edges, while
 * an invisible quad of the tile's own size serves as the touch area. When the picture's texture is
 * committed, a second, additive image takes the same texture, and its opacity then pulses without
 * end.
 */
#include "view/components/cars/FeaturedCarItemRenderer.h"

#include "model/cars/Car.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

namespace {

constexpr double PICTURE_SCALE = 1.5;
constexpr double GLOW_ALPHA = 0.53;
constexpr Seconds GLOW_RISE = 2s;

} // namespace

void FeaturedCarItemRenderer::initialize() {
    m_touchArea = addNew<Quad>();
    m_touchArea->setAlpha(0);
    ListItemRenderer::initialize();
    label()->setVisible(false);
    // The picture reaches over the neighbouring tiles, and must not take their taps.
    imageLoader()->setTouchable(false);
    // This can run more than once, for instance when the tile is given another car, so lightGlow()
    // has to bear repeated calls.
    imageLoader()->textureCommitedHandler = {lifetime(), [this] { lightGlow(); }};

    m_glow = addNew<ImageLoaderWithStates>();
    m_glow->overrideDispose = true;
    m_glow->setBlendMode(BlendMode::ADD);
    m_glow->setAlpha(0);
    m_glow->setTouchable(false);
}

void FeaturedCarItemRenderer::commitData() {
    imageLoader()->setPersistentImageProvider(car());
}

void FeaturedCarItemRenderer::layout() {
    // A tile 200 wide gets pictures 300 wide at x = (200 - 300) / 2 = -50, so 50 spill over on
    // either side.
    const QSizeF size = actualSize() * PICTURE_SCALE;
    for (const auto& picture : {imageLoader(), m_glow}) {
        picture->setSize(size.width(), size.height());
        picture->setPosition((actualWidth() - size.width()) / 2, (actualHeight() - size.height()) / 2);
    }
    m_touchArea->setSize(actualWidth(), actualHeight());
}

/// The glow shares the picture's texture, so nothing is loaded twice.
void FeaturedCarItemRenderer::lightGlow() {
    m_glow->setSource(imageLoader()->texture());
    // The exchange yields false only the first time. Later textures just replace the source, and
    // no second endless tween competes for the same alpha.
    if (!std::exchange(m_glowTweenAdded, true))
        tween(lifetime(), *m_glow, GLOW_RISE).alpha(GLOW_ALPHA).repeat(Tween::FOREVER).reverse();
}

} // namespace gearwick
