/*
 * Derives the menu's content from the slots and the loaded brands. Tabs follow the sort keys of
 * the slots, parts follow a key computed from their names, and brands are offered only if the slot
 * has wheels of theirs.
 */
#include "model/editing/MenuRules.h"

#include "model/disks/Disk.h"
#include "model/disks/DiskBrand.h"
#include "model/parts/Part.h"

#include <algorithm>

namespace gearwick {

namespace {

// Splits a name into its ASCII letters and one number made of all its digits, dropping everything
// else. "Wing 10" gives ("Wing", 10), and "Mk2 Wing 10" gives ("MkWing", 210). A name without
// digits counts as 0 and so precedes its numbered siblings.
std::pair<QString, double> orderKey(const std::shared_ptr<Part>& part) {
    QString letters;
    QString digits;
    for (const QChar character : part->name) {
        if ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z'))
            letters += character;
        else if (character >= '0' && character <= '9')
            digits += character;
    }
    // A digit sorts before every letter.
    if (const auto factory = letters.indexOf("factory"); factory >= 0)
        letters.insert(factory, '1');
    return {letters, digits.toDouble()};
}

} // namespace

std::vector<std::shared_ptr<PartSlot>> tabSlots(std::vector<std::shared_ptr<PartSlot>> editableSlots) {
    std::erase_if(editableSlots, [](const auto& slot) { return slot->name() == SlotName::MASKS; });
    std::ranges::stable_sort(editableSlots, {}, &PartSlot::sortKey);
    return editableSlots;
}

void sortByName(PartSlot::Parts& parts) {
    std::ranges::stable_sort(parts, {}, orderKey);
}

std::vector<std::shared_ptr<DiskBrand>> wheelBrandsFor(const PartSlot& wheels) {
    std::vector<std::shared_ptr<DiskBrand>> offered;
    for (const auto& brand : *Disk::brandList) {
        // Incomplete catalogue entries have an empty name and are passed over here.
        if (!brand->name.isEmpty() && (brand->isAllBrands || !wheelsMadeBy(wheels, brand->id).empty()))
            offered.push_back(brand);
    }
    // Before the brands are loaded the shared list is empty; this keeps the result from being
    // empty too.
    if (offered.empty())
        offered.push_back(DiskBrand::allBrands());
    return offered;
}

PartSlot::Parts wheelsMadeBy(const PartSlot& wheels, const QString& manufacturer) {
    PartSlot::Parts made;
    std::ranges::copy_if(wheels.possibleParts, std::back_inserter(made),
                         [&](const auto& wheel) { return wheel->manufacturer == manufacturer; });
    return made;
}

} // namespace gearwick
