#pragma once

#include <memory>

namespace gearwick {

class Part;
class PartSlot;
struct PartColor;

/// How the state of a part, such as "lights", "neon" or a wheel's camber, changes its material and its slot's colour.
namespace PartStates {

/// Brings materials and colours in line with the state of the slot's selected part, or with its having none. A newly
/// chosen part takes over the state of the one before it, if it has one of that name. With `neonColor`, an untinted
/// slot in a neon state takes that value.
void apply(PartSlot& slot, const PartColor* neonColor);

/// Takes the state's material of the same name as the part's, or else its first.
void selectMaterialForState(PartSlot& slot);
void removeCurrentPartWithState(PartSlot& slot);

/// Whether a wheel in its present state reaches into the body, and so needs a mask.
[[nodiscard]] bool needsMask(const Part& wheel);
/// The part of the masks slot that goes with the wheel's state, or null.
[[nodiscard]] std::shared_ptr<Part> findMask(const PartSlot& masks, const Part& wheel);

} // namespace PartStates

} // namespace gearwick
