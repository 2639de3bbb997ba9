#pragma once

#include "platform/display/Sprite.h"

namespace gearwick {

/// One layer of one camera frame of a car: its tiles, the latest on top. It stays at the frame's origin.
class PixelMaskDisplayObject final : public Sprite {
public:
    PixelMaskDisplayObject(QString slotName, int index) : partSlotName(std::move(slotName)), layerIndex(index) {}

    /// The slot that the layer was made for. Tiles of other slots may join it later.
    const QString partSlotName;
    const int layerIndex;
};

} // namespace gearwick
