#pragma once

namespace gearwick {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle };

/// How much of `freeSpace` lies before something aligned like this.
[[nodiscard]] constexpr double alignedOffset(HorizontalAlign align, double freeSpace) {
    return align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? freeSpace / 2 : freeSpace;
}

[[nodiscard]] constexpr double alignedOffset(VerticalAlign align, double freeSpace) {
    return align == VerticalAlign::Top ? 0 : freeSpace / 2;
}

} // namespace gearwick
