#pragma once

#include "platform/controls/TextFormat.h"
#include "view/components/core/Style.h"

/// The look that the white panels of the tuning menu share.
namespace gearwick::PanelStyle {

inline constexpr Rgb TEXT_COLOR = 0x30383B;
inline constexpr Rgb SEPARATOR_COLOR = 0xD5D8D9;
/// How much shorter than its panel a separator is.
inline constexpr double SEPARATOR_INSET = 12;

inline TextFormat text(double size, HorizontalAlign align = HorizontalAlign::Left) {
    return {Font::ARIAL, size, TEXT_COLOR, align};
}

} // namespace gearwick::PanelStyle
