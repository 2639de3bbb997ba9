/*
 * Turns a touch into the part under it, and lets the tiles of at most one camera frame keep their
 * hit masks. Asking for another frame's masks first drops those held so far; picking neither loads
 * masks nor waits for them.
 */
#include "view/components/cars/PartPicker.h"

#include "platform/display/Tween.h"
#include "view/components/cars/CarFrameView.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/SnapShotFramesContainer.h"

namespace gearwick {

namespace {

constexpr double FLASH_ALPHA = 0.5;
constexpr Seconds FLASH_TIME = 0.3s;

} // namespace

void PartPicker::loadHitMasks(int frameIndex) {
    // The same frame asked for again keeps its masks, and the loop below also reaches tiles added
    // since.
    if (m_frameWithMasks != frameIndex)
        unloadHitMasks();
    m_frameWithMasks = frameIndex;
    for (const auto& tile : m_tiles.ofFrame(frameIndex)) {
        if (tile->isSelectable())
            tile->loadBitmapData();
    }
}

void PartPicker::unloadHitMasks() {
    // The exchange forgets the frame, so a second call does nothing.
    if (const auto frameIndex = std::exchange(m_frameWithMasks, std::nullopt)) {
        for (const auto& tile : m_tiles.ofFrame(*frameIndex))
            tile->unloadBitmapData();
    }
}

std::shared_ptr<Part> PartPicker::pick(int frameIndex, const Touch& touch) {
    const auto frame = m_frames.frame(frameIndex);
    if (!frame)
        return nullptr;
    // The cast gives null for a miss as well as for a hit on something that is no car tile.
    auto* tile = dynamic_cast<CarTile*>(frame->hitTest(touch.locationIn(*frame), HitMode::IncludeHidden));
    if (!tile || !tile->isSelectable())
        return nullptr;

    // A tween left from an earlier tap would go on writing the alpha, so it goes before the flash
    // restarts at 0.5.
    removeTweensOf(*tile);
    tile->setAlpha(FLASH_ALPHA);
    tween(tile->lifetime(), *tile, FLASH_TIME).alpha(1);
    return tile->part();
}

} // namespace gearwick
