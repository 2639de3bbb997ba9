#pragma once

#include "platform/runtime/Lifetime.h"

#include <vector>

namespace gearwick {

class Control;

/// Validates the invalid controls of the stage before its next frame, parents before their children.
class ValidationQueue : public LifetimeOwner {
public:
    /// Use add().
    ValidationQueue();

    static void add(Control& control);

private:
    void run();
    void startRound();

    std::vector<std::weak_ptr<Control>> m_waiting;
    /// The round under way, the next control last. A draw() that captures the stage finishes it from within.
    std::vector<std::weak_ptr<Control>> m_round;
};

} // namespace gearwick
