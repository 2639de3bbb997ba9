/*
 * Pulls the suspension screw by its grip and takes the progress bar through loading, full and
 * loading again. The screw is judged by its height, its fixed bottom edge and the value it
 * reports, the bar by its colour and by whether it still shows after a stepped time.
 */
#include "PanelFixture.h"
#include "view/components/tuning/panels/TuningProgressBar.h"
#include "view/components/tuning/panels/TuningSuspensionControl.h"

namespace gearwick::test {
namespace {

class SuspensionScrew : public PanelFixture {
protected:
    SuspensionScrew() {
        screen->addEventListener(TuningSuspensionControl::SUSPENSION_CHANGED, lifetime(),
                                 [this](const SuspensionChoice& choice) { reported = choice.suspension; });
    }

    void pull(double upwards) {
        // The grip is taken 5 to the left of the control's own edge. y grows downwards, hence the
        // minus below.
        const QPointF grip = screw->localToGlobal({-5, 10});
        drag(grip, grip - QPointF(0, upwards));
    }

    const std::shared_ptr<TuningSuspensionControl> screw = place<TuningSuspensionControl>();
    std::optional<int> reported;
};

TEST_F(SuspensionScrew, GrowsUpwardsWithinItsLimits) {
    screw->setMinMaxSuspension(-10, 22);
    screw->setHeight(screw->heightForSuspension(0));
    EXPECT_EQ(screw->height(), 80);
    const double bottom = screw->bounds().bottom();

    // Each unit is 2 high: 10 up from 80 gives 90, and (90 - 80) / 2 = 5. Reported values have the
    // opposite sign of the bounds, so -10 and 22 allow 10 down to -22, at heights of 100 to 36. A
    // pull against the lower stop still reports.
    const std::array<int, 3> pullHeightAndValue[] = {{10, 90, 5}, {90, 100, 10}, {-120, 36, -22}, {-5, 36, -22}};
    for (const auto& [distance, height, value] : pullHeightAndValue) {
        reported.reset();
        pull(distance);
        EXPECT_EQ(screw->height(), height);
        EXPECT_EQ(screw->bounds().bottom(), bottom);
        EXPECT_EQ(reported, value);
    }
}

TEST_F(SuspensionScrew, RestsInTheMiddleBetweenEqualBounds) {
    screw->setMinMaxSuspension(7, 7);
    // 68 is halfway between the lowest height of 36 and the highest of 100.
    EXPECT_EQ(screw->heightForSuspension(7), 68);
    pull(20);
    EXPECT_EQ(screw->height(), 68);
    EXPECT_EQ(reported, -7);
}

using ProgressBar = PanelFixture;

TEST_F(ProgressBar, ShowsWhileLoadingAndFadesWhenFullUnlessAnotherLoadBegins) {
    const auto bar = place<TuningProgressBar>();
    const auto isShownAfter = [&](double progress, Seconds time) {
        bar->setProgress(progress);
        step(time);
        return isShown(*bar) && bar->alpha() == 1;
    };
    EXPECT_FALSE(isShownAfter(-1, 0.1s));
    EXPECT_TRUE(isShownAfter(0.005, 1s));
    // Even 0.5 % fills the bar past this point, so a load that has just begun can be seen.
    EXPECT_EQ(colorAt(bar->localToGlobal({6, 2})), 0xED3F25u);
    EXPECT_NE(colorAt(bar->localToGlobal({20, 2})), 0xED3F25u);

    EXPECT_TRUE(isShownAfter(1, 0.45s));
    // The repeated 1 does not restart the wait: 0.65 s after the bar became full, it is fading.
    EXPECT_FALSE(isShownAfter(1, 0.2s));
    EXPECT_TRUE(isShownAfter(0, 1s));
    EXPECT_FALSE(isShownAfter(1, 0.9s));
    EXPECT_FALSE(bar->visible());
}

} // namespace
} // namespace gearwick::test
