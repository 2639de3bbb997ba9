/*
 * Adds a selected state to Button, kept in m_selected, which taps and setSelected() both change
 * and which outranks the pressed state when the icon is chosen.
 */
#include "platform/controls/Check.h"

namespace gearwick {

Check::Check() {
    setHorizontalAlign(HorizontalAlign::Left);
}

void Check::setSelected(bool selected) {
    if (assign(m_selected, selected, Invalid::SELECTED))
        dispatchEvent(CHANGE);
}

void Check::setSelectedIcon(std::shared_ptr<DisplayObject> icon) {
    assign(m_selectedIcon, std::move(icon), Invalid::STYLES);
}

void Check::trigger() {
    // Listeners of TRIGGERED still see the old selection.
    Button::trigger();
    setSelected(selectedAfterTap());
}

std::shared_ptr<DisplayObject> Check::currentIcon() const {
    return m_selected && m_selectedIcon ? m_selectedIcon : Button::currentIcon();
}

} // namespace gearwick
