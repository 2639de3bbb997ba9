#pragma once

namespace gearwick {

/// The layer on which a subpart is drawn. The values are the service's.
enum class PartSubposition { LOWEST_LAYER = 0, BELOW_PARENT_LAYER = 1, ABOVE_PARENT_LAYER = 2, HIGHEST_LAYER = 3 };

} // namespace gearwick
