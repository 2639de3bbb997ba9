#include "view/components/core/Style.h"

#include "platform/display/DisplayObject.h"

namespace gearwick {

void setAvailable(DisplayObject& control, bool available) {
    constexpr double DIMMED_ALPHA = 0.5;
    control.setAlpha(available ? 1 : DIMMED_ALPHA);
    control.setTouchable(available);
}

} // namespace gearwick
