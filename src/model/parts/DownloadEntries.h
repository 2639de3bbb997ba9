#pragma once

#include "model/cars/Car.h"

// The entries among which the user chooses what to download: a car's slots, with a large one split into groups.

namespace gearwick {

/// The car's slots in their order, with the named one replaced by its groups.
[[nodiscard]] Car::Slots getExpandedPartSlots(const Car& car, const QString& partSlotToExpandName, int groups);

/// Numbered slots of the same name that each list an equal share of the parts, which stay their own slot's. What is
/// left over makes further groups as far as it fills them, and then joins the last. A slot with fewer parts than
/// `groups` is not split.
[[nodiscard]] Car::Slots expandPartSlot(const std::shared_ptr<PartSlot>& partSlot, int groups);

/// How much of these entries is not in the cache yet.
[[nodiscard]] double megabytesToDownload(const Car::Slots& entries);

} // namespace gearwick
