#pragma once

#include "model/cars/Car.h"

// What happens to a car when lights, neon, a wheel setting or shaving is switched.

namespace gearwick {

class Part;

/// Puts the slot's selected part into the state of that name; an empty name switches its state off.
void chooseState(PartSlot& slot, const QString& stateName);
/// Whether the state of that name shines: the lights, or neon in any combination.
[[nodiscard]] bool isLitState(const QString& stateName);
/// Whether the part has lights or neon to switch.
[[nodiscard]] bool hasLightSwitch(const Part& part);

/// Whether any part that the car offers has a shaved form.
[[nodiscard]] bool offersShaving(const Car& car);
/// Whether a selected part is in that form.
[[nodiscard]] bool isShaved(const Car& car);
/// Switches shaving for every selected part that has it, and returns their slots.
Car::Slots setShaving(Car& car, bool shaving);

} // namespace gearwick
