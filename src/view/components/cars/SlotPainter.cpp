/*
 * Carries out one update in three passes over the given slots: exclusions first, then main and
 * addition tiles, then subparts. The second pass settles each part's state before it draws, and
 * notes what it drew for the third. That list is not emptied between calls, so a painter serves
 * for a single update. Selections and exclusion flags in the car's slots change along the way, not
 * just the tiles.
 */
#include "view/components/cars/SlotPainter.h"

#include "model/cars/Car.h"
#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "view/components/cars/PartStates.h"

#include <QRandomGenerator>

namespace gearwick {

namespace {

using Role = CarTiles::Role;

constexpr int HIGHEST_SAVE_INDEX = 1'000'000;

} // namespace

void SlotPainter::paint(const Slots& partSlots) {
    // All exclusions are applied before anything is painted; otherwise a slot early in the list
    // would be drawn although a later one excludes it.
    for (const auto& slot : partSlots)
        applyExclusions(*slot);
    for (const auto& slot : partSlots)
        paintSlot(slot);
    if (m_options.colorsOnly)
        return;

    // Subparts come last, so that they lie above the main tiles of a layer that they share.
    for (const auto& [slot, part] : m_drawnParts) {
        // A part drawn earlier in this update may have been excluded or deselected since, as each
        // vinyl applies its own exclusions while it is painted.
        if (slot->selectedPart && !slot->isExcluded)
            m_tiles.drawSubparts(slot, *part, m_car.maxPartSlotLayerIndex);
    }
}

void SlotPainter::erase(CarTiles& tiles, const PartSlot& slot) {
    if (!slot.selectedPart)
        return;
    for (const Role role : {Role::Main, Role::AddState, Role::Subparts})
        tiles.remove(slot, *slot.selectedPart, role);
}

SlotPainter::Slots SlotPainter::includeExcludedBy(const Car& car, const Part& part) {
    Slots included;
    // This only lifts the flag. The caller has to paint the returned slots to bring their tiles
    // back, and names the car has no slot for are passed over.
    for (const QString& name : part.excludedPartSlotsNames) {
        if (const auto slot = car.getPossiblePartSlot(name)) {
            slot->isExcluded = false;
            included.push_back(slot);
        }
    }
    return included;
}

void SlotPainter::applyExclusions(const PartSlot& slot) {
    const auto part = slot.selectedPart;
    if (!part)
        return;
    for (const QString& name : part->excludedPartSlotsNames) {
        const auto excluded = m_car.getPossiblePartSlot(name);
        if (!excluded)
            continue;
        // Tiles are found through the selected part, so they must go before the selection is reset
        // below.
        erase(m_tiles, *excluded);
        // What a pack hides keeps its selection, and comes back when the pack goes.
        if (slot.name() == SlotName::PACKS)
            excluded->isExcluded = true;
        else
            excluded->selectedPart.reset();
    }
}

void SlotPainter::paintSlot(const std::shared_ptr<PartSlot>& slot) {
    if (slot->isExcluded)
        return;
    // With a vinyl selected, only that one is painted unless allVinyls is set; with none selected,
    // every one is painted in turn.
    const bool hasVinyls = slot->selectedParts && !slot->selectedParts->empty();
    if (slot->selectedPart)
        paintSelectedPart(slot, hasVinyls && m_options.allVinyls);
    else if (hasVinyls)
        paintEachVinyl(slot);
}

void SlotPainter::paintEachVinyl(const std::shared_ptr<PartSlot>& slot) {
    // The painting reads part and colour from the slot, so each vinyl is selected in turn, and the
    // selection is not put back afterwards. A vinyl without a colour is painted in whatever colour
    // the slot has by then.
    for (const auto& vinyl : *slot->selectedParts) {
        slot->selectedPart = vinyl;
        if (vinyl->color)
            slot->selectedColor = vinyl->color->copy();
        applyExclusions(*slot);
        paintSelectedPart(slot, false);
    }
}

void SlotPainter::paintSelectedPart(const std::shared_ptr<PartSlot>& slot, bool forAllVinyls) {
    const auto part = slot->selectedPart;
    if (!part)
        return;
    // The state can change both material and colour, so it is settled before either is read.
    PartStates::apply(*slot, m_options.neonOn ? m_car.bodyPartColor.get() : nullptr);
    const auto material = part->selectedMaterial;
    if (!material)
        return m_tiles.remove(*slot, *part, Role::AddState);

    // A part without a material has returned above, and so gets no subparts either.
    m_drawnParts.push_back({slot, part});
    if (forAllVinyls) {
        // All vinyls take the selected one's material and the slot's colour.
        for (const auto& vinyl : *slot->selectedParts)
            paintPart(slot, *vinyl, *material);
        return;
    }
    if (slot->name() == SlotName::DISKS && m_options.masks && !m_options.colorsOnly)
        followWheelsWithMask(*part);
    paintPart(slot, *part, *material);
}

void SlotPainter::followWheelsWithMask(const Part& wheel) {
    PartSlot& masks = *m_options.masks;
    if (!PartStates::needsMask(wheel)) {
        erase(m_tiles, masks);
        masks.selectedPart.reset();
        return;
    }
    // The selection follows the wheels even when the masks are not drawn in this update. If no
    // mask matches, the earlier one stays selected.
    if (auto mask = PartStates::findMask(masks, wheel))
        masks.selectedPart = std::move(mask);
    if (m_options.drawsMasks)
        paintSlot(m_options.masks);
}

void SlotPainter::paintPart(const std::shared_ptr<PartSlot>& slot, Part& part, const PartMaterial& material) {
    if (slot->name() == SlotName::AEROGRAPHY) {
        // The part shares the slot's colour object here, not a copy, so a change to one shows in
        // the other.
        part.color = slot->selectedColor;
        // The number lies between 0 and 1,000,000, as bounded() leaves out its upper limit. An
        // index that is already there is kept.
        if (part.saveIndex.isEmpty())
            part.saveIndex = QString::number(QRandomGenerator::global()->bounded(HIGHEST_SAVE_INDEX + 1));
    }
    const Rgb tint = slot->selectedColor ? slot->selectedColor->value : NO_TINT;
    if (slot->name() == SlotName::PACKS && slot->selectedColor)
        m_tiles.tint(*slot, part, Role::Subparts, tint);

    const auto paintAs = [&](Role role, const PartMaterial& drawn) {
        if (m_options.colorsOnly)
            m_tiles.tint(*slot, part, role, tint);
        else
            m_tiles.draw(slot, part, role, drawn, tint);
    };
    paintAs(Role::Main, material);
    // Without an addition material, a tile left from an earlier addition state is taken away.
    if (part.selectedMaterialOfAddState)
        paintAs(Role::AddState, *part.selectedMaterialOfAddState);
    else
        m_tiles.remove(*slot, part, Role::AddState);
}

} // namespace gearwick
