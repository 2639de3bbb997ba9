/*
 * Runs a camera session over a car view: start() locks the host and the view, starts the camera
 * and lays the overlay on top, and stop() undoes this. The overlay's two events lead to finish(),
 * which stops, restores the host's chrome and sends the picture. A non-null m_overlay is what
 * marks the session as on.
 */
#include "view/components/cars/CameraMode.h"

#include "view/components/cars/CameraOverlay.h"
#include "view/components/cars/CarView.h"
#include "view/components/cars/SnapShotFramesContainer.h"
#include "view/components/cars/Turntable.h"
#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

CameraMode::CameraMode(CarView& view, SnapShotFramesContainer& frames, Turntable& turntable)
    : m_view(view), m_frames(frames), m_turntable(turntable),
      m_imageForVideo(std::make_shared<ImageLoaderWithStates>()) {
    m_imageForVideo->overrideDispose = true;
    m_imageForVideo->setVisible(false);
    m_imageForVideo->setTouchable(false);
    view.addChildAt(m_imageForVideo, view.childIndex(frames));
}

CameraMode::~CameraMode() {
    // The overlay is a child of the stage's native layer, so it does not go with the view.
    if (m_overlay)
        m_overlay->dispose();
}

void CameraMode::start(const CarViewHost::Views& hiddenViews) {
    if (isOn())
        return;
    const auto host = m_view.host();
    m_host = host;
    m_hiddenViews = hiddenViews;
    if (host)
        host->lockForCamera();
    m_view.locked = true;

    m_imageForVideo->startCamera(m_view);
    m_overlay = CameraOverlay::showOver(m_view);
    m_overlay->addEventListener(CameraOverlay::ACCEPTED, m_view.lifetime(), [this] { finish(true); });
    m_overlay->addEventListener(CameraOverlay::CANCELLED, m_view.lifetime(), [this] { finish(false); });
    m_turntable.setCameraMode(true);
}

QImage CameraMode::stop(bool takePicture) {
    // Emptying the member first turns isOn() false at once, and a second call returns a null image
    // without unlocking anything again.
    const auto overlay = std::exchange(m_overlay, nullptr);
    if (!overlay)
        return {};
    overlay->dispose();
    m_hiddenViews.clear();
    QImage picture = m_imageForVideo->stopCamera(takePicture);

    m_view.locked = false;
    if (const auto host = m_host.lock())
        host->unlockAfterCamera();
    m_turntable.setCameraMode(false);
    return picture;
}

void CameraMode::followCar() {
    if (m_overlay)
        m_overlay->showFrame(m_frames.frame(m_turntable.currentFrame()));
}

void CameraMode::finish(bool accepted) {
    // Copied because stop() clears the member.
    const CarViewHost::Views hiddenViews = m_hiddenViews;
    const QImage picture = stop(accepted);
    if (const auto host = m_host.lock())
        host->restoreChromeAfterCamera(hiddenViews);
    // Sent last, when the view and the host are already unlocked.
    if (!picture.isNull())
        m_view.bubbleEvent(CarView::SPNAPSHOT_FROM_CAMERA_CREATED, picture);
}

} // namespace gearwick
