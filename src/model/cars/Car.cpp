/*
 * Keeps a car's palette and part slots under several keys and derives the editor's menu from them.
 * Slots are added one by one; `arrangePartSlots` then rebuilds the editable list from the layer
 * index and replaces what adding had gathered there. Palette lookups hand out copies, whereas slot
 * lookups hand out the shared objects themselves.
 */
#include "model/cars/Car.h"

#include "model/core/Lookup.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartSlot.h"

#include <algorithm>

namespace gearwick {

namespace {

// Matched in lower case against the texts from `menuKey`. Slots not named here follow in the order
// of their keys.
constexpr std::array MENU_ORDER{
    "Wheel",        "Front bumper", "Rear bumper", "Sides",    "Front lights", "Rear lights",    "Top spoiler",
    "Spoiler",      "Hood",         "Wings",       "Mirrors",  "Radiator",     "Top air intake", "Front air intake",
    "Packs",        "Vinilis",      "Neon",        "Fox eyes", "Pipe",         "Protector",      "Wings air intake",
    "Tinted glass", "Body"};

/// The text by which a slot is placed in the menu; nothing for a slot that stays out of it.
std::optional<QString> menuKey(const PartSlot& slot) {
    // This test comes first, so an editable slot with a display name enters the menu even if it is
    // the shadow or the black one.
    if (slot.isEditable && !slot.displayName.isEmpty())
        return slot.displayName.toLower();
    if (slot.name() == SlotName::SHADOW || slot.name() == SlotName::BLACK)
        return std::nullopt;
    return slot.name().toLower();
}

/// The windows always do, because the editor adds tints to them.
bool offersChoice(const std::shared_ptr<PartSlot>& slot) {
    return slot->possibleParts.size() > 1 || slot->name() == SlotName::WINDOWS;
}

} // namespace

void Car::addPossiblePartColor(const std::shared_ptr<PartColor>& color) {
    m_colors.push_back(color);
    // A second colour of the same value replaces the first in this map, while the list keeps both.
    m_colorsByValue[color->value] = color;
}

Car::Colors Car::possiblePartColors() const {
    Colors copies;
    for (const auto& color : m_colors)
        copies.push_back(color->copy());
    return copies;
}

std::shared_ptr<PartColor> Car::getPossiblePartColor(std::uint32_t value) const {
    const auto color = valueOrNull(m_colorsByValue, value);
    return color ? color->copy() : nullptr;
}

void Car::addPossiblePartSlot(const std::shared_ptr<PartSlot>& slot) {
    // Of two slots with the same name, the later one is found from now on.
    m_slotsByName[slot->name()] = slot;
    m_possiblePartSlots[slot->layerIndex] = slot;
    m_possiblePartSlotsSorted.push_back(slot);
    if (slot->isEditable)
        m_editablePartSlots.push_back(slot);
}

std::shared_ptr<PartSlot> Car::getPossiblePartSlot(const QString& slotName) const {
    return valueOrNull(m_slotsByName, slotName);
}

void Car::arrangePartSlots() {
    std::map<QString, std::shared_ptr<PartSlot>> unplaced;
    // The map runs from the lowest layer up, so of two slots with the same key the one on the
    // higher layer remains.
    for (const auto& [layer, slot] : m_possiblePartSlots) {
        if (const auto key = menuKey(*slot))
            unplaced[*key] = slot;
    }

    Slots menu;
    for (const QString entry : MENU_ORDER) {
        // Extracting also removes the slot, so the loop below meets only those that the fixed
        // order did not place.
        if (const auto placed = unplaced.extract(entry.toLower()))
            menu.push_back(placed.mapped());
    }
    for (const auto& [key, slot] : unplaced)
        menu.push_back(slot);
    // Stability keeps the menu order within both groups: Wheel with one part, Hood with three and
    // Neon with two become Hood, Neon, Wheel.
    std::stable_partition(menu.begin(), menu.end(), offersChoice);
    m_editablePartSlots = std::move(menu);
}

void Car::addSelectedPartSlot(const std::shared_ptr<PartSlot>& slot) {
    // Filed under the layer index of this moment; a slot already filed there is replaced.
    m_selectedPartSlots[slot->layerIndex] = slot;
}

Car::Slots Car::selectedPartSlotList() const {
    Slots list;
    for (const auto& [layer, slot] : m_selectedPartSlots)
        list.push_back(slot);
    return list;
}

QString Car::localFile() const {
    // The id in front keeps cars apart whose picture URLs yield the same file name.
    return PictureCache::file("Logos", id + PictureCache::fileNameOf(imageURL));
}

} // namespace gearwick
