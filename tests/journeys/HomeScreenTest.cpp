/*
 * Takes the home screen through brands, languages, picture quality and the opening of a car, with
 * the service healthy, failing or stopped. The tests start the application, act on it and then
 * read back texts, pictures, alerts or the stored language. What lies on the disk outlives a kill,
 * so a second start can show what was kept, and a test that needs a fresh start has to clear the
 * caches itself. Faults and notification counters are set up before the action they are meant to
 * catch.
 */
#include "journeys/HomeJourney.h"
#include "model/cars/Car.h"
#include "model/core/http/HttpClient.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "standin/service/OversizedPictures.h"
#include "support/AppEditorSteps.h"
#include "view/DisplayNotifications.h"
#include "view/components/brands/BrandItemRenderer.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/cars/CarItemRenderer.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/FeaturedCarItemRenderer.h"
#include "view/components/core/CustomAlertView.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/MultilingualToggleSwitch.h"

#include <QDirIterator>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomeScreen : public HomeJourney {
protected:
    // Counts the list cells whose loader holds a texture. A cell without a loader, or with one
    // that has loaded nothing, is left out, so 0 means that no picture arrived.
    [[nodiscard]] int picturesShown() const {
        const auto cells = findAll<ListItemRenderer>(
            [](const ListItemRenderer& cell) { return cell.imageLoader() && cell.imageLoader()->texture(); });
        return static_cast<int>(cells.size());
    }
};

TEST_F(HomeScreen, OpensOnTheFirstBrandAndChangesBrandByTouch) {
    start();
    EXPECT_TRUE(withText("Choose your model"));
    EXPECT_TRUE(withText("Coupe") && withText("Hatch"));
    EXPECT_EQ(picturesShown(), 3 + 3 + 2) << "featured cars, logos and models";
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_FALSE(named("garageButton") || named("instructionButton") || named("logout"));

    tap(*findAll<BrandItemRenderer>().at(1));
    advance(0.5s);
    EXPECT_TRUE(withText("Van"));
    EXPECT_FALSE(withText("Coupe"));
}

TEST_F(HomeScreen, ThePulsingGlowsRedrawOnlyTheirCarsAndLookAsInAWholeFrame) {
    start();
    setDrawsFrames(true);
    step(0.5s);
    const QSize screen = stage().screenSize();
    // Moments across a rise and a fall of the pulse.
    for (const Seconds wait : {0.3s, 0.9s, 1.4s, 1.7s}) {
        // The waits add up: with the half second before the loop, the frames are taken 0.8, 1.7,
        // 3.1 and 4.8 seconds after drawing was switched on.
        step(wait);
        EXPECT_LT(stage().redrawnPixels(), qint64(screen.width()) * screen.height() / 2);
        EXPECT_EQ(stage().reusedPixels(), stage().redrawnPixels()) << "what lies beneath the glows is kept";
        // The frame put together from partial redraws has to equal the screenshot, or a glow has
        // left traces outside the part redrawn.
        EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0));
    }
}

TEST_F(HomeScreen, ComesBackFromACarWithTheSameBrand) {
    start();
    // Holding the screen here lets its cells be searched after the application has moved on to the
    // car.
    const auto home = shown<BrandsScreen>();
    tap(*findAll<BrandItemRenderer>().at(2));
    const auto opened = counter(Notifications::DISPLAY_TUNING_SCREEN);
    tapText("Truck");
    EXPECT_EQ(*opened, 1);
    EXPECT_THAT(findAll<CarItemRenderer>({}, home.get()), IsEmpty());

    advance(3s);
    facade().sendNotification(Notifications::DISPLAY_ROOT_SCREEN);
    // Only a tenth of a second passes, so that the next tap lands while the screen is still fading
    // in.
    step(0.1s);
    ASSERT_TRUE(withText("Truck"));
    tap(*withText("Truck"));
    advance(0.5s);
    EXPECT_EQ(*opened, 2);
    EXPECT_FALSE(shown<BrandsScreen>()) << "a tap during the fade must not be lost";
}

TEST_F(HomeScreen, ChangesLanguageAndKeepsItForTheNextStart) {
    start();
    pickLanguage("RU");
    advance(0.1s);
    EXPECT_TRUE(withText("Выберите модель") && withText("Эконом") && withText("RU"));
    EXPECT_FALSE(withText("DE")) << "the drop-down has closed";

    kill();
    // With the service stopped, the second start has nothing but the disk to take its texts and
    // catalogue from.
    service.stop();
    start();
    EXPECT_TRUE(withText("Выберите модель") && withText("RU"));
    EXPECT_TRUE(withText("Coupe")) << "the catalogue comes from the cache";
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(HomeScreen, KeepsItsLanguageWhenAnotherFailsToLoad) {
    start();
    service.inject("translations/ru", Fault::answer(500, "broken"));
    pickLanguage("RU");
    advance(1s);
    EXPECT_THAT(alertTexts(), ElementsAre("broken"));
    EXPECT_TRUE(withText("EN") && withText("Choose your model"));
    EXPECT_EQ(storedLanguage(), "en-US");
}

TEST_F(HomeScreen, ShowsTheKeptLanguageWhenTheDiskRefusesTheChoice) {
    // A folder in the place of its file makes the settings store refuse every write.
    ASSERT_TRUE(QDir().mkpath(temporaryPath("storage/stores/settingsSharedObject_1.sqlite")));
    // Closes alerts until none is left, as several may come one after the other. The label of the
    // button is looked up on each pass, in whatever language is current by then.
    const auto closeAlerts = [&] {
        while (!alertTexts().isEmpty()) {
            tapText(text("mob_alertsAndOverlays", "close"));
            advance(1s);
        }
    };
    start();
    EXPECT_THAT(alertTexts(), testing::Contains(text("mob_alertsAndOverlays", "noEnoughDiskSpace")));
    // The start has raised the same alert already. It has to go before the language is picked, or
    // the later check could not tell a new alert from the old one.
    closeAlerts();
    EXPECT_TRUE(withText("EN") && withText("Choose your model"));

    pickLanguage("RU");
    advance(1s);
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "noEnoughDiskSpace")));
    closeAlerts();
    EXPECT_TRUE(withText("EN") && withText("Choose your model")) << "the screens speak the language kept";
    EXPECT_FALSE(withText("RU")) << "the picker shows the language kept";
    EXPECT_NE(storedLanguage(), "ru-RU");
}

TEST_F(HomeScreen, TheLanguagePickedLastWinsWhicheverArrivesLast) {
    start();
    service.inject("translations/ru", Fault::stall());
    pickLanguage("RU");
    // Waiting for the stall makes sure that the Russian request is under way before German is
    // picked. Otherwise the two might never overlap.
    ASSERT_TRUE(pumpUntil([&] { return service.stalledCount() == 1; }));
    tap(*named("languagePicker"));
    tap(*withText("DE"));
    ASSERT_TRUE(pumpUntil([&] { return storedLanguage() == "de-DE"; }));

    // Healing comes only after German is stored, so that a late Russian answer gets its chance to
    // overwrite it in the half second that follows.
    service.heal();
    advance(0.5s);
    EXPECT_EQ(storedLanguage(), "de-DE");
    EXPECT_TRUE(withText("DE") && withText("Wähle dein Modell"));
}

TEST_F(HomeScreen, FallsBackToTheDeviceLanguageWhenTheCachedTextsAreDamaged) {
    start();
    pickLanguage("RU");
    advance(0.1s);
    kill();
    // Every file in the stored cache is set to 10 bytes, which keeps the entries in place but
    // ruins their content. The application is not running meanwhile, and the service stays up for
    // the next start.
    for (QDirIterator file(temporaryPath("storage/httpCache"), QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        ASSERT_TRUE(QFile::resize(file.next(), 10));

    start();
    EXPECT_TRUE(withText("Choose your model") && withText("Coupe"));
    EXPECT_EQ(storedLanguage(), "en-US");
}

TEST_F(HomeScreen, SwitchesPictureQuality) {
    start();
    // Each pass taps the switch once, so the order of the list matters: the first tap turns to the
    // high frame step, the second back to the basic one.
    for (const int frameStep : {Car::HIGH_FRAME_STEP, Car::BASIC_FRAME_STEP}) {
        tapNamed("miniFrameCheck");
        advance(0.5s);
        EXPECT_EQ(*Car::stepOfFrameIndex_global, frameStep);
    }
}

TEST_F(HomeScreen, ShowsOneErrorAndStillAnswersWhenTheServiceIsDownAtTheFirstStart) {
    service.stop();
    start();
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "tryAgainLater")));

    tap(QPointF(20, 100));
    advance(1s);
    tapNamed("miniFrameCheck");
    advance(0.5s);
    EXPECT_THAT(alertTexts(), IsEmpty());
    EXPECT_FALSE(shown<MultilingualToggleSwitch>()->leftIsSelected());
}

TEST_F(HomeScreen, ACarListThatTricklesEndsInTheFailureMessageAtItsDeadline) {
    // The patterns are regular expressions, so the question mark is escaped to stand for the one
    // that begins the query.
    constexpr auto CAR_LIST = "cars/embed\\?";
    service.inject(CAR_LIST, Fault::trickle());
    launch();
    ASSERT_TRUE(stepUntil([&] { return service.count(CAR_LIST) > 0; }));
    // The clock is read as soon as the request is counted, so the time measured below is the
    // request's own and leaves out what the launch took before it.
    const Seconds asked = timers().now();
    // Looks the text up on every call, so that the wait below follows texts that load in the
    // meantime.
    const auto failure = [] { return text("mob_alertsAndOverlays", "tryAgainLater"); };
    ASSERT_TRUE(stepUntil([&] { return alertTexts().contains(failure()); }, 30s));
    EXPECT_NEAR((timers().now() - asked).count(), HttpClient::REQUEST_DEADLINE.count(), 1);
    EXPECT_THAT(alertTexts(), ElementsAre(failure())) << "no loading box is left behind";
}

TEST_F(HomeScreen, LeavesNoLoadingBehindWhicheverRequestFails) {
    for (const char* request : {"manufacturers", "cars/embed\\?", "recent", "regions/langs", "translations/"}) {
        SCOPED_TRACE(request);
        service.inject(request, Fault::answer(500, "broken"));
        start();
        EXPECT_THAT(alertTexts(), ElementsAre("broken"));
        kill();
        service.heal();
        // Both cache folders go before the next round. An answer kept from this one could
        // otherwise stand in for the request that is meant to fail.
        for (const char* folder : {"cache/httpCache", "storage/httpCache"})
            QDir(temporaryPath(folder)).removeRecursively();
    }
}

TEST_F(HomeScreen, LeavesTheCellsOfBrokenPicturesBlank) {
    // A picture whose chunked answer broke off can come as a whole one.
    for (const Fault& fault : {Fault::garbage(), Fault::truncated()}) {
        service.inject("\\.(png|jpe?g)", fault);
        start();
        EXPECT_EQ(picturesShown(), 0);
        EXPECT_TRUE(withText("Coupe"));
        EXPECT_THAT(alertTexts(), IsEmpty());
        // A featured car without its picture must not glow either.
        EXPECT_EQ(shown<FeaturedCarItemRenderer>()->glow()->alpha(), 0);
        kill();
        service.heal();
    }
}

TEST_F(HomeScreen, RefusesOversizedPicturesWithoutTheirMemoryAndStillOpensTheCar) {
    // Four bytes for each pixel. The first factor is widened so that the product is computed in 64
    // bits: a side of 30000 would give 3,600,000,000, more than a 32-bit int holds.
    const qint64 onePicture = qint64{standin::OVERSIZED_SIDE} * standin::OVERSIZED_SIDE * 4;
    service.inject("\\.(png|jpe?g|gwk)( |\\?|$)", Fault::oversized());
    // Resetting the mark before the start limits the peak read at the end to this run.
    pictureMemory().resetHighWater();
    start();
    // Going on without the refusal would take more memory than a machine has.
    ASSERT_EQ(picturesShown(), 0);
    EXPECT_TRUE(withText("Coupe"));
    openCar(*this);
    // Tiles have to exist first, or the next check would pass on an empty screen.
    EXPECT_FALSE(findAll<CarTile>().empty());
    EXPECT_THAT(findAll<CarTile>([](const CarTile& tile) { return tile.texture() != nullptr; }), IsEmpty());
    EXPECT_THAT(alertTexts(), IsEmpty());
    // Shows that the car's pictures were asked for and refused, not merely left unrequested.
    EXPECT_GT(service.count("\\.gwk"), 0);
    EXPECT_LT(pictureMemory().highWater(), onePicture);
}

TEST_F(HomeScreen, AServiceOfAnotherVersionBlocksTheApplication) {
    // The dollar sign ends the pattern at the root of the service, so requests for paths below it
    // are answered as usual.
    service.inject("GET /api/v1/$", Fault::answer(200, R"({"version": "2.0.0"})"));
    start();
    const auto opened = counter(Notifications::DISPLAY_TUNING_SCREEN);
    // A tap on a car, the back key and the alert's own button are tried in turn, and none of them
    // may get past the alert.
    tapText("Coupe");
    pressBack();
    tapText("OK");
    advance(2s);
    EXPECT_TRUE(shown<CustomAlertView>() && withText("Please, update application!"));
    EXPECT_EQ(*opened, 0);
}

} // namespace
} // namespace gearwick::test
