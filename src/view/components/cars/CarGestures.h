#pragma once

#include "platform/display/Touch.h"

namespace gearwick {

class Turntable;

/// Reads the touches on a car view as drags, which turn the turntable, and as pinches, taps and double taps.
class CarGestures {
public:
    struct Handlers {
        /// Gets the factor by which the fingers' distance has changed.
        Callback<void(double ratio)> pinched;
        Callback<void(const Touch&)> tapped;
        Callback<void()> doubleTapped;
    };

    CarGestures(const DisplayObject& view, Turntable& turntable, Handlers handlers)
        : m_view(view), m_turntable(turntable), m_handlers(std::move(handlers)) {}

    /// Takes any touch event; only the touches on the view count.
    void handle(const TouchEvent& event);
    [[nodiscard]] bool zooming() const { return m_zooming; }

private:
    struct Drag {
        double startX;
        double startTarget;
        int startFrame;
        bool hasTurned = false;
    };

    void pinch(const Touch& first, const Touch& second) const;
    void followFinger(const Touch& touch);

    const DisplayObject& m_view;
    Turntable& m_turntable;
    Handlers m_handlers;
    std::optional<Drag> m_drag;
    bool m_zooming = false;
    bool m_isHandling = false;
};

} // namespace gearwick
