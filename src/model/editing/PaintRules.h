#pragma once

#include "model/cars/Car.h"

#include <optional>

// What happens to a car when a colour or a material is chosen, for one slot or for all.

namespace gearwick {

class PartMaterial;

/// Gives `slot` a copy of `color`, if its material takes paint. Returns the slots to tint again, which for the body
/// include those that follow its colour.
Car::Slots paintSlot(Car& car, const std::shared_ptr<PartSlot>& slot, const PartColor& color);
/// Paints every selected slot but the windows.
void paintCar(Car& car, const PartColor& color);

/// A material that takes no paint puts the slot's colour aside; the next one that does brings it back.
void chooseMaterial(PartSlot& slot, const std::shared_ptr<PartMaterial>& material);
/// Chooses the material of that name wherever it is offered, also for the parts of slots that are still empty.
void chooseMaterialForCar(Car& car, const PartMaterial& material);

/// Whether the selected material of the slot's selected part takes paint.
[[nodiscard]] bool isPaintable(const PartSlot& slot);
/// The same for the selected state, if the part is in one. Nothing when there is no material to go by.
[[nodiscard]] std::optional<bool> isPaintableInItsState(const PartSlot& slot);

} // namespace gearwick
