#pragma once

#include "com/utils/FlurryAds.h"

namespace gearwick {

/// The place of the ad banner on this device's stage.
[[nodiscard]] FlurryAds::Slot bannerSlot();

} // namespace gearwick
