#pragma once

// What kind of device the screen belongs to.

namespace gearwick {

/// Whether the stage's longer side has room for a tablet's layout.
[[nodiscard]] bool isTablet();
[[nodiscard]] bool isPhone();

} // namespace gearwick
