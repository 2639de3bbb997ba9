#pragma once

#include "model/parts/PartSlot.h"
#include "platform/display/Sprite.h"

namespace gearwick {

class CarFrameView;

/// Holds the frame views of a car, one for each camera frame that has a picture. Its scale is the zoom.
class SnapShotFramesContainer final : public Sprite {
public:
    /// The view of a camera frame; null when there is none.
    [[nodiscard]] std::shared_ptr<CarFrameView> frame(int index) const;
    /// The same, but made, hidden, if there is none.
    CarFrameView& ensureFrame(int index);
    /// The closest camera frame that has a view, round the circle; `index` itself when none has.
    [[nodiscard]] int nearestFrame(int index) const;

    /// Where the frames' origin lies, below the container's.
    void setFramesY(double y);

private:
    std::array<std::shared_ptr<CarFrameView>, PartSlot::FRAMES> m_frameMap;
    double m_framesY = 0;
};

} // namespace gearwick
