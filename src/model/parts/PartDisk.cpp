/*
 * Lets a wheel stand for its whole family of sizes. `memberOfSelectedSize` finds the wheel of the
 * same name in the chosen size, and `inUse` directs the inherited reads of materials and states to
 * it.
 */
#include "model/parts/PartDisk.h"

#include "model/core/Lookup.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlotDisk.h"

#include <algorithm>

namespace gearwick {

std::shared_ptr<PartMaterial> PartDisk::oldSelectedMaterial() const {
    const auto stored = Part::oldSelectedMaterial();
    const auto member = memberOfSelectedSize();
    // The stored material may belong to another size, so it is looked up by name in the chosen
    // one; the result is null if that size lacks it.
    return stored && member ? member->ownMaterial(stored->name) : stored;
}

void PartDisk::setSelectedState(std::shared_ptr<Part> state) {
    const States& offered = states();
    // The name has to be found before `state` is moved away below. A state that is not on offer,
    // null included, leaves no name and so clears the selection in the slot and in all sizes.
    const auto entry = std::ranges::find(offered, state, &States::value_type::second);
    const auto stateName = entry == offered.end() ? std::nullopt : std::optional(entry->first);
    Part::setSelectedState(std::move(state));

    const auto slot = parentSlotDisk();
    if (!slot)
        return;
    slot->selectedStateName = stateName;
    const auto group = slot->diskRadiusMap.find(name);
    if (radius <= 0 || group == slot->diskRadiusMap.end())
        return;
    for (const auto& [size, member] : group->second)
        member->Part::setSelectedState(stateName ? valueOrNull(member->ownStates(), *stateName) : nullptr);
}

QString PartDisk::getSelectedRadiusId() const {
    const auto member = memberOfSelectedSize();
    return member ? member->id : id;
}

std::shared_ptr<PartSlotDisk> PartDisk::parentSlotDisk() const {
    return std::dynamic_pointer_cast<PartSlotDisk>(parentSlot.lock());
}

const Part& PartDisk::inUse() const {
    if (selectedDiskSize == 0 || selectedDiskSize == radius)
        return *this;
    // The user can step onto a radius between two listed sizes.
    const auto member = memberOfSelectedSize();
    // Without a wheel for the chosen size, this one goes on offering its own data.
    return member ? *member : *this;
}

std::shared_ptr<PartDisk> PartDisk::memberOfSelectedSize() const {
    const auto slot = parentSlotDisk();
    return slot && radius > 0 ? slot->findPartDiskForRadius(name, selectedDiskSize) : nullptr;
}

} // namespace gearwick
