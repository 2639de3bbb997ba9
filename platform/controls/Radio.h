#pragma once

#include "platform/controls/Check.h"

namespace gearwick {

/// A check that a tap can only select. A ToggleGroup deselects it when another of its radios is selected.
class Radio : public Check {
protected:
    [[nodiscard]] bool selectedAfterTap() const override { return true; }
};

} // namespace gearwick
