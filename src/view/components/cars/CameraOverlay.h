#pragma once

#include "platform/display/Sprite.h"

namespace gearwick {

class CarFrameView;

/// What camera mode puts on the stage's native layer, above the live picture: the car, exactly where the car view would
/// show it, and the buttons to accept and to cancel. Its coordinates are those of the car view.
class CameraOverlay final : public Sprite {
public:
    static constexpr EventType<> ACCEPTED{"accepted"};
    static constexpr EventType<> CANCELLED{"cancelled"};

    /// Makes an overlay that lies over `view`, and shows it until it is disposed.
    static std::shared_ptr<CameraOverlay> showOver(const DisplayObject& view);

    explicit CameraOverlay(QSizeF viewSize);

    /// Shows a frame view, hidden as it is, with the place and zoom that its container has now. Null shows no car.
    void showFrame(std::shared_ptr<CarFrameView> frame);

private:
    class CarPicture;

    std::shared_ptr<CarPicture> m_car;
};

} // namespace gearwick
