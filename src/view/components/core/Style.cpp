/*
 * Sets a control's alpha and its touchability in one call, so that both change together.
 */
#include "view/components/core/Style.h"

#include "platform/display/DisplayObject.h"

namespace gearwick {

void setAvailable(DisplayObject& control, bool available) {
    control.setAlpha(available ? 1 : DIMMED_ALPHA);
    control.setTouchable(available);
}

} // namespace gearwick
