#pragma once

#include "view/components/cars/CarTiles.h"

namespace gearwick {

struct Touch;

/// Finds the part under a finger. It keeps the hit masks of one camera frame; without them a tile is hit anywhere in
/// its box.
class PartPicker {
public:
    PartPicker(const SnapShotFramesContainer& frames, const CarTiles& tiles) : m_frames(frames), m_tiles(tiles) {}

    void loadHitMasks(int frameIndex);
    void unloadHitMasks();

    /// The topmost part of that frame which a tap can select, or null. Its tile flashes.
    std::shared_ptr<Part> pick(int frameIndex, const Touch& touch);

private:
    const SnapShotFramesContainer& m_frames;
    const CarTiles& m_tiles;
    std::optional<int> m_frameWithMasks;
};

} // namespace gearwick
