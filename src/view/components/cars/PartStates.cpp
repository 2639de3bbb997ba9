/*
 * Keeps a slot's colour and its part's material in step with the part's state, and undoes both
 * when the state goes. The slot remembers the colour from before the state, the colour within it
 * and the part that last had one, while the part itself remembers its earlier material. apply()
 * takes one of three ways: the part has a state, inherits one by name from the part before it, or
 * has none. The mask functions only read state names.
 */
#include "view/components/cars/PartStates.h"

#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"

namespace gearwick::PartStates {

namespace {

constexpr QLatin1StringView NEON_STATE{"neon"};

// The remembered colours are copies because the neon changes the slot's colour in place, which
// would otherwise change them too.
std::shared_ptr<PartColor> copyOf(const std::shared_ptr<PartColor>& color) {
    return color ? color->copy() : nullptr;
}

void restoreMaterial(Part& part) {
    // No old material means that no state has replaced one. It is cleared once restored, so a
    // second call changes nothing.
    if (const auto material = part.oldSelectedMaterial()) {
        part.selectedMaterial = material;
        part.setOldSelectedMaterial(nullptr);
    }
}

/// Whether the slot still wears the body colour that its neon lent the part's bare metal.
bool stillWearsNeonColor(const PartSlot& slot, const Part& part) {
    return slot.wearsNeonColor && slot.previousColorOfNoState && slot.selectedColor && part.selectedMaterial &&
           part.selectedMaterial->isMetal();
}

void enterState(PartSlot& slot, Part& part, const PartColor* neonColor) {
    const bool isNeonState = part.selectedState()->nameOfState.contains(NEON_STATE);
    if (stillWearsNeonColor(slot, part)) {
        // Moving between states, as a posed wheel does, keeps the colour from before the neon; a state without the
        // neon gives it back.
        if (!isNeonState) {
            *slot.selectedColor = *slot.previousColorOfNoState;
            slot.wearsNeonColor = false;
        }
    } else {
        // While no neon colour is worn, each pass records the slot's present colour as the one to
        // go back to.
        slot.wearsNeonColor = false;
        slot.previousColorOfNoState = copyOf(slot.selectedColor);
    }
    const bool isUntinted = slot.selectedColor && slot.selectedColor->value == PartColor::UNTINTED;
    // An untinted slot entering "neon" on a red car turns red, while previousColorOfNoState,
    // copied above, stays untinted for the way back.
    if (neonColor && isUntinted && isNeonState) {
        slot.selectedColor->value = neonColor->value;
        slot.selectedColor->isNoColor = false;
        slot.wearsNeonColor = true;
    }
    // This may replace the slot's colour with the one remembered for the state, so the copies
    // below must be taken after it.
    selectMaterialForState(slot);
    slot.currentPartWithState = slot.selectedPart;
    slot.previousColorOfState = copyOf(slot.selectedColor);
    part.color = copyOf(slot.selectedColor);
}

/// The state of `part` that is named like the one which is on in the slot, or null.
std::shared_ptr<Part> inheritedState(const PartSlot& slot, const Part& part) {
    // With "lights" on in the slot's last part, this finds the new part's own "lights".
    const auto state = slot.currentPartWithState ? slot.currentPartWithState->selectedState() : nullptr;
    return state ? part.getState(state->nameOfState) : nullptr;
}

void carryStateOver(PartSlot& slot, Part& part, std::shared_ptr<Part> state) {
    // The state must be set first, since the material is chosen from it. The slot still holds the
    // old part's colour in that state, which the new part can then take on.
    part.setSelectedState(std::move(state));
    selectMaterialForState(slot);
    slot.previousColorOfState = copyOf(slot.selectedColor);
    if (slot.currentPartWithState != slot.selectedPart)
        removeCurrentPartWithState(slot);
    slot.currentPartWithState = slot.selectedPart;
}

void leaveState(PartSlot& slot, Part& part) {
    // The part that had the state may be another than the selected one, so both get their material
    // back.
    removeCurrentPartWithState(slot);
    slot.currentPartWithState.reset();
    slot.previousColorOfState.reset();
    slot.wearsNeonColor = false;
    restoreMaterial(part);

    const auto color = std::exchange(slot.previousColorOfNoState, nullptr);
    if (!color)
        return;
    // A metal part keeps its colour, unless the neon lent bare metal the body's colour: then it is bare again.
    if (part.selectedMaterial && part.selectedMaterial->isMetal() && color->value != PartColor::UNTINTED)
        return;
    // The slot takes the remembered object itself and the part a copy, so that the two do not
    // change together.
    slot.selectedColor = color;
    part.color = color->copy();
    if (const auto metal = part.getPossibleMaterial(MaterialName::METAL); metal && color->value == PartColor::UNTINTED)
        part.selectedMaterial = metal;
}

void replaceFirst(QString& text, QLatin1StringView before, QLatin1StringView after = {}) {
    if (const qsizetype at = text.indexOf(before); at >= 0)
        text.replace(at, before.size(), after);
}

QString withoutNeon(QString stateName) {
    using namespace Qt::StringLiterals;
    // Examples: "low-neon-wide" becomes "low-wide", and both "low-neon" and "neon-low" become
    // "low". A bare "neon" has no hyphen and stays as it is.
    replaceFirst(stateName, "-neon-"_L1, "-"_L1);
    replaceFirst(stateName, "-neon"_L1);
    replaceFirst(stateName, "neon-"_L1);
    return stateName;
}

} // namespace

void apply(PartSlot& slot, const PartColor* neonColor) {
    const auto part = slot.selectedPart;
    if (!part)
        return;
    if (part->selectedState())
        return enterState(slot, *part, neonColor);

    // An inherited addition state sets this again through selectMaterialForState(); otherwise the
    // part is left without one.
    part->selectedMaterialOfAddState.reset();
    if (auto state = inheritedState(slot, *part))
        carryStateOver(slot, *part, std::move(state));
    else
        leaveState(slot, *part);
}

void selectMaterialForState(PartSlot& slot) {
    const auto part = slot.selectedPart;
    const auto state = part ? part->selectedState() : nullptr;
    if (!state || state->possibleMaterials().empty())
        return;
    auto material = part->selectedMaterial ? state->getPossibleMaterial(part->selectedMaterial->name) : nullptr;
    if (!material)
        material = state->possibleMaterials().front();

    // An addition state leaves the part's own material alone. Its material is kept apart, and the
    // painter draws it as a tile of its own.
    if (state->isAdditionState) {
        part->selectedMaterialOfAddState = material;
        return;
    }
    // Only the first state records the old material. Going from one state to a second keeps the
    // material from before the first, so leaving the second brings back the original.
    if (!part->oldSelectedMaterial()) {
        part->setOldSelectedMaterial(part->selectedMaterial);
        if (slot.previousColorOfState)
            slot.selectedColor = slot.previousColorOfState->copy();
    }
    part->selectedMaterial = material;
}

void removeCurrentPartWithState(PartSlot& slot) {
    // The slot's pointer is left as it is; the callers reset or replace it.
    if (const auto part = slot.currentPartWithState) {
        restoreMaterial(*part);
        part->setSelectedState(nullptr);
    }
}

bool needsMask(const Part& wheel) {
    // This compares the whole name: "neon" alone needs no mask, but "neon-low" does.
    const auto state = wheel.selectedState();
    return state && state->nameOfState != NEON_STATE;
}

std::shared_ptr<Part> findMask(const PartSlot& masks, const Part& wheel) {
    if (!needsMask(wheel))
        return nullptr;
    const QString name = withoutNeon(wheel.selectedState()->nameOfState);
    std::shared_ptr<Part> last;
    // Of several masks with the same name, the last one wins.
    for (const auto& mask : masks.possibleParts) {
        if (mask->nameOfState == name)
            last = mask;
    }
    return last;
}

} // namespace gearwick::PartStates
