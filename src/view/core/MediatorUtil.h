#pragma once

#include <memory>

namespace gearwick {

class Control;
class Mediator;

/// Finds the mediator of a screen or pop-up: the class that is named like the view, followed by "Mediator".
struct MediatorUtil {
    /// A new mediator that is not registered yet. Throws std::invalid_argument for a view that has none.
    [[nodiscard]] static std::shared_ptr<Mediator> mediatorForControl(const std::shared_ptr<Control>& control);
};

} // namespace gearwick
