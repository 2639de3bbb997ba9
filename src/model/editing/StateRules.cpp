/*
 * Switches the states of selected parts and answers which states a part or car has. Shaving is a
 * state like the others, so setShaving goes through chooseState for each selected part that has
 * it.
 */
#include "model/editing/StateRules.h"

#include "model/parts/Part.h"
#include "model/parts/PartSlot.h"

#include <algorithm>

namespace gearwick {

namespace {

bool canBeShaved(const std::shared_ptr<Part>& part) {
    return part && part->getState(StateName::SHAVING);
}

} // namespace

void chooseState(PartSlot& slot, const QString& stateName) {
    // The slot must have a selected part; this is not checked here.
    Part& part = *slot.selectedPart;
    part.setSelectedState(stateName.isEmpty() ? nullptr : part.getState(stateName));
    if (stateName.isEmpty())
        slot.currentPartWithState.reset();
}

bool isLitState(const QString& stateName) {
    // Neon matches anywhere in the name, which covers combined states, while the lights must match
    // exactly.
    return stateName.contains(StateName::NEON) || stateName == StateName::LIGHTS;
}

bool hasLightSwitch(const Part& part) {
    return part.getState(StateName::LIGHTS) || part.getState(StateName::NEON);
}

bool offersShaving(const Car& car) {
    return std::ranges::any_of(car.possiblePartSlotsSorted(),
                               [](const auto& slot) { return std::ranges::any_of(slot->possibleParts, canBeShaved); });
}

bool isShaved(const Car& car) {
    return std::ranges::any_of(car.selectedPartSlotList(), [](const auto& slot) {
        const auto& part = slot->selectedPart;
        // The first test also matters for parts without a shaved form: with no state selected, two
        // null pointers would compare equal.
        return canBeShaved(part) && part->selectedState() == part->getState(StateName::SHAVING);
    });
}

Car::Slots setShaving(Car& car, bool shaving) {
    // The flag is set even if no selected part can be shaved and the result is empty.
    car.isShaving = shaving;
    Car::Slots changed;
    for (const auto& slot : car.selectedPartSlotList()) {
        if (canBeShaved(slot->selectedPart)) {
            chooseState(*slot, shaving ? QString(StateName::SHAVING) : QString());
            changed.push_back(slot);
        }
    }
    return changed;
}

} // namespace gearwick
