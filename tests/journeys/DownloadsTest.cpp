#include "journeys/GarageJourney.h"
#include "model/cars/Car.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartSlot.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/downloads/DownloadsDefCarSlotView.h"
#include "view/components/downloads/DownloadsPartSlotView.h"
#include "view/components/downloads/DownloadsPopUp.h"
#include "view/components/downloads/DownloadsProgressView.h"
#include "view/components/tuning/TuningScreen.h"

#include <QDir>

namespace gearwick::test {

using testing::ElementsAre;

namespace {

constexpr auto SPORT_BUMPER_PICTURES = "GET /cars/coupe/front_bumper/sport/";

class Downloads : public GarageJourney {
protected:
    Downloads() { start(Edition::Full); }

    void openDownloads() {
        tapNamed("downloadsButton");
        waitFor<DownloadsPopUp>();
        waitForSelection();
    }

    void waitForSelection() {
        waitUntil([&] { return isAvailable("closeButton") && shown<DownloadsPartSlotView>(); }, "the rows");
        advance(1s);
    }

    void closeDownloads() {
        tapNamed("closeButton");
        waitUntil([&] { return !shown<DownloadsPopUp>(); }, "the downloads to close");
        rest(*this);
    }

    /// The row of a slot, or of a group of "disks" with its suffix, such as "disks 2".
    [[nodiscard]] std::shared_ptr<DownloadsPartSlotView> row(const QString& entry) const {
        return find<DownloadsPartSlotView>([&](const DownloadsPartSlotView& view) {
            return view.partSlot() && view.partSlot()->name() + view.partSlot()->nameSuffix == entry;
        });
    }

    void tick(const QString& entry) {
        tap(*row(entry));
        advance(0.2s);
    }

    /// As the row shows it, "N / M".
    [[nodiscard]] QString count(const QString& entry) const {
        const auto labels = findAll<MultilingualLabel>({}, row(entry).get());
        return labels.empty() ? QString() : labels.front()->text();
    }

    [[nodiscard]] QStringList entries() const {
        QStringList names;
        for (const auto& view : findAll<DownloadsPartSlotView>())
            names << view->partSlot()->name() + view->partSlot()->nameSuffix;
        return names;
    }

    void toggleKeepingTheCar() {
        tap(*find<DownloadsDefCarSlotView>());
        advance(0.2s);
    }

    /// From the home screen: turns the keeping of the Hatch's factory parts over, and ends in the Coupe's editor.
    void toggleKeepingTheHatch() {
        openCar(*this, "Hatch");
        openDownloads();
        toggleKeepingTheCar();
        closeDownloads();
        pressBack();
        openCar(*this);
    }

    void cleanCache() {
        tapNamed("cleanCacheButton");
        waitForAlert("\u0421ache deleted");
        advance(4s);
    }

    [[nodiscard]] bool downloading() const { return shown<DownloadsProgressView>() != nullptr; }

    /// The folder of a slot of a car in the picture cache.
    [[nodiscard]] static QString slotFolder(const QString& car, const QString& slot) {
        return PictureCache::folder("Cars/" + car, {slot});
    }
    [[nodiscard]] static bool hasPictures(const QString& folder) {
        return !QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty() ||
               !QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }
};

} // namespace

TEST_F(Downloads, StopsHalfWayGoesOnAndServesThePartsOffline) {
    openCar(*this);
    openDownloads();
    EXPECT_THAT(entries(), ElementsAre("neon", "aerography", "windows", "front_bumper", "sides", "wings", "motor_cover",
                                       "front_lights", "mirors", "spoiler_back", "disks 1", "disks 2", "disks 3",
                                       "disks 4", "packs", "protectors", "masks"));
    // The factory bumper shows some of its pictures, which is less than half of the slot's.
    EXPECT_EQ(count("front_bumper"), "0 / 2");
    EXPECT_FALSE(isAvailable("downloadButton"));
    EXPECT_FALSE(isAvailable("deleteButton"));

    // The service holds back the sport bumper's matte pictures, and the rest come.
    tick("front_bumper");
    EXPECT_TRUE(isAvailable("downloadButton"));
    EXPECT_TRUE(isAvailable("deleteButton"));
    const double before = row("front_bumper")->partSlot()->percentLoaded;
    service.inject(SPORT_BUMPER_PICTURES + QString("mate/"), Fault::stall());
    tapNamed("downloadButton");
    advanceWithoutSettling(0.6s);
    ASSERT_TRUE(downloading());
    ASSERT_TRUE(
        pumpUntil([&] { return service.stalledCount() > 0 && find<DownloadsProgressView>()->progress() > 0.5; }));
    EXPECT_FALSE(isAvailable("closeButton"));
    tap(*named("stopButton"));
    advanceWithoutSettling(1s);
    service.heal();
    waitForSelection();
    const double halfWay = row("front_bumper")->partSlot()->percentLoaded;
    EXPECT_GT(halfWay, before);
    EXPECT_LT(halfWay, 1);

    tapNamed("downloadButton");
    waitUntil([&] { return !downloading(); }, "the download");
    waitForSelection();
    EXPECT_EQ(count("front_bumper"), "2 / 2");
    EXPECT_TRUE(row("front_bumper")->isSelectedForDownload());
    closeDownloads();

    service.stop();
    const int requests = service.count();
    pickPart(*this, "front_bumper", "Sport");
    EXPECT_EQ(service.count(), requests);
    EXPECT_EQ(carColor(*this, QPoint(450, 262)), Rgb(tiny::FACTORY_RED));
    EXPECT_TRUE(alertTexts().isEmpty());
}

TEST_F(Downloads, ALostConnectionAndAFullDiskEachSayWhy) {
    openCar(*this);
    openDownloads();
    tick("spoiler_back");

    setOffline(true);
    tapNamed("downloadButton");
    waitForAlert(text("mob_alertsAndOverlays", "noInternetConnection"));
    advance(1s);
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "noInternetConnection")));
    closeBox(*this);
    setOffline(false);
    waitForSelection();
    EXPECT_TRUE(row("spoiler_back")->isSelectedForDownload());

    failWritesAfter(3);
    tapNamed("downloadButton");
    waitForAlert(text("mob_alertsAndOverlays", "noEnoughDiskSpace"));
    // The picture cache says so too, once.
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "carPartsNotCached"),
                                          text("mob_alertsAndOverlays", "noEnoughDiskSpace")));
    closeBoxes();
    waitForSelection();
    EXPECT_TRUE(row("spoiler_back")->isSelectedForDownload());
    EXPECT_TRUE(isAvailable("closeButton"));
}

TEST_F(Downloads, APictureCutShortOrAPortalPageInItsPlaceIsAFailedFileThatTheCountLeavesOut) {
    openCar(*this);
    openDownloads();
    tick("front_bumper");
    for (const Fault& fault : {Fault::portalPage(), Fault::cutShort()}) {
        // The factory bumper comes in single files; the view has fetched those of its glossy material.
        service.inject("/cars/coupe/front_bumper/default/mate/", fault);
        tapNamed("downloadButton");
        waitForAlert(text("mob_alertsAndOverlays", "noInternetConnection"));
        closeBox(*this);
        waitForSelection();
        // Nearly all pictures may have come, which would round to the whole slot.
        EXPECT_NE(count("front_bumper"), "2 / 2");
        EXPECT_FALSE(hasPictures(PictureCache::folder("Cars/coupe", {"front_bumper", "default", "mate"})));
        service.heal();
    }

    tapNamed("downloadButton");
    waitUntil([&] { return !downloading(); }, "the download");
    waitForSelection();
    EXPECT_EQ(count("front_bumper"), "2 / 2");
    EXPECT_TRUE(alertTexts().isEmpty());
}

TEST_F(Downloads, DeletesTheTickedSlotsAndCleansOtherCarsButTheKeptOne) {
    // The Hatch's factory parts are to be kept.
    toggleKeepingTheHatch();

    openDownloads();
    for (const QString entry : {"wings", "sides", "disks 1", "disks 2"})
        tick(entry);
    tapNamed("downloadButton");
    waitUntil([&] { return !downloading(); }, "the download");
    waitForSelection();
    EXPECT_EQ(count("wings"), "1 / 1");
    EXPECT_EQ(count("disks 2"), "1 / 1");
    EXPECT_EQ(count("disks 3"), "0 / 1");

    // Wings and wheels go; the sides and the rest stay. The groups of the wheels share their folder.
    tick("sides");
    tick("disks 2");
    tapNamed("deleteButton");
    waitForSelection();
    EXPECT_FALSE(hasPictures(slotFolder(tiny::COUPE, "wings")));
    EXPECT_FALSE(hasPictures(slotFolder(tiny::COUPE, "disks")));
    EXPECT_TRUE(hasPictures(slotFolder(tiny::COUPE, "sides")));
    EXPECT_TRUE(hasPictures(slotFolder(tiny::COUPE, "body")));
    EXPECT_EQ(count("wings"), "0 / 1");
    EXPECT_EQ(count("disks 2"), "0 / 1");
    EXPECT_EQ(count("sides"), "1 / 1");

    ASSERT_TRUE(hasPictures(slotFolder(tiny::HATCH, "body")));
    cleanCache();
    EXPECT_TRUE(hasPictures(slotFolder(tiny::HATCH, "body")));
    closeDownloads();

    // Once the Hatch is not kept, cleaning from another car takes its factory parts, and only those.
    pressBack();
    toggleKeepingTheHatch();
    openDownloads();
    cleanCache();
    EXPECT_FALSE(hasPictures(slotFolder(tiny::HATCH, "body")));
    EXPECT_TRUE(hasPictures(slotFolder(tiny::COUPE, "body")));
    EXPECT_TRUE(hasPictures(slotFolder(tiny::COUPE, "sides")));
}

} // namespace gearwick::test
