/*
 * Changes a cell's owner and selection, acting just on new values, so that a repeated call sends
 * no further CHANGE.
 */
#include "platform/controls/ItemRenderer.h"

namespace gearwick {

void ItemRendererBase::setOwner(const std::shared_ptr<ListBase>& owner) {
    if (m_owner.lock() == owner)
        return;
    m_owner = owner;
    invalidate(Invalid::DATA);
}

void ItemRendererBase::setSelected(bool selected) {
    if (assign(m_selected, selected, Invalid::SELECTED))
        dispatchEvent(CHANGE);
}

} // namespace gearwick
