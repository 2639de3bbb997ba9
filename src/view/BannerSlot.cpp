/*
 * Works out where the ad banner goes, centred across the stage. iOS takes the size from the banner
 * table, while Android derives it from the stage width; both take the top offset from the table.
 */
#include "view/BannerSlot.h"

#include "model/core/Constants.h"
#include "model/core/Device.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

FlurryAds::Slot iosSlot(const BannerSize& banner) {
    constexpr double LARGEST_SCALE = 4;
    // For a stage width of 320 and a banner of 300, the left edge is 10; at scale 4 the basis is
    // 640 and the edge 170.
    const int basis = constants().STAGE_WIDTH * (constants().SCALE_FACTOR == LARGEST_SCALE ? 2 : 1);
    return {"iphone_banner", (basis - banner.width) / 2, banner.topOffset, banner.width, banner.height};
}

FlurryAds::Slot androidSlot(const BannerSize& banner) {
    constexpr int SIDE_MARGINS = 40;
    constexpr double SHARE_OF_WIDTH = 0.6;
    constexpr double HEIGHT_TO_WIDTH = 50.0 / 320;
    const double scale = constants().SCALE_FACTOR;
    // A stage width of 320 at scale 2 gives a width of 336, a left edge of 152 and a height of 52,
    // cut from 52.5.
    const double width = (constants().STAGE_WIDTH - SIDE_MARGINS) * SHARE_OF_WIDTH * scale;
    return {"android_banner", truncateToInt((constants().STAGE_WIDTH * scale - width) / 2), banner.topOffset,
            truncateToInt(width), truncateToInt(width * HEIGHT_TO_WIDTH)};
}

} // namespace

FlurryAds::Slot bannerSlot() {
    const BannerSize banner = Constants::FLURRY_ADS_BANNER_SIZES(constants().STAGE_WIDTH);
    return Device::isIos() ? iosSlot(banner) : androidSlot(banner);
}

} // namespace gearwick
