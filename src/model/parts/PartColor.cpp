/*
 * Creates colours, a new object on each call, so changing one result does not recolour holders of
 * another.
 */
#include "model/parts/PartColor.h"

#include "platform/runtime/Numbers.h"

namespace gearwick {

std::shared_ptr<PartColor> PartColor::withValue(std::uint32_t value) {
    return std::make_shared<PartColor>(PartColor{.name = "color", .value = value});
}

std::shared_ptr<PartColor> PartColor::noColor() {
    return std::make_shared<PartColor>(PartColor{.name = "color", .value = NO_COLOR, .isNoColor = true});
}

std::shared_ptr<PartColor> PartColor::untinted() {
    return std::make_shared<PartColor>(PartColor{.name = "color", .value = UNTINTED, .isNoColor = true});
}

std::shared_ptr<PartColor> PartColor::customColor() {
    return std::make_shared<PartColor>(PartColor{.name = "customColor", .value = WHITE, .isCustom = true});
}

std::uint32_t PartColor::valueFromText(const QString& hexadecimal) {
    // "ff8000" gives 0xFF8000. "ffffff" gives the value of `UNTINTED`; turning that into `WHITE`
    // is left to `asPaint`.
    return static_cast<std::uint32_t>(parseLeadingInt(hexadecimal, 16).value_or(0));
}

} // namespace gearwick
