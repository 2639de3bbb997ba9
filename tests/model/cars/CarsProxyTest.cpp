#include "model/cars/CarsProxy.h"

#include "../StandInModel.h"
#include "model/cars/CarBackground.h"
#include "model/core/http/HttpRequestLoader.h"
#include "model/parts/PartColor.h"
#include "model/tunings/Tuning.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QJsonDocument>

namespace gearwick::test {
namespace {

using testing::ElementsAre;

// The $ ends the path as in a regular expression, which keeps the description apart from the
// components path that begins with the same text.
constexpr auto DESCRIPTION = "/cars/coupe$";
constexpr auto COMPONENTS = "/cars/coupe/components";

using CarsProxyTest = StandInModel;

TEST_F(CarsProxyTest, ALoadedCarComesFromTheCacheInsideTheCall) {
    const auto car = loadCar();
    EXPECT_EQ(proxy<CarsProxy>().loadedCar(), car);
    EXPECT_TRUE(proxy<CarsProxy>().hasCachedCar(*car));

    // With the service gone, the documents can come only from the cache that the first load
    // filled.
    service.stop();
    requestCar(tiny::COUPE);
    // Nothing runs the event loop after requestCar(), so CarLoaded must have been sent before that
    // call returned.
    EXPECT_THAT(model->takeNotifications(), ElementsAre("CarLoaded"));
    // Pointers are compared: the second load builds a new Car even though the documents are the
    // same.
    EXPECT_NE(proxy<CarsProxy>().loadedCar(), car);
}

TEST_F(CarsProxyTest, LoadingAnotherCarThinsOutTheLastOne) {
    // The picture is written after the coupe has loaded, so its removal can only be the work of
    // the van's load.
    const QString picture = temporaryPath("cache/" + loadCar()->path + "neon/tube/x.png");
    ASSERT_TRUE(files().write(picture, "picture"));
    loadCar(tiny::VAN);
    EXPECT_FALSE(files().exists(picture));
}

/// Nested deeper than any reader goes.
QByteArray tooDeep() {
    // The brackets balance, so the text is well-formed JSON and fails for its depth alone; Qt's
    // own reader stops at 1024 levels.
    constexpr int LEVELS = 5000;
    return R"({"components":)" + QByteArray(LEVELS, '[') + QByteArray(LEVELS, ']') + '}';
}

TEST_F(CarsProxyTest, ABadDocumentFailsTheLoadOnceWithOneMessageAndTheNextTryWorks) {
    // A chunked answer that breaks off, or whose chunk size is no number, can come as a whole one with the text before
    // the break, or none.
    for (const char* document : {DESCRIPTION, COMPONENTS, "/cars/coupe"}) {
        for (const Fault& fault : {Fault::fail(), Fault::garbage(), Fault::cutShort(), Fault::truncated(),
                                   Fault::answer(200, ""), Fault::portalPage(), Fault::answer(200, tooDeep())}) {
            service.inject(document, fault);
            requestCar(tiny::COUPE);
            EXPECT_THAT(outcome(), ElementsAre("CarLoadingFailed")) << document;
            // The exchange empties the list, so the next round counts its own messages and not the
            // sum.
            EXPECT_EQ(std::exchange(model->shownErrors, {}).size(), 1)
                << document << " " << fault.body.left(20).toStdString();
            service.heal();
            // A good load straight after the failure shows that the failed one left no state in
            // the way. It also fills the HTTP cache again.
            loadCar();
            // Without this the next request would be answered from the documents just cached and
            // would not meet its fault.
            files().remove(temporaryPath("cache/httpCache"));
        }
    }
}

TEST_F(CarsProxyTest, ADocumentThatCannotBeUsedFailsTheLoadWithAMessage) {
    // Starting from the served description leaves the layer number as the one thing wrong with the
    // third answer.
    QJsonObject description = QJsonDocument::fromJson(service.fetch("/api/v1/cars/coupe")).object();
    ASSERT_FALSE(description["components"].toArray().isEmpty());
    QJsonArray settings = description["settings"].toArray();
    QJsonObject setting = settings.first().toObject();
    // Still a valid JSON number, but far above 2147483647, the largest 32-bit int.
    setting["layerNumber"] = 1e12;
    // Qt's JSON values are copies, so the change has to be put back at each level: setting into
    // settings, settings into description.
    settings.replace(0, setting);
    description["settings"] = settings;
    const std::pair<const char*, QByteArray> answers[] = {
        {COMPONENTS, R"({"not":"a list"})"},
        {COMPONENTS, R"([{"type":"body"}])"},
        {DESCRIPTION, QJsonDocument(description).toJson()},
    };
    for (const auto& [document, answer] : answers) {
        service.inject(document, Fault::answer(200, answer));
        requestCar(tiny::COUPE);
        EXPECT_THAT(outcome(), ElementsAre("CarLoadingFailed")) << answer.left(40).toStdString();
        EXPECT_THAT(std::exchange(model->shownErrors, {}), ElementsAre(HttpRequestLoader::transportFailureText()));
        EXPECT_FALSE(proxy<CarsProxy>().loadedCar());
        service.heal();
        files().remove(temporaryPath("cache/httpCache"));
    }
}

TEST_F(CarsProxyTest, ACarWithoutAFactorySelectionIsRefusedForEachCachedDocument) {
    loadCar();
    // Replaces the cached description with valid JSON that selects nothing, while the components
    // cached by loadCar() stay as they were.
    client().httpCache().store(HttpClient::urlForPath("cars/coupe"), R"({"components":[]})");
    // An unrelated request left open on purpose: the refused load has to cancel it, and its
    // handler fails the test if it runs.
    client().getPath("cars", {}, {lifetime(), [](const HttpResult&) { FAIL() << "It should be cancelled"; }});
    requestCar(tiny::COUPE);
    // Both documents come from the cache and the refusal is reported for each, so one request
    // gives two notifications.
    EXPECT_THAT(outcome(), ElementsAre("CarLoadingFailed", "CarLoadingFailed"));
}

TEST_F(CarsProxyTest, ANewLoadSupersedesTheOneUnderWay) {
    service.inject(COMPONENTS, Fault::stall());
    requestCar(tiny::COUPE);
    // Waits until the coupe's components are really held at the service, so the van's load begins
    // in the middle of the first one.
    ASSERT_TRUE(pumpUntil([this] { return service.stalledCount() == 1; }));
    requestCar(tiny::VAN);
    service.heal();
    EXPECT_THAT(outcome(), ElementsAre("CarLoaded"));
    EXPECT_EQ(proxy<CarsProxy>().loadedCar()->id, tiny::VAN);
}

TEST_F(CarsProxyTest, ASavedTuningGetsItsCarAndACopyOfItsBackground) {
    proxy<UsersProxy>().login(StandIn::USERNAME, StandIn::PASSWORD);
    // Takes the notifications of the login away, so that the next outcome() holds those of the
    // tuning alone.
    outcome();
    const auto green = std::make_shared<CarBackground>();
    green->id = "green";
    const auto tuning = std::make_shared<Tuning>(Tuning{service.seedTuning("Blue", {{"background", "green"}})});
    // The wanted background is second in the list, so taking the first one instead of matching the
    // id would be noticed.
    proxy<CarsProxy>().loadCarForTunning(tuning, {std::make_shared<CarBackground>(), green});
    ASSERT_THAT(outcome(), ElementsAre("CarTunningLoaded"));

    EXPECT_EQ(tuning->car, model->lastBody(Notifications::CAR_TUNNING_LOADED));
    EXPECT_EQ(tuning->car->bodyPartColor->value, tiny::FACTORY_BLUE);
    ASSERT_TRUE(tuning->car->selectedBackground);
    EXPECT_EQ(tuning->car->selectedBackground->id, "green");
    // The flag is cleared on the car's background but still set on the caller's, which proves that
    // the car got a copy.
    EXPECT_FALSE(tuning->car->selectedBackground->showThumbnailUrl);
    EXPECT_TRUE(green->showThumbnailUrl);
}

TEST_F(CarsProxyTest, ATuningThatCannotBeOpenedLeavesNothingForTheNextLoad) {
    proxy<CarsProxy>().loadCarForTunning(std::make_shared<Tuning>(Tuning{"unknown"}), {});
    EXPECT_THAT(outcome(), ElementsAre("CarTunningLoadingFailed"));
    // Without a tuning the pending object has to describe the car. The three fail differently:
    // nothing in it, an unknown car id, and components that are a number.
    for (const QJsonObject& pending : {QJsonObject(), QJsonObject{{"car", QJsonObject{{"id", "unknown"}}}},
                                       QJsonObject{{"car", tiny::COUPE}, {"components", 7}}}) {
        proxy<CarsProxy>().loadCarForTunning(nullptr, {}, pending);
        EXPECT_THAT(outcome(), ElementsAre("CarTunningLoadingFailed"));
    }
    // Red is the colour of a plain load and blue that of the seeded tuning, so red shows that no
    // failed attempt was carried over.
    EXPECT_EQ(loadCar()->bodyPartColor->value, tiny::FACTORY_RED);
}

} // namespace
} // namespace gearwick::test
