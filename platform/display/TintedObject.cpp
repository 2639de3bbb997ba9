/*
 * Keeps a colour masked by NO_TINT, requesting a redraw only when the masked value changes.
 */
#include "platform/display/TintedObject.h"

namespace gearwick {

void TintedObject::setColor(Rgb color) {
    if (std::exchange(m_color, color & NO_TINT) != (color & NO_TINT))
        requestRedraw();
}

} // namespace gearwick
