/*
 * Holds the rules of a component type that follow from its name, and links parts to their slot.
 */
#include "model/parts/PartSlot.h"

#include "model/parts/Part.h"

#include <algorithm>

namespace gearwick {

void PartSlot::setName(const QString& name) {
    m_name = name;
    isAffectedBySuspension = std::ranges::none_of(PART_SLOTS_NOT_AFFECTED_BY_SUSPENSION,
                                                  [&](QLatin1StringView fixed) { return fixed == name; });
}

bool PartSlot::isPrimal() const {
    return m_name == SlotName::SHADOW || m_name == SlotName::BLACK || m_name == SlotName::BODY;
}

void PartSlot::addPossiblePart(const std::shared_ptr<Part>& part) {
    // The link back is weak because the slot owns its parts; a strong one would keep both alive
    // for good.
    part->parentSlot = weak_from_this();
    possibleParts.push_back(part);
}

} // namespace gearwick
