/*
 * Plays through a signed-in user's garage: paging the list, opening, sliding, sharing, editing and
 * deleting saved tunings. The fixture seeds the service, signs in and stops at the resting list,
 * so each test begins there. From the list a test opens the details screen and from that the
 * editor, and a car view can be handed on between the two. Checks combine what is on screen with
 * the requests the service received, so needless or repeated loads show up. Where answers are held
 * back, the steps must not wait for the app to settle.
 */
#include "journeys/GarageJourney.h"
#include "model/cars/Car.h"
#include "model/tunings/Tuning.h"
#include "model/users/UsersProxy.h"
#include "platform/controls/List.h"
#include "view/WindowMediator.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/panels/TuningSuspensionControl.h"
#include "view/components/tunings/TuningItemRenderer.h"
#include "view/components/tunings/TuningsDetailsScreen.h"
#include "view/components/tunings/TuningsListScreen.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

#include <QJsonDocument>

namespace gearwick::test {

using testing::ElementsAre;

namespace {

// The escaped question mark limits this to requests with a query, which are the batches of the
// list. It serves both to count them and to hold them back.
constexpr auto PAGE_REQUEST = "GET .*/tunings\\?";
/// The layers of the car, as opposed to the thumbnails of its parts.
constexpr auto CAR_PICTURES = "GET /cars/.*/(frame\\d+_|[\\d_]+\\.gwk)";
// More than the 25 of one batch, so the list has to ask again, and the second batch is a short one
// of 5.
constexpr int SAVED_COUNT = 30;

QString nameOf(int number) {
    return QString("Tuning %1").arg(number);
}

/// Starts in the garage of a user who has saved SAVED_COUNT tunings, the last one first. Each is of a blue Coupe
/// unless `members` say otherwise for its number.
class Garage : public GarageJourney {
protected:
    // The tunings must be with the service before start(), so the work is done in the constructor,
    // where derived fixtures can pass their own members. QMap::value() gives an empty object for a
    // number that is not listed, which leaves that tuning as the default.
    explicit Garage(const QMap<int, QJsonObject>& members = {}) {
        for (int number = 1; number <= SAVED_COUNT; ++number)
            service.seedTuning(nameOf(number), members.value(number));
        start(Edition::Full);
        openLoginScreen(*this);
        signIn(*this);
        waitFor<TuningsListScreen>();
        waitForScreensToRest(*this);
    }

    [[nodiscard]] TuningsListScreen& list() const { return *shown<TuningsListScreen>(); }
    [[nodiscard]] TuningsDetailsScreen& details() const { return *shown<TuningsDetailsScreen>(); }

    // Lists the batches asked for since the start, oldest first, as skip and limit: "25+25" is the
    // request for tunings 26 to 50.
    [[nodiscard]] QStringList skips() const {
        QStringList skips;
        for (const auto& request : service.requests(PAGE_REQUEST))
            skips << request.query["skip"] + "+" + request.query["limit"];
        return skips;
    }

    /// Drags the list by one page, which it snaps to.
    void swipe(int pages, bool settles = true) {
        const auto& grid = *find<List<std::shared_ptr<Tuning>>>();
        const QPointF middle = centerOf(grid);
        for (int step = 0; step < std::abs(pages); ++step) {
            const double way = pages > 0 ? -1 : 1;
            // The finger covers two thirds of the list's width. For a positive count on a list 900
            // wide it goes from 300 right of the middle to 300 left of it, which moves one page
            // forward; a negative count swaps the ends.
            drag(middle - QPointF(way * grid.width() / 3, 0), middle + QPointF(way * grid.width() / 3, 0), 0.2s, 0.1s);
            // While an answer is held back, settling would wait for it, so such swipes let the
            // second pass without that.
            settles ? advance(1s) : advanceWithoutSettling(1s);
        }
    }

    [[nodiscard]] std::shared_ptr<TuningItemRenderer> tile(const QString& name) const {
        return find<TuningItemRenderer>([&](const TuningItemRenderer& cell) {
            // A cell may have no tuning at the moment, hence the check on its data. Cells outside
            // the screen do not count, so a tuning on another page has to be swiped to before it
            // can be opened.
            return cell.data() && cell.data()->name == name && isOnScreen(cell);
        });
    }

    void open(const QString& name) {
        waitUntil([&] { return tile(name) != nullptr; }, "the tile of " + name);
        tap(*tile(name));
        waitFor<TuningsDetailsScreen>();
        waitForCar();
    }

    void waitForCar() {
        waitUntil(
            [&] {
                // The screen is checked first because details() needs it to be there. A loaded car
                // is not enough: the button must take touches and the slide must be over before
                // the next tap.
                return shown<TuningsDetailsScreen>() && details().carLoaded() && isAvailable("tuningButton") &&
                       !WindowMediator::current().inTransition();
            },
            "the car");
        advance(1s);
    }

    [[nodiscard]] bool showsTuning(const QString& name, const QString& carName = "Alder Coupe") {
        return details().selectedTunning()->name == name && withText(name) && withText("Gearwick of " + carName);
    }
};

/// The newest tuning is of a Hatch, the others of the Coupe.
class GarageOfTwoCars : public Garage {
protected:
    // The highest number is seeded last and so comes first in the list, which puts the Hatch right
    // before the Coupe of number 29.
    GarageOfTwoCars() : Garage({{SAVED_COUNT, {{"car", tiny::HATCH}}}}) {}
};

/// The newest tuning wears the pack that brings its own wheels.
class GarageWithAPack : public Garage {
protected:
    GarageWithAPack()
        : Garage({{SAVED_COUNT,
                   {{StandIn::ADDED_COMPONENTS,
                     QJsonArray{QJsonObject{{"component", QString(tiny::COUPE) + ".packs.rally"},
                                            {"material", "glossy"},
                                            {"color", QJsonValue()}}}}}}}) {}
};

} // namespace

TEST_F(Garage, PagesThroughInBatchesWithoutAskingTwice) {
    EXPECT_THAT(skips(), ElementsAre("0+25"));
    EXPECT_EQ(list().loadedTuningsCount(), 25);
    EXPECT_EQ(colorAt(centerOf(*tile(nameOf(30)))), Rgb(tiny::FACTORY_BLUE));
    EXPECT_TRUE(tile(nameOf(30)));
    EXPECT_FALSE(withText(text("mob_garage", "yourGarageIsEmpty")));

    // The next batch is held back, and arriving on the last page again asks for nothing more.
    service.inject(PAGE_REQUEST, Fault::stall());
    // Four swipes reach the last page, index 4, and trigger the second request. Leaving that page
    // and coming back while the answer is held must not send it again.
    swipe(4, false);
    EXPECT_EQ(list().pageReached(), 4);
    swipe(-1, false);
    swipe(1, false);
    EXPECT_THAT(skips(), ElementsAre("0+25", "25+25"));
    service.heal();
    advance(1s);
    EXPECT_EQ(list().loadedTuningsCount(), 30);
    EXPECT_EQ(list().pagesCount(), 5);

    // Only an empty answer ends the loading.
    swipe(-1);
    swipe(1);
    // The second batch brought only 5 of 25, yet the list asks once more from 30. That answer is
    // empty, and from then on the last page asks for nothing, so the count stays at 3.
    EXPECT_THAT(skips(), ElementsAre("0+25", "25+25", "30+25"));
    swipe(-1);
    swipe(1);
    EXPECT_EQ(skips().size(), 3);
    EXPECT_TRUE(tile(nameOf(1)));
    EXPECT_FALSE(withText(text("mob_garage", "yourGarageIsEmpty")));
}

TEST_F(Garage, ShowsSlidesAndSharesATuning) {
    open(nameOf(30));
    EXPECT_TRUE(showsTuning(nameOf(30)));
    EXPECT_EQ(carColor(*this, tiny::BARE_BODY), Rgb(tiny::FACTORY_BLUE));
    // The newest tuning has none before it, so the arrow back is dimmed until the slide to number
    // 29.
    EXPECT_LT(named("previousTuning")->alpha(), 1);

    tapNamed("nextTuning");
    waitForCar();
    EXPECT_TRUE(showsTuning(nameOf(29)));
    EXPECT_EQ(named("previousTuning")->alpha(), 1);
    EXPECT_EQ(findAll<CarView>().size(), 1U);

    tapNamed("shareButton");
    tapNamed("faceBookButton");
    consentInBrowser(*this);
    waitFor<TuningSharingPopUp>();
    fillIn(*this, "promptInput", "Look");
    tapNamed("confirmButton");
    waitUntil([&] { return !service.posts().empty(); }, "the post");
    EXPECT_EQ(service.posts()[0].message, "Look");
    EXPECT_TRUE(shown<TuningsDetailsScreen>());
}

TEST_F(Garage, EditsASavedTuningWithItsPicturesAndSavesOverIt) {
    open(nameOf(30));
    const auto carView = details().carView();
    const int picturesBefore = service.count(CAR_PICTURES);

    tapNamed("tuningButton");
    waitForEditor(*this);
    // The editor takes over the very car view of the details screen. An unchanged count of picture
    // requests confirms that nothing was loaded a second time.
    EXPECT_EQ(editor(*this).carView(), carView);
    EXPECT_EQ(service.count(CAR_PICTURES), picturesBefore);
    EXPECT_EQ(carColor(*this, tiny::BARE_BODY), Rgb(tiny::FACTORY_BLUE));
    // The flag is static and so shared by all these loaders. It must be true again once the car
    // view has changed hands.
    EXPECT_TRUE(ImageLoaderWithStates::disposeWhenRemovedFromStage);

    pickColor(*this, "red");
    tapNamed("saveTunning");
    waitFor<TunningNameInputPopUp>();
    EXPECT_EQ(find<TunningNameInputPopUp>()->tuningName(), nameOf(30));
    nameTuning("Repainted");
    waitForAlert(text("mob_alertsAndOverlays", "saved"));

    const QJsonArray tunings = service.tunings();
    ASSERT_EQ(tunings.size(), SAVED_COUNT);
    EXPECT_EQ(tunings.last()["name"], "Repainted");
    EXPECT_TRUE(QJsonDocument(tunings.last().toObject()).toJson().contains("\"ff0000\""));
    // Exactly one PUT to the tuning's own address and no POST: the saved tuning is replaced and no
    // copy is made, which is also why the total is still 30.
    EXPECT_EQ(service.count("PUT .*/tunings/" + tunings.last()["_id"].toString()), 1);
    EXPECT_EQ(service.count("POST .*/tunings$"), 0);

    // Back lands in the refreshed list, past the details screen.
    rest(*this);
    pressBack();
    waitFor<TuningsListScreen>();
    waitForScreensToRest(*this);
    EXPECT_EQ(WindowMediator::current().stackSize(), 2);
    EXPECT_TRUE(tile("Repainted"));
}

TEST_F(Garage, DeletesATuningAndListsTheRestAgain) {
    open(nameOf(29));
    tapNamed("delete");
    tapText(text("mob_alertsAndOverlays", "no"));
    advance(1s);
    EXPECT_EQ(service.tunings().size(), SAVED_COUNT);

    tapNamed("delete");
    tapText(text("mob_alertsAndOverlays", "yes"));
    waitFor<TuningsListScreen>();
    advance(2s);
    EXPECT_EQ(service.tunings().size(), SAVED_COUNT - 1);
    EXPECT_EQ(skips().last(), "0+25");
    EXPECT_FALSE(tile(nameOf(29)));
    EXPECT_TRUE(tile(nameOf(30)));
    EXPECT_TRUE(tile(nameOf(28)));
}

TEST_F(Garage, ARefreshUnderTheDetailsLeavesItsTuningAndStopsTheArrows) {
    // Number 1 is the oldest and lies in the second batch, so the list has to be at its last page
    // before the tile exists.
    swipe(4);
    advance(1s);
    open(nameOf(1));
    EXPECT_TRUE(showsTuning(nameOf(1)));

    // Saved elsewhere: the list starts again with the newest 25, and the oldest is not among them.
    facade().sendNotification(Notifications::TUNING_SAVED, std::make_shared<Tuning>());
    advance(2s);
    // The refreshed list holds numbers 30 to 6. Number 1 has no place in it, so the index is -1
    // and there is no neighbour for the arrows to go to.
    EXPECT_EQ(details().selectedIndex(), -1);
    tapNamed("previousTuning");
    tapNamed("nextTuning");
    advance(1s);
    EXPECT_TRUE(showsTuning(nameOf(1)));
    EXPECT_LT(named("previousTuning")->alpha(), 1);
    EXPECT_LT(named("nextTuning")->alpha(), 1);
}

TEST_F(GarageOfTwoCars, DropsTheCarOfATuningThatWasSlidAway) {
    QStringList carsBuilt;
    facade().observe(Notifications::CAR_TUNNING_LOADED, lifetime(),
                     [&](const std::shared_ptr<Car>& car) { carsBuilt << car->id; });
    open(nameOf(29));
    service.inject("GET .*/cars/hatch", Fault::stall());
    tap(*named("previousTuning"));
    // The Hatch's data is held back, so the tuning is already selected while its car view is still
    // empty.
    advanceUntilStalled(2);
    EXPECT_EQ(details().selectedTunning()->name, nameOf(30));
    EXPECT_FALSE(details().carView()->car);

    // The Hatch comes while the screen slides back to the Coupe's tuning. Waiting for the arrow to be still would
    // wait for the held answers too.
    ASSERT_FALSE(WindowMediator::current().inTransition());
    tap(*named("nextTuning"));
    service.heal();
    waitForCar();
    EXPECT_TRUE(showsTuning(nameOf(29)));
    EXPECT_EQ(details().carView()->car->id, tiny::COUPE);
    EXPECT_EQ(details().selectedTunning()->car->id, tiny::COUPE);
    EXPECT_EQ(carColor(*this, tiny::BARE_BODY), Rgb(tiny::FACTORY_BLUE));
    EXPECT_EQ(findAll<CarView>().size(), 1U);
    advance(2s);
    EXPECT_EQ(details().carView()->car->id, tiny::COUPE);
    // One Coupe for the first opening and one for the slide back. The two seconds before this give
    // a late Hatch the time to be built wrongly.
    EXPECT_EQ(carsBuilt.join(" "), QStringList({tiny::COUPE, tiny::COUPE}).join(" ")) << "the Hatch was built";
    EXPECT_TRUE(facade().retrieveProxy<UsersProxy>().bookkeeping().dicOfSizeObjects().empty())
        << "the Coupe was taken for a car left behind";

    ASSERT_TRUE(details().carLoaded());
    tap(*named("previousTuning"));
    EXPECT_FALSE(details().carLoaded()) << "the Coupe's pictures do not count for the Hatch";
    waitForCar();
    EXPECT_TRUE(showsTuning(nameOf(30), "Alder Hatch"));
    EXPECT_EQ(details().carView()->car->id, tiny::HATCH);
    EXPECT_TRUE(details().carLoaded());
}

TEST_F(GarageWithAPack, LendsTheCarWithItsSuspensionFree) {
    open(nameOf(SAVED_COUNT));
    tapNamed("tuningButton");
    waitForEditor(*this);
    EXPECT_TRUE(editor(*this).suspensionControl().touchable());

    // Fitting the pack anew takes the suspension away, as on any car.
    pickPart(*this, "packs", "Street");
    pickPart(*this, "packs", "Rally");
    EXPECT_FALSE(editor(*this).suspensionControl().touchable());
}

} // namespace gearwick::test
