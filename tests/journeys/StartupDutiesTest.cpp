/*
 * Plays app starts that have something left over from an earlier run: a sign-in to renew, or a
 * tuning to reopen. Both fixtures go through that earlier run in their constructor and kill the
 * app, so a test body begins with the app closed. Faults are put into the service before the
 * request they concern goes out, since that traffic starts by itself during startup. The results
 * are read from the screen texts and alerts on one side and from the service's request counts on
 * the other.
 */
#include "journeys/HomeJourney.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/cars/CarsProxy.h"
#include "model/tunings/Tuning.h"
#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/http/HttpSession.h"
#include "support/AppSignInSteps.h"
#include "view/DisplayNotifications.h"
#include "view/components/brands/BrandsScreen.h"

#include <QDir>

namespace gearwick::test {
namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto SIGN_IN = "POST .*/accounts/signin";
constexpr auto BRANDS = "GET .*/cars/\\?";

/// Begins after a run in which the user signed in, with the sign-in kept in the system's keychain.
class Renewal : public HomeJourney {
protected:
    Renewal() {
        useSystemKeychain();
        kill();
        start(Edition::Full);
        signInThroughGate(*this);
        kill();
        // The first run's requests are dropped here, so a count of 1 in a test means one request
        // since the test's own start.
        service.forgetRequests();
    }

    [[nodiscard]] static UsersProxy& users() { return facade().retrieveProxy<UsersProxy>(); }
};

TEST_F(Renewal, ComesBeforeTheCatalogueAndLastsUntilLogout) {
    start(Edition::Full);
    EXPECT_TRUE(keychain->secret.isEmpty()) << "the sign-in came from the system's keychain";
    EXPECT_EQ(service.requests().at(0).method, "POST");
    EXPECT_TRUE(withText("Coupe"));
    // Activating the app after a renewal that succeeded must not send another one, so the count
    // below stays at 1.
    runtime().dispatchEvent(Runtime::ACTIVATE);
    advance(0.1s);
    EXPECT_EQ(service.count(SIGN_IN), 1);

    tapNamed("logout");
    advance(0.5s);
    EXPECT_THAT(alertTexts(), ElementsAre("You have logged out."));
    EXPECT_FALSE(users().currentUser() || named("logout"));
}

TEST_F(Renewal, IsRepeatedWhenTheServiceComesBackWithoutASecondCatalogue) {
    service.stop();
    start(Edition::Full);
    EXPECT_TRUE(withText("Coupe") && named("logout"));
    EXPECT_THAT(alertTexts(), IsEmpty());

    service.start();
    advance(4s);
    EXPECT_EQ(service.count(SIGN_IN), 1);
    EXPECT_EQ(service.count(BRANDS), 0);
    // Clearing the log gives the next four seconds a check of their own: any request at all, not
    // just a sign-in, would show that polling goes on.
    service.forgetRequests();
    advance(4s);
    EXPECT_EQ(service.count(), 0) << "the monitor has stopped";
}

TEST_F(Renewal, ARefusalSignsOutAndAsksForALoginOnce) {
    service.inject(SIGN_IN, Fault::answer(400));
    launch(Edition::Full);
    // The counter has to be in place before the refusal arrives, or the first request for the
    // login screen would be missed and the total of 1 would prove nothing.
    const auto logins = counter(DISPLAY_LOGIN_SCREEN);
    ASSERT_TRUE(stepUntil([&] { return shown<BrandsScreen>() != nullptr; }));
    // Coming back from the background starts a second renewal, which is refused as well.
    runtime().dispatchEvent(Runtime::ACTIVATE);
    advance(2s);
    EXPECT_EQ(*logins, 1);
    EXPECT_FALSE(users().currentUser() || shown<BrandsScreen>());

    pressBack();
    advance(0.5s);
    EXPECT_TRUE(withText("Coupe")) << "the catalogue has loaded beneath the login screen";
    EXPECT_FALSE(named("logout"));
}

/// Begins after a run that ended in the background, with the Hatch before the green background.
class PendingTuning : public HomeJourney {
protected:
    PendingTuning() {
        start();
        Car hatch;
        // The id is enough to ask for the car; the full record is then taken from loadedCar(), so
        // settle() has to come first.
        hatch.id = tiny::HATCH;
        auto& cars = facade().retrieveProxy<CarsProxy>();
        cars.loadCar(hatch);
        settle();
        cars.loadedCar()->selectedBackground = std::make_shared<CarBackground>();
        cars.loadedCar()->selectedBackground->id = "green";
        TuningsProxy::savePendingTuning({.car = cars.loadedCar()});
        kill();
        // Without its HTTP cache the next run has to ask the service again, which is where the
        // tests place their faults.
        QDir(temporaryPath("cache/httpCache")).removeRecursively();
    }

    void launchAndWatch() {
        launch();
        // Observing begins before the test advances time, so the restored car is not missed.
        // Nothing resets `restored` between launches; the test that launches repeatedly relies on
        // it staying null.
        facade().observe(DISPLAY_TUNING_SCREEN, lifetime(),
                         [this](const DisplayTuningScreen& request) { restored = request.loadedCar; });
    }

    std::shared_ptr<Car> restored;
};

TEST_F(PendingTuning, IsRestoredOnceWithItsBackground) {
    launchAndWatch();
    waitUntil([&] { return restored != nullptr; }, "the pending tuning");
    EXPECT_EQ(restored->id, tiny::HATCH);
    ASSERT_TRUE(restored->selectedBackground);
    EXPECT_EQ(restored->selectedBackground->id, "green");
    EXPECT_FALSE(TuningsProxy::hasPendingTuning());
}

TEST_F(PendingTuning, KeepsTheLoadingBoxUpUntilItsCarHasCome) {
    service.inject("cars/hatch", Fault::stall());
    launchAndWatch();
    advanceUntilStalled(2);
    advanceWithoutSettling(1s);
    ASSERT_TRUE(withText("Coupe")) << "the catalogue and the translation are in";
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "loading")));

    service.heal();
    waitUntil([&] { return restored != nullptr; }, "the pending tuning");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(PendingTuning, KeepsTheLoadingBoxUpWhenTheTranslationComesAfterTheBackgrounds) {
    // The translation, from the cache, is announced once the service's version has come.
    service.inject("^GET /api/v1/$", Fault::stall());
    launchAndWatch();
    advanceUntilStalled(1);
    // When the open requests equal the stalled ones, the rest has been answered, which puts the
    // backgrounds ahead of the translation.
    ASSERT_TRUE(pumpUntil([&] { return runtime().http().openRequestCount() == service.stalledCount(); }))
        << "all but the version have come";
    service.heal();
    ASSERT_TRUE(pumpUntil([&] { return runtime().http().openRequestCount() == 0; }));
    // This stall must be set before time advances and the car is requested, otherwise the box
    // could close before it is checked.
    service.inject("cars/hatch", Fault::stall());
    advanceUntilStalled(1);
    advanceWithoutSettling(1s);
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "loading")));

    service.heal();
    waitUntil([&] { return restored != nullptr; }, "the pending tuning");
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(PendingTuning, OutlastsFailedRequestsButNotACarThatIsGone) {
    // The 404 row has to stay last: it drops the pending tuning, so a row after it would have
    // nothing to restore. The $ limits a fault to the car's own request and spares longer paths.
    const struct {
        const char* request;
        int status;
        bool kept;
    } cases[] = {{"backgrounds", 500, true},
                 {"manufacturers", 500, true},
                 {"cars/hatch$", 500, true},
                 {"cars/hatch$", 404, false}};
    for (const auto& [request, status, kept] : cases) {
        SCOPED_TRACE(request);
        service.inject(request, Fault::answer(status, "broken"));
        launchAndWatch();
        advance(2s);
        EXPECT_FALSE(restored);
        EXPECT_EQ(TuningsProxy::hasPendingTuning(), kept);
        EXPECT_THAT(alertTexts(), ElementsAre("broken"));
        EXPECT_TRUE(withText("Coupe"));
        kill();
        service.heal();
        QDir(temporaryPath("cache/httpCache")).removeRecursively();
    }
}

TEST_F(PendingTuning, GivesWayToACarThatTheUserPicksFirst) {
    launchAndWatch();
    // The tap comes before time is advanced for the pending Hatch, so the user's choice is already
    // made when the restoring would take place.
    tapText("Coupe");
    advance(2s);
    EXPECT_FALSE(restored);
    EXPECT_EQ(facade().retrieveProxy<CarsProxy>().loadedCar()->id, tiny::COUPE);
}

} // namespace
} // namespace gearwick::test
