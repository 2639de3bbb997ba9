#pragma once

// What kind of device the screen belongs to.

namespace gearwick {

/// Whether the screen has a tablet's size and shape: 16:10 or squarer, and at least 720 pixels across.
[[nodiscard]] bool isTablet();
[[nodiscard]] bool isPhone();

} // namespace gearwick
