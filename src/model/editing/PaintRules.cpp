/*
 * Applies colours and materials to slots while keeping the two consistent. Painting stores a copy
 * of the colour, and a change of material either sets the slot's colour aside or restores it.
 * Slots that follow the body hold the very object in car.bodyPartColor, so overwriting that object
 * recolours them all.
 */
#include "model/editing/PaintRules.h"

#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"

namespace gearwick {

namespace {

/// The colour is copied because the picker goes on changing the one that it hands out.
void paint(Car& car, PartSlot& slot, const PartColor& color) {
    if (!isPaintable(slot))
        return;
    slot.selectedColor = color.copy();
    // A colour set aside earlier is dropped, or a later change of material would bring it back
    // over this paint.
    slot.previousColor.reset();
    // Assigns the value, not the pointer, so that slots sharing this object take the new colour.
    if (slot.name() == SlotName::BODY && car.bodyPartColor)
        *car.bodyPartColor = *slot.selectedColor;
}

void fitColorToMaterial(PartSlot& slot, const PartMaterial& material) {
    if (!material.isPaintable) {
        const auto color = std::exchange(slot.selectedColor, PartColor::noColor());
        // Only the first colour is kept. Going from red to one unpaintable material and then
        // another leaves red set aside, not the empty colour of the step between.
        if (!slot.previousColor)
            slot.previousColor = color;
    } else if (slot.previousColor) {
        // Returns the same object, so a slot that followed the body's colour follows it again.
        slot.selectedColor = std::exchange(slot.previousColor, nullptr);
    }
}

/// A wheel that is no longer bare metal must not keep the mark of one.
void unmarkPaintedWheel(PartSlot& slot) {
    if (slot.name() != SlotName::DISKS || !slot.selectedPart || !slot.selectedColor)
        return;
    const auto& material = slot.selectedPart->selectedMaterial;
    if (material && !material->isMetal() && slot.selectedColor->value == PartColor::UNTINTED)
        slot.selectedColor->value = PartColor::NO_COLOR;
}

void selectIfOffered(Part& part, const QString& materialName) {
    if (auto material = part.getPossibleMaterial(materialName))
        part.selectedMaterial = std::move(material);
}

} // namespace

Car::Slots paintSlot(Car& car, const std::shared_ptr<PartSlot>& slot, const PartColor& color) {
    paint(car, *slot, color);
    Car::Slots changed{slot};
    if (slot->name() != SlotName::BODY)
        return changed;
    for (const auto& other : car.selectedPartSlotList()) {
        // Compares pointers: a slot with an equal colour in an object of its own does not follow
        // the body.
        if (other != slot && other->selectedColor == car.bodyPartColor)
            changed.push_back(other);
    }
    return changed;
}

// Each painted slot ends up with its own copy, so it no longer follows later changes of the body's
// colour.
void paintCar(Car& car, const PartColor& color) {
    for (const auto& slot : car.selectedPartSlotList()) {
        if (slot->name() != SlotName::WINDOWS)
            paint(car, *slot, color);
    }
}

void chooseMaterial(PartSlot& slot, const std::shared_ptr<PartMaterial>& material) {
    slot.selectedPart->selectedMaterial = material;
    fitColorToMaterial(slot, *material);
    unmarkPaintedWheel(slot);
}

void chooseMaterialForCar(Car& car, const PartMaterial& material) {
    for (const auto& [layer, slot] : car.possiblePartSlots()) {
        // An empty slot has the material set on all its parts, so that fitPart finds it already
        // chosen on whichever is put on first. Parts that do not offer it keep theirs.
        for (const auto& part : slot->selectedPart ? PartSlot::Parts{slot->selectedPart} : slot->possibleParts)
            selectIfOffered(*part, material.name);
        fitColorToMaterial(*slot, material);
        unmarkPaintedWheel(*slot);
    }
}

bool isPaintable(const PartSlot& slot) {
    const auto& part = slot.selectedPart;
    return part && part->selectedMaterial && part->selectedMaterial->isPaintable;
}

std::optional<bool> isPaintableInItsState(const PartSlot& slot) {
    if (!slot.selectedPart)
        return std::nullopt;
    const auto state = slot.selectedPart->selectedState();
    // A selected state decides alone: if it has no material, the answer is empty even when the
    // part itself has one.
    const auto& material = (state ? state : slot.selectedPart)->selectedMaterial;
    return material ? std::optional(material->isPaintable) : std::nullopt;
}

} // namespace gearwick
