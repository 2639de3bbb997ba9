#pragma once

#include "platform/runtime/Clock.h"

#include <QPointF>

#include <memory>
#include <optional>
#include <vector>

namespace gearwick {

class DisplayObject;

enum class TouchPhase {
    Began,
    Moved,
    /// The finger rests while another one changes.
    Stationary,
    Ended,
    /// The touch is over for this receiver and must trigger nothing: a scroller claimed it, the receiver left the
    /// stage, or the system took it away.
    Cancelled,
};

/// What a host reports of one finger, in screen pixels.
struct TouchInput {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF pixel;
};

/// One finger on the screen. Positions are in stage points.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;
    QPointF previousPosition;
    QPointF startPosition;
    /// 2 for the second of two quick taps on one spot, and so on.
    int tapCount = 1;
    /// When the finger last changed, by timers().
    Seconds timestamp{};
    /// The objects that receive the touch: the one it began on, then each of its ancestors at that moment.
    std::vector<std::weak_ptr<DisplayObject>> path;

    [[nodiscard]] bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    /// Whether the touch began on `object` or on something inside it.
    [[nodiscard]] bool isTouching(const DisplayObject& object) const;
    [[nodiscard]] QPointF locationIn(const DisplayObject& space) const;
};

/// The payload of DisplayObject::TOUCH: every finger on the screen, in the order in which they came down.
struct TouchEvent {
    std::vector<Touch> touches;

    /// The touches on `object` or inside it; with `phase`, only those in that phase.
    [[nodiscard]] std::vector<Touch> touchesOn(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    /// The first of touchesOn().
    [[nodiscard]] std::optional<Touch> touchOn(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    [[nodiscard]] std::optional<Touch> touchWithId(int id) const;
};

} // namespace gearwick
