/*
 * Translates mouse, wheel and touch screen events into touches with finger ids, in the stage's
 * pixels. The mouse is one finger while its left button is held, a wheel step is a complete
 * two-finger pinch within one event, and the points of a touch screen pass through in a batch.
 * Only the mouse needs memory between events, which is m_mouseDown.
 */
#include "hosts/desktop/PointerInput.h"

#include "platform/display/Stage.h"

#include <QMouseEvent>
#include <QWindow>

namespace gearwick {

namespace {

constexpr int MOUSE_FINGER = 0;
constexpr int LEFT_WHEEL_FINGER = 1;
constexpr int RIGHT_WHEEL_FINGER = 2;
// Screen points are numbered from here, so that point 0 becomes finger 3 and cannot be mistaken
// for the mouse or a wheel finger.
constexpr int FIRST_SCREEN_FINGER = 3;

constexpr double ZOOM_PER_NOTCH = 1.1;
constexpr double MAX_NOTCHES = 10;
/// In pixels from the cursor: so close that both fingers land on what is under it.
constexpr double WHEEL_FINGER_REACH = 2;

// A point that has not moved has no phase, and handleTouch() leaves it out.
std::optional<TouchPhase> phaseOf(QEventPoint::State state) {
    switch (state) {
    case QEventPoint::Pressed:
        return TouchPhase::Began;
    case QEventPoint::Updated:
        return TouchPhase::Moved;
    case QEventPoint::Released:
        return TouchPhase::Ended;
    default:
        return std::nullopt;
    }
}

} // namespace

bool PointerInput::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        handleMouse(static_cast<QMouseEvent&>(event));
        break;
    case QEvent::Wheel:
        handleWheel(static_cast<QWheelEvent&>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(static_cast<QTouchEvent&>(event));
        break;
    case QEvent::TouchCancel:
        cancel();
        break;
    default:
        return false;
    }
    event.accept();
    return true;
}

void PointerInput::cancel() {
    // With this cleared, further moves and the release of a button that is still held are ignored
    // until the next press.
    m_mouseDown = false;
    stage().cancelTouches();
}

void PointerInput::handleMouse(const QMouseEvent& event) {
    // The system's echo of a finger that has already arrived as a touch.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    const bool down = event.buttons().testFlag(Qt::LeftButton);
    const bool pressed = down && event.button() == Qt::LeftButton;
    if (!pressed && !m_mouseDown)
        return;
    // A left press gives Began. Moves while it is held carry no button of their own and give
    // Moved, as does a right press in the meantime. Once the left button is up, the phase is
    // Ended.
    const TouchPhase phase = !down ? TouchPhase::Ended : pressed ? TouchPhase::Began : TouchPhase::Moved;
    m_mouseDown = down;
    stage().processTouches({{MOUSE_FINGER, phase, toPixels(event.position())}});
}

void PointerInput::handleWheel(const QWheelEvent& event) const {
    const double notches = event.angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    // A purely sideways scroll has no vertical notches. During a mouse drag the wheel is ignored,
    // so that its two fingers do not join the one already down.
    if (notches == 0 || m_mouseDown)
        return;
    const QPointF cursor = toPixels(event.position());
    const auto placeFingers = [&](TouchPhase phase, double reach) {
        const QPointF offset(reach, 0);
        stage().processTouches(
            {{LEFT_WHEEL_FINGER, phase, cursor - offset}, {RIGHT_WHEEL_FINGER, phase, cursor + offset}});
    };
    // One notch up is an angle of 120, so the reach grows from 2 to 2.2 pixels and the fingers'
    // distance from 4 to 4.4, a zoom of 1.1. One notch down gives a reach of about 1.82. The clamp
    // limits a single event to a factor of about 2.59 either way.
    const double reach = WHEEL_FINGER_REACH * std::pow(ZOOM_PER_NOTCH, std::clamp(notches, -MAX_NOTCHES, MAX_NOTCHES));
    placeFingers(TouchPhase::Began, WHEEL_FINGER_REACH);
    placeFingers(TouchPhase::Moved, reach);
    // Lifted fingers would press the button under the cursor.
    placeFingers(TouchPhase::Cancelled, reach);
}

void PointerInput::handleTouch(const QTouchEvent& event) const {
    // Touches from other devices, such as a touchpad, are dropped here, though handle() still
    // accepts the event.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        return;
    std::vector<TouchInput> inputs;
    for (const QEventPoint& point : event.points()) {
        if (const auto phase = phaseOf(point.state()))
            inputs.push_back({FIRST_SCREEN_FINGER + point.id(), *phase, toPixels(point.position())});
    }
    if (!inputs.empty())
        stage().processTouches(inputs);
}

QPointF PointerInput::toPixels(QPointF position) const {
    // A tiling window manager may not grant the screen's size.
    const QSizeF screen = stage().screenSize();
    // At least one pixel each way, so that the division below cannot be by zero. With a screen 800
    // wide and a window 1000 wide, x = 500 becomes 400.
    const QSize window = m_window.size().expandedTo({1, 1});
    return {position.x() * screen.width() / window.width(), position.y() * screen.height() / window.height()};
}

} // namespace gearwick
