#pragma once

#include "model/parts/PartSlot.h"

// What the editor's menu lists, and in which order.

namespace gearwick {

class DiskBrand;

/// The slots that get a tab, from left to right.
[[nodiscard]] std::vector<std::shared_ptr<PartSlot>> tabSlots(std::vector<std::shared_ptr<PartSlot>> editableSlots);

/// Orders by the letters of the names, a factory part first, and then by their numbers: "Wing 2" before "Wing 10".
void sortByName(PartSlot::Parts& parts);

/// The entry for all brands, then the known brands that make one of the slot's wheels.
[[nodiscard]] std::vector<std::shared_ptr<DiskBrand>> wheelBrandsFor(const PartSlot& wheels);
[[nodiscard]] PartSlot::Parts wheelsMadeBy(const PartSlot& wheels, const QString& manufacturer);

} // namespace gearwick
