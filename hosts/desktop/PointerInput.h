#pragma once

#include "platform/display/Touch.h"

class QEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWindow;

namespace gearwick {

/// Makes the stage's touches out of a window's mouse, wheel and touch screen.
class PointerInput {
public:
    explicit PointerInput(const QWindow& window) : m_window(window) {}

    /// Whether the event was one of theirs.
    bool handle(QEvent& event);
    /// Ends whatever is under way without triggering anything.
    void cancel();

private:
    void handleMouse(const QMouseEvent& event);
    void handleWheel(const QWheelEvent& event) const;
    void handleTouch(const QTouchEvent& event) const;
    [[nodiscard]] QPointF toPixels(QPointF position) const;

    const QWindow& m_window;
    bool m_mouseDown = false;
};

} // namespace gearwick
