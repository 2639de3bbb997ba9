/*
 * Changes a slot's selection and brings the rest of the car in line. Fitting lists the slot as
 * selected, carries the material over, derives the colour from that material and, for a pack,
 * brings back slots that the previous pack excluded. Vinyls are kept in a list besides the single
 * selection, which marks the one being edited.
 */
#include "model/editing/PartRules.h"

#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"

#include <algorithm>

namespace gearwick {

namespace {

void enlist(Car& car, const std::shared_ptr<PartSlot>& slot, const std::shared_ptr<Part>& part) {
    // Fitting a second part to the same slot must not list the slot twice.
    if (const auto selected = car.selectedPartSlotList(); std::ranges::find(selected, slot) == selected.end())
        car.addSelectedPartSlot(slot);
    if (!isVinylSlot(*slot))
        return;
    // The list is created with the first vinyl; choosing one that is already in it adds nothing.
    auto& vinyls = slot->selectedParts ? *slot->selectedParts : slot->selectedParts.emplace();
    if (std::ranges::find(vinyls, part) == vinyls.end())
        vinyls.push_back(part);
}

// Materials are matched by name, since each part has material objects of its own. Without a match
// the part keeps its own choice, or takes its first material if it has none.
void carryMaterialOver(const Part* previous, Part& part) {
    if (previous && previous->selectedMaterial) {
        if (auto same = part.getPossibleMaterial(previous->selectedMaterial->name))
            part.selectedMaterial = std::move(same);
    }
    if (!part.selectedMaterial && !part.possibleMaterials().empty())
        part.selectedMaterial = part.possibleMaterials().front();
}

// If the old pack excluded A and B and the new one excludes B, only A comes back. Names for which
// the car has no slot are skipped.
Car::Slots includeAgain(const Car& car, const Part& oldPack, const Part& newPack) {
    Car::Slots included;
    for (const QString& name : oldPack.excludedPartSlotsNames) {
        if (const auto slot = car.getPossiblePartSlot(name); slot && !newPack.excludes(name)) {
            slot->isExcluded = false;
            included.push_back(slot);
        }
    }
    return included;
}

// Metal gets the untinted mark. Otherwise a slot with no colour, or with that mark left from
// metal, takes the body's colour object and follows it from then on; any other colour stays.
void fitColorToPart(const Car& car, PartSlot& slot) {
    const auto& material = slot.selectedPart->selectedMaterial;
    if (material && material->isMetal())
        slot.selectedColor = PartColor::untinted();
    else if (!slot.selectedColor || slot.selectedColor->value == PartColor::UNTINTED)
        slot.selectedColor = car.bodyPartColor;

    // Each vinyl keeps the colour object that it is drawn with, so it must not share one.
    if (isVinylSlot(slot) && slot.selectedColor)
        slot.selectedColor = slot.selectedColor->copy();
}

} // namespace

Car::Slots fitPart(Car& car, const std::shared_ptr<PartSlot>& slot, const std::shared_ptr<Part>& part) {
    enlist(car, slot, part);
    const auto previous = std::exchange(slot->selectedPart, part);
    carryMaterialOver(previous.get(), *part);
    // Has to come after the material is settled, because the colour depends on whether it is
    // metal.
    fitColorToPart(car, *slot);

    Car::Slots changed;
    if (slot->name() == SlotName::PACKS) {
        if (previous)
            changed = includeAgain(car, *previous, *part);
        // A pack takes the layer index of the front bumper, where the car has such a slot.
        if (const auto bumper = car.getPossiblePartSlot(SlotName::FRONT_BUMPER))
            slot->layerIndex = bumper->layerIndex;
    }
    changed.push_back(slot);
    return changed;
}

void takeOffPart(PartSlot& slot) {
    const auto removed = std::exchange(slot.selectedPart, nullptr);
    if (!removed || !slot.selectedParts)
        return;
    // Without its colour the vinyl no longer counts as applied, see isAppliedVinyl.
    removed->color.reset();
    std::erase(*slot.selectedParts, removed);
    // When the last vinyl goes, the list stays but is empty, and nothing is selected.
    if (!slot.selectedParts->empty())
        focusVinyl(slot, slot.selectedParts->back());
}

bool locksSuspension(const PartSlot& slot) {
    return slot.name() == SlotName::PACKS && slot.selectedPart && slot.selectedPart->excludes(SlotName::DISKS);
}

bool isVinylSlot(const PartSlot& slot) {
    return slot.name() == SlotName::AEROGRAPHY;
}

bool isAppliedVinyl(const PartSlot& slot, const Part& part) {
    return isVinylSlot(slot) && part.color;
}

void focusVinyl(PartSlot& slot, const std::shared_ptr<Part>& vinyl) {
    slot.selectedPart = vinyl;
    // The slot gets a copy, so changing its colour in place leaves the vinyl's own untouched. A
    // vinyl without a colour leaves the slot's colour as it is.
    if (vinyl->color)
        slot.selectedColor = vinyl->color->copy();
}

} // namespace gearwick
