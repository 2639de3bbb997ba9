#pragma once

#include <QStringView>

#include <cmath>
#include <limits>
#include <optional>

// The number rules of the whole application. Each is defined for NaN and for values out of range.

namespace gearwick {

/// Cuts the fraction off, toward zero. NaN gives 0; a value out of range gives the nearest int.
inline int truncateToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

/// Rounds to the nearest whole number, halves up: -2.5 gives -2.
inline int roundToInt(double value) {
    return truncateToInt(std::floor(value + 0.5));
}

/// Reads the whole number at the start of `text`, after blanks and a sign, and ignores the rest: "17in" gives 17.
/// "0x" starts a hexadecimal number where `base` is 10 or 16. Nothing when there is no digit; a number out of range
/// gives the nearest int.
std::optional<int> parseLeadingInt(QStringView text, int base = 10);

} // namespace gearwick
