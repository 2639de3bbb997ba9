#include "model/tunings/TuningsProxy.h"

#include "../StandInModel.h"
#include "model/cars/CarBackground.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartDisk.h"
#include "model/parts/PartMaterial.h"
#include "model/tunings/Tuning.h"
#include "model/tunings/TuningJson.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;

// These are patterns for the service's request lines, made of method and path. A PUT outside /api/
// is a picture upload, and the end anchor in ADD leaves out longer paths below tunings.
constexpr auto UPLOAD = "PUT (?!/api/)";
constexpr auto UPLOAD_URLS = "snapshots-upload-urls";
constexpr auto ADD = "POST .*/tunings$";

// A single-coloured picture lets a test recognise by one pixel which input ended up in which file.
QImage flat(QColor color, QSize size = {100, 40}) {
    QImage picture(size, PICTURE_FORMAT);
    picture.fill(color);
    return picture;
}

class TuningsProxyTest : public StandInModel {
protected:
    TuningsProxyTest() {
        proxy<UsersProxy>().login(StandIn::USERNAME, StandIn::PASSWORD);
        // Takes the notifications of the login, so that a test sees only those it causes itself.
        outcome();
    }

    static TuningsProxy& tunings() { return proxy<TuningsProxy>(); }

    // Saves the shared tuning with two red snapshots and a green picture, and returns the
    // notifications. The tuning's id and the service's list show the effect afterwards.
    QStringList save(bool byReplacing = false) {
        tunings().addTuning(tuning, {flat(Qt::red), flat(Qt::red)}, flat(Qt::green), {}, byReplacing);
        return outcome();
    }

    // A user must be logged in, because currentUser() is dereferenced. The constructor takes care
    // of that.
    Notifications::TuningsLoaded listFrom(int startIndex) {
        tunings().loadTunings(startIndex, *proxy<UsersProxy>().currentUser());
        EXPECT_THAT(outcome(), ElementsAre("TuningsLoaded"));
        return model->lastBody(Notifications::TUNINGS_LOADED);
    }

    // The folder must exist in the slot. For an unknown name the search ends one past the last
    // part, which is not a valid index.
    [[nodiscard]] std::shared_ptr<Part> part(const QString& slot, const QString& folder) const {
        const auto& parts = car->getPossiblePartSlot(slot)->possibleParts;
        return parts.at(std::ranges::find(parts, folder, &Part::folder) - parts.begin());
    }

    /// Black and lowered, with 19-inch wheels, two vinyls, the lights on and tinted windows.
    void restyle() const {
        // Black has the value 0, which must not be mistaken for having no colour. The slots share
        // the one colour object of the body.
        car->bodyPartColor->value = 0;
        for (const auto& [layer, slot] : car->possiblePartSlots())
            slot->selectedColor = car->bodyPartColor;
        car->suspension = 9;

        // The chosen part is the 17-inch wheel, which carries the size 19. Saving has to turn this
        // into the id of the 19-inch wheel.
        const auto wheel = std::static_pointer_cast<PartDisk>(part("disks", "star17"));
        wheel->selectedDiskSize = 19;
        car->getPossiblePartSlot("disks")->selectedPart = wheel;

        const PartSlot::Parts vinyls{part("aerography", "flame"), part("aerography", "stripe")};
        // One vinyl has a colour and the other has none, so that both cases pass through the saved
        // form.
        vinyls[0]->color = PartColor::withValue(0x00FF00);
        vinyls[1]->color = PartColor::noColor();
        car->getPossiblePartSlot("aerography")->selectedParts = vinyls;

        const auto lamps = part("front_lights", "default");
        lamps->setSelectedState(lamps->getState("lights"));
        part("windows", "default")->setBrightness(0.4);
    }

    const std::shared_ptr<Car> car = loadCar();
    const std::shared_ptr<Tuning> tuning = std::make_shared<Tuning>(Tuning{.name = "Mine", .car = car});
};

TEST_F(TuningsProxyTest, ASelectionSurvivesSavingAndLoading) {
    restyle();
    ASSERT_THAT(save(), ElementsAre("TuningSaved"));
    const QJsonValue sent = service.tunings().at(0);
    EXPECT_EQ(tuning->id, sent["_id"].toString());
    // The service gets the suspension with its sign reversed, so 9 is sent as -9 and read back as
    // 9.
    EXPECT_EQ(sent["suspension"], -9);
    EXPECT_TRUE(sent["background"].isNull());
    std::map<QString, QJsonValue> colors;
    for (const QJsonValue entry : sent["components"].toArray())
        colors[entry["component"].toString()] = entry["color"];
    // Colours travel as hexadecimal text without leading zeros: 0 becomes "0" and 0x00FF00 becomes
    // "ff00". No colour is sent as null.
    EXPECT_EQ(colors.at(tiny::partId("disks", "star19")), "0");
    EXPECT_EQ(colors.at(tiny::partId("aerography", "flame")), "ff00");
    EXPECT_TRUE(colors.at(tiny::partId("aerography", "stripe")).isNull());

    proxy<CarsProxy>().loadCarForTunning(tuning, {});
    ASSERT_THAT(outcome(), ElementsAre("CarTunningLoaded"));
    // The car is looked up through the tuning at each call, because loading puts a new one there.
    const auto slot = [this](const QString& name) { return tuning->car->getPossiblePartSlot(name); };
    // If the tuning still held the restyled car, the checks below would pass without anything
    // having been loaded.
    ASSERT_NE(tuning->car, car);
    EXPECT_EQ(tuning->car->suspension, 9);
    EXPECT_EQ(tuning->car->bodyPartColor->value, 0U);
    EXPECT_EQ(static_cast<PartDisk&>(*slot("disks")->selectedPart).selectedDiskSize, 19);
    EXPECT_EQ(slot("aerography")->selectedParts->at(0)->color->value, 0x00FF00U);
    EXPECT_EQ(slot("aerography")->selectedParts->at(1)->folder, "stripe");
    EXPECT_EQ(slot("front_lights")->selectedPart->selectedState()->nameOfState, "lights");
    EXPECT_EQ(slot("windows")->selectedPart->brightness(), 0.4);
}

TEST_F(TuningsProxyTest, EveryPictureIsUploadedInItsFormatBeforeTheSave) {
    tuning->bitmapData = flat(Qt::black);
    tunings().addTuning(tuning, {flat(Qt::red)}, flat(Qt::green), flat(Qt::white), false, flat(Qt::blue, {1920, 1080}));
    EXPECT_THAT(outcome(), ElementsAre("TuningSaved"));
    EXPECT_TRUE(tuning->bitmapData.isNull());
    EXPECT_EQ(service.requests(UPLOAD_URLS).at(0).query["forFullHd"], "true");
    // The red snapshot is uploaded in two sizes, and the green, the white and the full HD picture
    // once each, which makes five.
    EXPECT_EQ(service.count(UPLOAD), 5);
    // The last request is the POST that saves the tuning, so no upload comes after it.
    EXPECT_EQ(service.requests().back().method, "POST");

    // Reads the copy of an uploaded picture that is left in the cache folder, named by an index
    // and a height.
    const auto copy = [this](const QString& name) {
        return decodePicture(files().read(temporaryPath("cache/superImage_iii" + name)).value());
    };
    EXPECT_EQ(copy("0_373.png").size(), QSize(1004, 373));
    EXPECT_EQ(copy("0_190.png").size(), QSize(475, 190));
    EXPECT_EQ(copy("500_373.png").pixelColor(502, 100), Qt::green);
    EXPECT_EQ(copy("600_373.png").pixelColor(502, 100), Qt::white);
    const QImage fullHd = copy("901_1080.jpeg");
    EXPECT_EQ(fullHd.size(), QSize(1920, 1080));
    // The red snapshot lies on the blue background from (458, 414) on, and 458 is (1920 - 1004) /
    // 2, which centres it across the width. The probes stay 4 pixels off the corner and use wide
    // limits, because JPEG blurs edges and shifts colours.
    EXPECT_GT(fullHd.pixelColor(458 + 4, 414 + 4).red(), 200);
    EXPECT_LT(fullHd.pixelColor(458 - 4, 414 - 4).red(), 50);
}

TEST_F(TuningsProxyTest, ASecondSaveCanReplaceTheFirst) {
    save();
    EXPECT_EQ(service.requests(UPLOAD_URLS).at(0).query["forCustom"], "false");
    tuning->name = "Renamed";
    EXPECT_THAT(save(true), ElementsAre("TuningSaved"));
    // The first save had stored one tuning, so a count of 1 with the new name means replaced and
    // not added.
    ASSERT_EQ(service.tunings().size(), 1);
    EXPECT_EQ(service.tunings().at(0)["name"], "Renamed");
}

TEST_F(TuningsProxyTest, AFailureAtAnyStepEndsTheSaveOnce) {
    // A step fails by its status, by an unreadable body or by readable JSON that lacks the
    // expected fields.
    const std::pair<const char*, Fault> cases[] = {
        {UPLOAD_URLS, Fault::fail()},
        {UPLOAD_URLS, Fault::garbage()},
        {UPLOAD_URLS, Fault::answer(200, "{}")},
        {UPLOAD, Fault::answer(403)},
        {ADD, Fault::fail()},
        {ADD, Fault::garbage()},
        {ADD, Fault::answer(200, "{}")},
    };
    for (const auto& [step, fault] : cases) {
        service.inject(step, fault);
        // One notification is expected for each attempt, and healing afterwards keeps one fault
        // from reaching the next case.
        EXPECT_THAT(save(), ElementsAre("TuningNotSaved")) << step;
        service.heal();
    }
    // One failing upload among several is enough to end the save, and the others must not add a
    // second notification.
    service.injectOnce(UPLOAD, Fault::fail(), 3);
    EXPECT_THAT(save(), ElementsAre("TuningNotSaved"));
    EXPECT_EQ(model->lastBody(Notifications::TUNING_NOT_SAVED), tuning);
    // After eight failed attempts the tuning has no id and the service has stored nothing, so it
    // can still be saved as new.
    EXPECT_TRUE(tuning->id.isEmpty() && service.tunings().isEmpty());
}

TEST_F(TuningsProxyTest, WithoutUploadUrlsTheSaveGoesStraightOn) {
    // The snapshot entry is an empty object without a URL, so there is nothing to upload. The
    // token still has to reach the save request.
    service.inject(UPLOAD_URLS, Fault::answer(200, R"({"token":"t","snapshots":[{}],"additionalSnapshots":{}})"));
    service.inject(ADD, Fault::answer(201, R"({"_id":"new"})"));
    EXPECT_THAT(save(), ElementsAre("TuningSaved"));
    EXPECT_EQ(service.count(UPLOAD), 0);
    EXPECT_TRUE(service.requests(ADD).at(0).body.contains(R"("token":"t")"));
}

TEST_F(TuningsProxyTest, TheListEndsOnlyWithAnEmptyPage) {
    for (int index = 0; index < 26; ++index)
        service.seedTuning(QString::number(index));
    EXPECT_EQ(listFrom(0).tunnings.size(), 25U);
    // A page holds 25 tunings, so the 26th stands alone at index 25. It is the one seeded first,
    // as the list runs from the newest to the oldest.
    const auto [rest, lastPage] = listFrom(25);
    ASSERT_EQ(rest.size(), 1U);
    // A short page is not yet the last one. After the deletion below, index 25 gives an empty
    // page, and that ends the list.
    EXPECT_FALSE(lastPage);
    EXPECT_EQ(rest[0]->name, "0");
    EXPECT_TRUE(rest[0]->imageURL.startsWith("http://127."));

    tunings().deleteTuning(*rest[0]);
    EXPECT_THAT(outcome(), ElementsAre("TuningDeleted"));
    EXPECT_TRUE(listFrom(25).lastPage);
}

TEST_F(TuningsProxyTest, AnUnreadableAnswerIsNeitherAListNorADeletion) {
    // The pattern covers listing as well as deleting, so both calls get an answer that cannot be
    // read and report their own failure.
    service.inject("/tunings", Fault::garbage());
    tunings().loadTunings(0, {});
    EXPECT_THAT(outcome(), ElementsAre("TunningsLoadingFailed"));
    tunings().deleteTuning({.id = "any"});
    EXPECT_THAT(outcome(), ElementsAre("TuningDeletionFailed"));
}

TEST_F(TuningsProxyTest, ThePendingTuningOutlastsTheRunButNotDamage) {
    restyle();
    car->selectedBackground = std::make_shared<CarBackground>();
    car->selectedBackground->id = "red";
    TuningsProxy::savePendingTuning(*tuning);
    // Starting the model anew drops what it held in memory, so the pending tuning has to come from
    // the file.
    startModel(service.settings());
    EXPECT_EQ(TuningsProxy::getPendingTuningJSON(),
              (QJsonObject{{"car", tiny::COUPE}, {"background", "red"}, {"components", TuningJson::components(*car)}}));

    const QString file = temporaryPath("cache/pendingTuning.json");
    // Without its last byte the JSON is unterminated. The file still counts as a pending tuning,
    // but it yields no content until it is deleted.
    ASSERT_TRUE(files().write(file, files().read(file).value().chopped(1)));
    EXPECT_TRUE(TuningsProxy::hasPendingTuning());
    EXPECT_FALSE(TuningsProxy::getPendingTuningJSON());
    TuningsProxy::deletePendingTuning();
    EXPECT_FALSE(TuningsProxy::hasPendingTuning());
}

} // namespace
} // namespace gearwick::test
