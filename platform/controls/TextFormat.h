#pragma once

#include "platform/controls/Align.h"
#include "platform/display/Rgb.h"

#include <QString>

namespace gearwick {

/// How a text looks: `TextFormat{"Arial", 9, 0xFFFFFF, HorizontalAlign::Center}`.
struct TextFormat {
    /// A name given to registerFont(), or the family of one of the device's fonts. Empty for the device's default.
    QString font = {};
    /// In points; it need not be whole.
    double size = 12;
    Rgb color = 0x000000;
    HorizontalAlign align = HorizontalAlign::Left;
    bool bold = false;

    bool operator==(const TextFormat&) const = default;
};

} // namespace gearwick
