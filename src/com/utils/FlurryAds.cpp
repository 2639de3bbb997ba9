/*
 * Passes show and hide requests to the ad banner if one is alive; showTmpBlocker holds back show
 * alone.
 */
#include "com/utils/FlurryAds.h"

#include "com/utils/Logger.h"

namespace gearwick {

namespace {

void tellBanner(void (AdControl::*operation)()) {
    try {
        // The locked pointer keeps the banner alive during the call; without a banner the request
        // is dropped, not remembered.
        if (const auto banner = FlurryAds::ourAdsButton->lock())
            std::invoke(operation, *banner);
    } catch (const std::exception& error) {
        Logger::e("tellBanner", error, "FlurryAds");
    }
}

} // namespace

PerRun<FlurryAds::Slot> FlurryAds::slot;

void FlurryAds::show() {
    if (!showTmpBlocker)
        tellBanner(&AdControl::show);
}

void FlurryAds::hide() {
    tellBanner(&AdControl::hide);
}

} // namespace gearwick
