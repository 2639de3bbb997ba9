#include "journeys/HomeJourney.h"
#include "model/cars/Car.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/cars/CarItemRenderer.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/instructions/TutorialView.h"
#include "view/components/morecars/MoreCarsPopUp.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;

class Help : public HomeJourney {
protected:
    [[nodiscard]] std::shared_ptr<List<PageItem>> pages() const { return find<List<PageItem>>(); }
};

TEST_F(Help, ShowsThePagesThatLoadAndFreesThemWhenClosed) {
    start(Edition::Full);
    service.inject("ipad-custom-download", Fault::garbage());
    tapNamed("instructionButton");
    advance(0.1s);
    ASSERT_EQ(pages()->itemCount(), 6);
    EXPECT_THAT(service.requests("/help/").at(3).path.toStdString(), testing::HasSubstr("ipad-parts-menu"));

    drag({500, 200}, {200, 200});
    advance(1s);
    EXPECT_EQ(pages()->horizontalScrollPosition(), stage().stageWidth());

    // A weak pointer owns nothing, so it expires once the closed view has let the picture go. A
    // shared pointer here would itself keep the picture alive.
    const std::weak_ptr<Texture> picture = pages()->items().at(1).texture;
    tapNamed("closeButton");
    EXPECT_FALSE(find<TutorialView>());
    EXPECT_TRUE(picture.expired());
}

TEST_F(Help, TheBackKeyClosesItAndEndsTheFetching) {
    start(Edition::Full);
    service.inject("/help/", Fault::stall());
    tapNamed("instructionButton");
    ASSERT_TRUE(pumpUntil([&] { return service.stalledCount() == 1; }));
    pressBack();
    service.heal();
    advance(0.5s);
    EXPECT_FALSE(find<TutorialView>());
    // Still one request after healing and another half second: the pages are fetched one after the
    // other, and closing during the first stops the rest.
    EXPECT_EQ(service.count("/help/"), 1);
}

class MoreCars : public HomeJourney {
protected:
    static constexpr auto LINK = "https://gearwick.example/feedback";

    /// No catalogue carries such a link, so the Coupe is given one.
    std::shared_ptr<MoreCarsPopUp> open() {
        findAll<CarItemRenderer>().at(0)->car()->moreCarsURL = LINK;
        tapText("Coupe");
        advance(0.5s);
        return shown<MoreCarsPopUp>();
    }
};

TEST_F(MoreCars, BothButtonsCloseItAndOneOpensTheLink) {
    start();
    const auto popUp = open();
    const auto picture = find<ImageLoaderWithStates>({}, popUp.get());
    ASSERT_TRUE(picture->visible());
    // The wrapped text begins exactly where the picture ends, with neither gap nor overlap.
    EXPECT_EQ(find<Label>([&](const Label& label) { return label.wordWrap(); }, popUp.get())->y(),
              picture->bounds().bottom());
    tapText("Not now");
    advance(0.5s);
    EXPECT_FALSE(find<MoreCarsPopUp>());
    EXPECT_TRUE(browser->openedUrls.isEmpty());

    ASSERT_TRUE(open());
    tapText("Leave a comment");
    advance(0.5s);
    EXPECT_FALSE(find<MoreCarsPopUp>());
    EXPECT_THAT(browser->openedUrls, ElementsAre(LINK));
}

TEST_F(MoreCars, FallsBackToEnglishWithoutItsTexts) {
    service.inject("translations/", Fault::answer(200, R"({"mob_home": {}})"));
    start();
    const auto popUp = open();
    EXPECT_FALSE(find<ImageLoaderWithStates>({}, popUp.get())->visible());
    EXPECT_TRUE(shownTexts().join(' ').contains("PLEASE GIVE US YOUR FEEDBACK!"));
    EXPECT_EQ(colorAt(named("commentButton")->localToGlobal({65, 4})), 0x000000U);
}

} // namespace
} // namespace gearwick::test
