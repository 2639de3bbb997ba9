#pragma once

#include <cstdint>

namespace gearwick {

/// A colour as 0xRRGGBB. The top byte is ignored.
using Rgb = std::uint32_t;

/// The tint that leaves a picture as it is.
inline constexpr Rgb NO_TINT = 0xFFFFFF;

} // namespace gearwick
