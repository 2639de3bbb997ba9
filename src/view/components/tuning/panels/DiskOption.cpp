/*
 * Supplies the fixed options of the wheel settings and looks for their ids in a state's name. Each
 * list is built at its first request and then kept, so the spans handed out, and pointers to their
 * options, stay valid.
 */
#include "view/components/tuning/panels/DiskOption.h"

#include <algorithm>
#include <array>

namespace gearwick {

namespace {

DiskOption arrow(const QString& id, const QString& side) {
    // The side "left" yields "btn_camber_arrow_left_up" and "btn_camber_arrow_left_down".
    const QString texture = "btn_camber_arrow_" + side;
    return {id, texture + "_up", texture + "_down"};
}

DiskOption percentage(const QString& id, const QString& title) {
    return {id, {}, {}, "btn_camber_sel_item_bg", title};
}

} // namespace

std::span<const DiskOption> DiskOption::rotations() {
    static const std::array options{arrow("trr", "left"), arrow("trl", "right")};
    return options;
}

std::span<const DiskOption> DiskOption::cambers() {
    // Static because the returned span only refers to the array; a plain local one would be gone
    // on return.
    static const std::array options{percentage("cm1", "F20"), percentage("cm2", "F50"), percentage("cm3", "R20"),
                                    percentage("cm4", "R40")};
    return options;
}

std::span<const DiskOption> DiskOption::offsets() {
    static const std::array options{percentage("of1", "F20"), percentage("of2", "F50"), percentage("of3", "R20"),
                                    percentage("of4", "R40")};
    return options;
}

bool DiskOption::anyOccursIn(const QString& stateName) {
    // Looks for the id anywhere in the name: "cm1-neon" matches through "cm1", while "neon" alone
    // does not.
    const auto occurs = [&](const DiskOption& option) { return stateName.contains(option.id); };
    return std::ranges::any_of(rotations(), occurs) || std::ranges::any_of(cambers(), occurs) ||
           std::ranges::any_of(offsets(), occurs);
}

} // namespace gearwick
