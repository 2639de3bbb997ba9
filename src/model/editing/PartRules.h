#pragma once

#include "model/cars/Car.h"

// What happens to a car when a part is put on or taken off.

namespace gearwick {

class Part;

/// Makes `part` the selection of `slot`, in the material and, where that allows it, the colour that the slot had.
/// A vinyl is added to those that are on the car.
/// Returns the slots to redraw: those that an earlier pack no longer hides, then `slot`.
Car::Slots fitPart(Car& car, const std::shared_ptr<PartSlot>& slot, const std::shared_ptr<Part>& part);

/// Clears the selection of `slot`. Of several vinyls, the last that remains takes over.
void takeOffPart(PartSlot& slot);

/// Whether `slot` holds a pack with wheels of its own, which fixes the ride height.
[[nodiscard]] bool locksSuspension(const PartSlot& slot);

/// Whether several parts of `slot` can be on the car at once.
[[nodiscard]] bool isVinylSlot(const PartSlot& slot);
/// Whether `part` is a vinyl that is drawn already, in a colour of its own.
[[nodiscard]] bool isAppliedVinyl(const PartSlot& slot, const Part& part);
/// Makes an applied vinyl the one that colours and materials go to. The car looks as before.
void focusVinyl(PartSlot& slot, const std::shared_ptr<Part>& vinyl);

} // namespace gearwick
