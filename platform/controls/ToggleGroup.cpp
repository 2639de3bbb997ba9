/*
 * Listens to each radio and passes its changes through follow() to setSelectedIndex(), which
 * deselects the previous radio and announces the result.
 */
#include "platform/controls/ToggleGroup.h"

namespace gearwick {

void ToggleGroup::addItem(const std::shared_ptr<Radio>& radio) {
    const int index = itemCount();
    m_radios.push_back(radio);
    radio->addEventListener(Radio::CHANGE, lifetime(),
                            [this, index, sender = radio.get()] { follow(index, sender->isSelected()); });
    follow(index, radio->isSelected());
}

void ToggleGroup::setSelectedIndex(int index) {
    const auto keepAlive = sharedFrom(this);
    const auto selected = itemAt(index);
    // A radio that no longer exists counts as none, like an index out of range.
    const int wanted = selected ? index : -1;
    if (wanted == m_selectedIndex)
        return;
    // The new index is stored first, so when the previous radio reports its deselection, follow()
    // finds another index current and ignores it.
    if (const auto previous = itemAt(std::exchange(m_selectedIndex, wanted)))
        previous->setSelected(false);
    if (selected)
        selected->setSelected(true);
    dispatchEvent(CHANGE);
}

std::shared_ptr<Radio> ToggleGroup::itemAt(int index) const {
    return index >= 0 && index < itemCount() ? m_radios[static_cast<std::size_t>(index)].lock() : nullptr;
}

void ToggleGroup::follow(int index, bool selected) {
    if (selected)
        setSelectedIndex(index);
    else if (index == m_selectedIndex)
        setSelectedIndex(-1);
}

} // namespace gearwick
