/*
 * Delivers its picture once per start(), through a zero-delay timer that keeps the handler out of
 * that call; stop() cancels a pending delivery.
 */
#include "platform/runtime/devices/StillCamera.h"

#include "platform/runtime/Clock.h"

namespace gearwick {

bool StillCamera::start(const CameraFormat&, FrameHandler onFrame) {
    m_running = true;
    timers().delayCall(m_firstFrame.renew(), 0s, [this, onFrame = std::move(onFrame)] { onFrame(m_view); });
    return true;
}

void StillCamera::stop() {
    m_running = false;
    m_firstFrame.cancel();
}

} // namespace gearwick
