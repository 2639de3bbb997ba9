/*
 * Turns a CarPlan into a finished Car. photograph() sets up one turntable and one Workshop for the
 * car, then goes through the planned slots and lets each choice's recipe fill its part. The
 * position of a slot in SLOT_KINDS decides what it covers, and so also which slots are cut out of
 * the wheel masks at the end.
 */
#include "standin/studio/catalogue/CarPlan.h"

#include <numeric>
#include <stdexcept>

namespace standin::studio {

namespace {

/// Leaves each slot a layer below and one above for its subparts.
constexpr int LAYERS_PER_SLOT = 3;
constexpr int NOT_IN_MENU = 0;
constexpr QRgb CLEAR_GLASS = 0xFFFFFF;

// A sortKey of NOT_IN_MENU also makes the slot one that cannot be edited.
struct SlotKind {
    const char* type;
    int sortKey;
    int bestFrame;
};

/// From back to front. The app moves a pack to the front bumper's layer, so that lies over all that a pack overlaps.
constexpr SlotKind SLOT_KINDS[] = {
    {"shadow", NOT_IN_MENU, 0},
    {"neon", 14, 8},
    {"black", NOT_IN_MENU, 0},
    {"disks", 2, 10},
    {"body", 1, 6},
    {"windows", 15, 8},
    {"motor_cover", 7, 4},
    {"aerography", 13, 8},
    {"rear_bumper", 4, 22},
    {"sides", 5, 10},
    {"air_intake_motor", 11, 4},
    {"spoiler_top", 6, 18},
    {"spoiler_back", 6, 20},
    {"front_bumper", 3, 4},
    {"packs", 12, 18},
    {"front_lights", 8, 4},
    {"rear_lights", 9, 22},
    {"mirors", 10, 4},
};

Slot emptySlot(const QString& type) {
    const auto* kind = std::ranges::find_if(SLOT_KINDS, [&](const SlotKind& known) { return type == known.type; });
    if (kind == std::end(SLOT_KINDS))
        throw std::logic_error("unknown slot " + type.toStdString());
    Slot slot{.type = type,
              .layer = static_cast<int>(kind - SLOT_KINDS + 1) * LAYERS_PER_SLOT,
              .sortKey = kind->sortKey,
              .isEditable = kind->sortKey != NOT_IN_MENU,
              .bestFrame = kind->bestFrame};
    if (type == "windows")
        slot.fittedColor = CLEAR_GLASS;
    return slot;
}

std::vector<Pass> paintsOf(const Car& car) {
    if (car.hasExtraMaterials)
        return {Pass::Glossy, Pass::BareMetal, Pass::Mate, Pass::Pearl, Pass::TwoTone};
    return {Pass::Glossy, Pass::BareMetal, Pass::Mate};
}

// Lists the slots strictly in front of the wheels, so neither "disks" nor what lies behind it. It
// needs car.slots to be complete.
QStringList slotsOverTheWheels(const Car& car) {
    QStringList types;
    for (const Slot& slot : car.slots)
        if (slot.layer > emptySlot("disks").layer)
            types.append(slot.type);
    return types;
}

} // namespace

// Equals the number of times photograph() calls onPartDone, so it can serve as the total for
// progress.
int CarPlan::partCount() const {
    return std::accumulate(slots.begin(), slots.end(), 0, [](int count, const SlotPlan& slot) {
        return count + static_cast<int>(slot.choices.size());
    });
}

std::vector<int> halfTurn() {
    // One more than half, as the first and last of these frames both have no mirror image: 36
    // frames would need 0 to 18.
    std::vector<int> frames(FRAME_COUNT / 2 + 1);
    std::iota(frames.begin(), frames.end(), 0);
    return frames;
}

Car photograph(const CarPlan& plan, const std::vector<int>& frames, const std::function<void()>& onPartDone) {
    Car car = plan.car;
    const Turntable turntable(plan.design, frames, car.maxSuspension);
    Workshop shop{turntable, paintsOf(car), framesOf(turntable.shootTyreShadows())};
    for (const SlotPlan& planned : plan.slots) {
        Slot& slot = car.slots.emplace_back(emptySlot(planned.type));
        for (const Choice& choice : planned.choices) {
            // The recipe works on a copy, so the plan stays as it was and can be photographed
            // again.
            Part& part = slot.parts.emplace_back(choice.part);
            part.packing = plan.packing(slot.type);
            // A choice without a recipe keeps just what its part was planned with, such as links
            // to other parts.
            if (choice.photograph)
                choice.photograph(part, shop);
            if (part.folder == "default") {
                slot.fittedPart = part.folder;
                slot.isMandatory = true;
            }
            onPartDone();
        }
    }
    // Masks wait until here because a posable wheel adds them while later slots may still be
    // missing from the car.
    car.masks = std::move(shop.masks);
    for (Mask& mask : car.masks) {
        mask.cutSlots = slotsOverTheWheels(car);
        mask.packing = plan.packing("masks");
    }
    return car;
}

} // namespace standin::studio
