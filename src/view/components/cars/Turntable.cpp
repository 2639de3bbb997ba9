/*
 * Moves m_rotation toward m_target on each display frame and swaps the visible frame view to
 * match. setTarget() subscribes tick() to the clock, and tick() unsubscribes itself on arrival.
 * Every change of frame goes through show(int, bool), which does nothing before start() or while
 * camera mode holds it back.
 */
#include "view/components/cars/Turntable.h"

#include "com/utils/Logger.h"
#include "platform/runtime/Numbers.h"
#include "view/components/cars/CarFrameView.h"
#include "view/components/cars/SnapShotFramesContainer.h"

namespace gearwick {

namespace {

constexpr int FRAMES = PartSlot::FRAMES;
/// The share of the remaining way that each display frame covers.
constexpr double EASING = 0.09;
/// So close to its target, in frames, the turntable comes to rest.
constexpr double REST_DISTANCE = 0.01;

constexpr int CAMERA_FRAME_STEP = 2;
constexpr Seconds CAMERA_FRAME_TIME = 0.3s;

// The remainder of a negative index is negative, so FRAMES is added before the second one: -1
// becomes FRAMES - 1.
int wrapped(int index) {
    return (index % FRAMES + FRAMES) % FRAMES;
}

} // namespace

Turntable::Turntable(SnapShotFramesContainer& frames, Callback<void()> frameChanged)
    : m_frames(frames), m_frameChanged(std::move(frameChanged)), m_ticks(m_frameChanged.lifetime()),
      m_throttle(m_frameChanged.lifetime()) {}

void Turntable::start(int frameStep) {
    m_frameStep = std::max(frameStep, 1);
    const bool isFirst = !isStarted();
    // This marks the turntable as started. The forced redraw below is needed because index 0 and
    // frame 0 would otherwise pass for already shown.
    if (isFirst)
        m_lastIndex = 0;
    setFrameVisible(!m_cameraMode);
    show(isFirst);
}

void Turntable::setTarget(double target) {
    m_target = target;
    if (m_target != m_rotation && !std::exchange(m_isTurning, true))
        clock().everyFrame(m_ticks.renew(), [this](Seconds) { tick(); });
}

// Aims at the frame within the nearest full turn: after 2.1 turns, the target lies `index` frames
// past the second.
void Turntable::rotateToFrame(int index) {
    setTarget(static_cast<double>(roundToInt(m_rotation / FRAMES)) * FRAMES + index);
}

void Turntable::showIndex(int index, bool redraw) {
    show(index, redraw);
    // The next display frame shows the present angle again.
    if (!std::exchange(m_isTurning, true))
        clock().everyFrame(m_ticks.renew(), [this](Seconds) { tick(); });
}

void Turntable::setCameraMode(bool on) {
    m_cameraMode = on;
    m_isThrottled = false;
    m_throttle.cancel();
    show(true);
}

void Turntable::tick() {
    // With 10 frames to go, the first tick covers 0.9 and the second 0.819. The steps keep
    // shrinking, so the last bit is a jump.
    m_rotation += (m_target - m_rotation) * EASING;
    if (std::abs(m_target - m_rotation) < REST_DISTANCE) {
        m_rotation = m_target;
        m_isTurning = false;
        m_ticks.cancel();
    }
    try {
        show();
    } catch (const std::exception& error) {
        Logger::e("enterFrameHandler", error, "CarView");
    }
}

void Turntable::show(bool redraw) {
    show(roundToInt(m_rotation), redraw);
}

void Turntable::show(int index, bool redraw) {
    if (!isStarted() || m_isThrottled)
        return;
    // Rounds toward zero to a multiple of the step: with a step of 4, 7 becomes 4 and -7 becomes
    // -4.
    index -= index % (m_cameraMode ? CAMERA_FRAME_STEP : m_frameStep);
    const int frame = m_frames.nearestFrame(wrapped(index));
    if (index == m_lastIndex && frame == m_currentFrame && !redraw)
        return;

    // Hiding comes before the assignment, since setFrameVisible() acts on m_currentFrame.
    setFrameVisible(false);
    m_lastIndex = index;
    m_currentFrame = frame;
    setFrameVisible(!m_cameraMode);
    if (m_cameraMode) {
        m_isThrottled = true;
        clock().delayCall(m_throttle.renew(), CAMERA_FRAME_TIME, [this] {
            m_isThrottled = false;
            // Catches up with the angle reached while changes were held back.
            show();
        });
    }
    m_frameChanged();
}

void Turntable::setFrameVisible(bool visible) {
    if (const auto view = m_frames.frame(m_currentFrame))
        view->setVisible(visible);
}

} // namespace gearwick
