/*
 * Turns the touches on one display object into turntable targets and handler calls. Two or more
 * fingers go to pinch(), a single one to followFinger(), unless a pinch is still under way. The
 * drag state lasts from a finger's start to its end. A second finger drops it, so the finger left
 * over from a pinch neither turns the car nor taps.
 */
#include "view/components/cars/CarGestures.h"

#include "view/components/cars/Turntable.h"

#include <QLineF>
#include <QScopedValueRollback>

#include <algorithm>

namespace gearwick {

namespace {

// A finger that moves 100 points moves the target by 15 frames.
constexpr double FRAMES_PER_POINT = 0.15;

} // namespace

void CarGestures::handle(const TouchEvent& event) {
    if (m_isHandling)
        return;
    // An event that a handler sends back in is dropped by the check above. The flag is cleared
    // even if a handler throws.
    const QScopedValueRollback handling(m_isHandling, true);

    const std::vector<Touch> touches = event.touchesOn(m_view);
    if (touches.size() >= 2) {
        m_drag.reset();
        m_zooming = !std::ranges::all_of(touches, &Touch::isOver);
        if (m_zooming)
            pinch(touches[0], touches[1]);
        return;
    }

    // The end of a pinch may have gone to another screen, but a lone new finger shows that it is over.
    if (event.touches.size() == 1 && event.touches.front().phase == TouchPhase::Began)
        m_zooming = false;
    if (m_zooming)
        m_zooming = !std::ranges::all_of(event.touches, &Touch::isOver);
    else if (!touches.empty())
        followFinger(touches.front());
}

void CarGestures::pinch(const Touch& first, const Touch& second) const {
    const double before = QLineF(first.previousPosition, second.previousPosition).length();
    const double now = QLineF(first.position, second.position).length();
    // Fingers going from 100 to 150 points apart give 1.5. A zero distance would give a zero or
    // infinite factor.
    if (before > 0 && now > 0)
        m_handlers.pinched(now / before);
}

void CarGestures::followFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began)
        m_drag = Drag{touch.position.x(), m_turntable.target(), m_turntable.currentFrame()};
    if (!m_drag)
        return;

    if (touch.phase == TouchPhase::Moved) {
        // Stays set, so a drag that comes back to its first frame is still no tap.
        m_drag->hasTurned |= m_turntable.currentFrame() != m_drag->startFrame;
        m_turntable.setTarget(m_drag->startTarget + (touch.position.x() - m_drag->startX) * FRAMES_PER_POINT);
    }
    if (!touch.isOver())
        return;

    // The drag ends before a handler runs.
    const bool hasTurned = std::exchange(m_drag, std::nullopt)->hasTurned;
    if (touch.phase == TouchPhase::Cancelled)
        return;
    if (touch.tapCount == 2)
        m_handlers.doubleTapped();
    else if (!hasTurned)
        m_handlers.tapped(touch);
}

} // namespace gearwick
