#pragma once

namespace gearwick {

class Car;

/// Adds what the editor offers beyond the service's description: the "ALL" entry at the head of the menu, and each
/// window in four darker tints. Call it once for a car.
void prepareForEditing(Car& car);

} // namespace gearwick
