/*
 * Holds one ad banner and decides when it shows. The drawer and concealment each set a flag, and
 * updateVisibility() combines the two for both the banner and FlurryAds.
 */
#include "view/components/tuning/AdSlot.h"

#include "model/core/Constants.h"
#include "view/components/tuning/AdsButton.h"

namespace gearwick {

namespace {

constexpr double TOP_MARGIN = 10;
constexpr double SIDE_MARGINS = 40;
constexpr double LARGE_SCREEN_SIDE_MARGINS = 80;
constexpr double WIDTH_SHARE = 0.6;
constexpr double HEIGHT_PER_WIDTH = 0.15625;
/// Right above the car view's background.
constexpr int INDEX_IN_CAR_VIEW = 1;

} // namespace

// The banner must not be null. On a phone screen 480 wide it becomes 264 by 41.25 and stands at x
// 108.
void AdSlot::setBanner(const std::shared_ptr<AdsButton>& banner, Control& screen, Sprite& carView) {
    if (!FlurryAds::ourAdsButton->expired())
        FlurryAds::hide();
    // Setting the same banner again must not dispose it. The old one goes before the new one is
    // added, since its disposal clears showTmpBlocker, which a newly loaded page sets.
    if (const auto old = std::exchange(m_banner, banner); old && old != banner)
        old->dispose();
    FlurryAds::ourAdsButton = banner;

    const double margins = constants().ThisIsIPAD ? LARGE_SCREEN_SIDE_MARGINS : SIDE_MARGINS;
    const double width = (screen.actualWidth() - margins) * WIDTH_SHARE;
    banner->setSize(width, width * HEIGHT_PER_WIDTH);
    banner->setPosition((screen.actualWidth() - width) / 2, TOP_MARGIN);
    carView.addChildAt(banner, INDEX_IN_CAR_VIEW);
    banner->createHandler(screen);
}

void AdSlot::followDrawer(double opening) {
    m_drawerOpen = opening > 0;
    if (m_banner)
        m_banner->setY(TOP_MARGIN - opening);
    // Must follow setY(), which may itself turn the banner on: an opening of 4 leaves y at 6, yet
    // the open drawer has to hide it.
    updateVisibility();
}

void AdSlot::setConcealed(bool concealed) {
    m_concealed = concealed;
    if (m_banner)
        m_banner->setVisible(!concealed);
    updateVisibility();
}

void AdSlot::removeHandler() {
    if (m_banner)
        m_banner->removeHandler();
}

void AdSlot::updateVisibility() {
    if (!m_banner)
        return;
    if (m_concealed || m_drawerOpen) {
        m_banner->hide();
        FlurryAds::hide();
    } else {
        m_banner->show();
        FlurryAds::show();
    }
}

} // namespace gearwick
