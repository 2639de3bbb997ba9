/*
 * Keeps the frame views in a fixed array by camera frame, and adds each as a child when it is
 * first needed.
 */
#include "view/components/cars/SnapShotFramesContainer.h"

#include "view/components/cars/CarFrameView.h"

namespace gearwick {

std::shared_ptr<CarFrameView> SnapShotFramesContainer::frame(int index) const {
    // An index out of range gives null here, whereas ensureFrame() throws.
    return index >= 0 && index < PartSlot::FRAMES ? m_frameMap[index] : nullptr;
}

CarFrameView& SnapShotFramesContainer::ensureFrame(int index) {
    auto& view = m_frameMap.at(index);
    if (!view) {
        view = std::make_shared<CarFrameView>();
        view->setVisible(false);
        view->setY(m_framesY);
        addChild(view);
    }
    return *view;
}

int SnapShotFramesContainer::nearestFrame(int index) const {
    // Each distance is tried backwards first: from 0, the last frame comes before frame 1. Half
    // the circle either way covers all frames.
    for (int distance = 0; distance <= PartSlot::FRAMES / 2; ++distance) {
        for (const int offset : {PartSlot::FRAMES - distance, distance}) {
            if (const int candidate = (index + offset) % PartSlot::FRAMES; frame(candidate))
                return candidate;
        }
    }
    return index;
}

void SnapShotFramesContainer::setFramesY(double y) {
    // Kept for the frames that ensureFrame() makes later.
    m_framesY = y;
    for (const auto& view : children())
        view->setY(y);
}

} // namespace gearwick
