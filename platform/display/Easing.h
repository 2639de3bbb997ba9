#pragma once

namespace gearwick {

/// How a tween's progress follows its time. The curves are cubic.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

/// The progress at `time`, both from 0 to 1.
[[nodiscard]] double ease(Easing easing, double time);

} // namespace gearwick
