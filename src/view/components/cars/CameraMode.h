#pragma once

#include "view/components/cars/CarViewHost.h"

#include <QImage>

namespace gearwick {

class CameraOverlay;
class CarView;
class ImageLoaderWithStates;
class SnapShotFramesContainer;
class Turntable;

/// Lets the user photograph a scene with the car shown over it: it runs the camera and the overlay, and locks the car
/// view and its host meanwhile.
class CameraMode {
public:
    /// Adds the view of the camera's picture to `view`, right below `frames`.
    CameraMode(CarView& view, SnapShotFramesContainer& frames, Turntable& turntable);
    ~CameraMode();

    [[nodiscard]] bool isOn() const { return m_overlay != nullptr; }
    void start(const CarViewHost::Views& hiddenViews);
    QImage stop(bool takePicture);
    /// Has the overlay follow a change of the frame, the zoom or the car's place.
    void followCar();

private:
    void finish(bool accepted);

    CarView& m_view;
    SnapShotFramesContainer& m_frames;
    Turntable& m_turntable;
    std::shared_ptr<ImageLoaderWithStates> m_imageForVideo;
    std::shared_ptr<CameraOverlay> m_overlay;
    /// The host that was locked. The view may have left it by the time that it is unlocked.
    std::weak_ptr<CarViewHost> m_host;
    CarViewHost::Views m_hiddenViews;
};

} // namespace gearwick
