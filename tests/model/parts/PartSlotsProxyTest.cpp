/*
 * Runs part downloads against a scripted service and compares notifications, progress and cached
 * files. A test prepares a car, adds slots and starts the download, then waits for the outcome.
 * Faults are injected into the service or the file system to see which ones end the download and
 * what stays in the cache. The share of a slot that is loaded is computed anew from the car
 * whenever a test asks for it.
 */
#include "model/parts/PartSlotsProxy.h"

#include "../StandInModel.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QDirIterator>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PartSlotsProxyTest : public StandInModel {
protected:
    static PartSlotsProxy& downloads() { return proxy<PartSlotsProxy>(); }

    /// The bumpers come as single files and as packed ones.
    void start(const QString& slotName = "front_bumper") {
        // The write error lives in BitmapDataUtil and not in the fixture, so it is cleared before
        // a run to keep an earlier result out of this one.
        BitmapDataUtil::clearWritingError();
        progress.clear();
        downloads().prepareForDownload(*car);
        downloads().progressHandler = {lifetime(), [this](double done) { progress.push_back(done); }};
        downloads().addPartSlotForDownload(car->getPossiblePartSlot(slotName));
        downloads().startDownload(*car);
    }

    // The slot's percentLoaded is refreshed first, because the stored value may date from before
    // the files changed. The result runs from 0 to 1.
    [[nodiscard]] double shareOf(const QString& slotName) const {
        const auto slot = car->getPossiblePartSlot(slotName);
        CarsProxy::updatePartSlotsSizes(*car, {slot});
        return slot->percentLoaded;
    }

    // Tells whether the user's bookkeeping lists the part's folder among this car's downloads. The
    // folder path is built in the same way as for the cache, from car path, slot and part.
    [[nodiscard]] bool isSpared(const QString& slot, const QString& part) const {
        const QString folder = PictureCache::folder(car->path, {slot, part});
        return proxy<UsersProxy>().bookkeeping().existFolderInArrOfCustDownloads(folder, car->id);
    }

    const std::shared_ptr<Car> car = loadCar();
    std::vector<double> progress;
};

TEST_F(PartSlotsProxyTest, ASlotArrivesWithTheSlotsThatEveryDrawingNeeds) {
    start("motor_cover");
    EXPECT_TRUE(downloads().isDownloading());
    EXPECT_THAT(outcome(), ElementsAre("CarPartsDownloaded"));
    EXPECT_FALSE(downloads().isDownloading());
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);

    // Only motor_cover was asked for. The other three come along with it, while disks, which was
    // not requested, stays at 0.
    for (const char* slot : {"motor_cover", "shadow", "body", "black"})
        EXPECT_EQ(shareOf(slot), 1) << slot;
    EXPECT_EQ(shareOf("disks"), 0);
    for (const auto& part : car->getPossiblePartSlot("motor_cover")->possibleParts) {
        EXPECT_TRUE(files().exists(part->localFile()));
        for (const auto& subpart : part->subparts)
            EXPECT_TRUE(files().exists(subpart->possibleMaterials().at(0)->getImage(48)->localFile()));
    }
    // The cached layer must equal the service's bytes for the same URL, so a picture that was
    // merely decodable would not pass.
    const auto layer = car->getPossiblePartSlot("body")->selectedPart->selectedMaterial->getImage(2);
    EXPECT_EQ(files().read(layer->localFile()), service.fetch(layer->url));
    EXPECT_TRUE(isSpared("motor_cover", "vented"));
    EXPECT_FALSE(isSpared("motor_cover", "default"));

    // The notifications are taken right after the start, with no waiting in between, so a download
    // with nothing left to fetch has to report its end within the call.
    start("motor_cover");
    EXPECT_THAT(model->takeNotifications(), ElementsAre("CarPartsDownloaded")) << "Nothing is missing any more";
}

TEST_F(PartSlotsProxyTest, NoFileIsFetchedTwice) {
    // The car was loaded while the fixture was built, so the requests made until then are dropped
    // before counting.
    service.forgetRequests();
    start("body");
    settle();
    QStringList lines;
    for (const auto& request : service.requests())
        lines += request.line;
    // removeDuplicates returns how many entries it took out, so 0 means that the request lines
    // were all distinct.
    EXPECT_EQ(lines.removeDuplicates(), 0);
}

TEST_F(PartSlotsProxyTest, ThirtyJobsRunFromTheEndOfTheListAndStopSilently) {
    QStringList urls;
    // The hook notes each URL and returns false, which lets the request go on to the service.
    runtime().http().setFaultHook({lifetime(), [&](const HttpRequest& request) {
                                       urls += request.url;
                                       return false;
                                   }});
    service.inject("", Fault::stall());
    start("body");
    downloads().addPartSlotForDownload(car->getPossiblePartSlot("neon"));
    // Starting again while the first jobs are stalled must not add jobs beyond the thirty.
    downloads().startDownload(*car);
    ASSERT_TRUE(pumpUntil([this] { return service.stalledCount() > 0; }));
    EXPECT_EQ(urls.size(), 30);
    // The slot black was pulled in by body, yet it holds 25 of the 30 running jobs, so the order
    // of work is not the order of adding.
    EXPECT_EQ(urls.filter("/black/").size(), 25);

    downloads().cancelDownload();
    service.heal();
    EXPECT_THAT(outcome(), IsEmpty());
    // Healing the service would let waiting jobs proceed. The unchanged count shows that
    // cancelling dropped them, and the empty outcome shows that it sends no notification.
    EXPECT_EQ(urls.size(), 30);
    EXPECT_FALSE(downloads().isDownloading());
}

TEST_F(PartSlotsProxyTest, AMissingLayerFailsTheDownloadOnceAndAMissingThumbnailDoesNot) {
    // One pattern hits packed files and the other hits single layers of body, a slot that is
    // fetched although start() asks for the bumper.
    for (const char* files : {"\\.gwk", "/body/.*\\.png"}) {
        service.inject(files, Fault::fail());
        start();
        EXPECT_THAT(outcome(), ElementsAre("CarPartsDownloadFailed")) << files;
        EXPECT_FALSE(downloads().isDownloading());
        service.heal();
    }
    for (const Fault& fault : {Fault::fail(), Fault::portalPage()}) {
        // The folder is emptied first, so files from the failed runs above or from the previous
        // fault cannot stand in for new downloads.
        files().remove(PictureCache::folder(car->path));
        service.inject("_big\\.png", fault);
        start();
        EXPECT_THAT(outcome(), ElementsAre("CarPartsDownloaded"));
        // The slot counts as fully loaded even though the thumbnail file is absent, so a thumbnail
        // has no part in the share.
        EXPECT_EQ(shareOf("front_bumper"), 1);
        EXPECT_FALSE(files().exists(car->getPossiblePartSlot("front_bumper")->possibleParts.at(1)->localFile()));
    }
}

TEST_F(PartSlotsProxyTest, AnAnswerCutShortOrThatIsNoPictureFailsTheDownloadAndStaysOutOfTheCache) {
    for (const char* files : {"/front_bumper/.*\\.png", "\\.gwk"}) {
        for (const Fault& fault : {Fault::cutShort(), Fault::truncated(), Fault::portalPage(), Fault::garbage()}) {
            const QString what = QString(files) + " " + fault.body;
            service.inject(files, fault);
            start();
            EXPECT_THAT(outcome(), ElementsAre("CarPartsDownloadFailed")) << what.toStdString();
            EXPECT_LT(shareOf("front_bumper"), 1) << what.toStdString();
            for (QDirIterator file(PictureCache::folder(car->path), QDir::Files, QDirIterator::Subdirectories);
                 file.hasNext();) {
                // The call is qualified because the loop variable named files hides the function
                // of that name.
                const auto bytes = gearwick::files().read(file.next());
                EXPECT_TRUE(bytes && !bytes->contains("html") && !bytes->contains("garbage"))
                    << what.toStdString() << " " << file.filePath().toStdString();
            }
            service.heal();
            // The cache is emptied between the eight combinations of pattern and fault, so that
            // each starts by fetching the bumper again.
            gearwick::files().remove(PictureCache::folder(car->path));
        }
    }
}

TEST_F(PartSlotsProxyTest, AFullDiskFailsTheDownloadOfSingleAndOfPackedFiles) {
    for (const char* id : {tiny::HATCH, tiny::VAN}) {
        // The car is loaded before the write limit is set, so the three writes that may succeed
        // are counted from there on.
        const auto other = loadCar(id);
        failWritesAfter(3);
        BitmapDataUtil::clearWritingError();
        downloads().prepareForDownload(*other);
        downloads().startDownload(*other);
        EXPECT_THAT(outcome(), ElementsAre("CarPartsDownloadCachingFailed")) << id;
        // An empty hook lifts the write limit, so loading the second car works again.
        files().setFaultHook({});
    }
}

TEST_F(PartSlotsProxyTest, SkippedFramesOfAPackDoNotHideAMissingMaterial) {
    start("motor_cover");
    settle();
    files().remove(PictureCache::folder(car->path, {"motor_cover", "vented"}));
    // Losing the folder of vented costs exactly half of the slot. Frames left out by the step are
    // expected to be absent, but a material without its files still has to lower the share.
    EXPECT_EQ(shareOf("motor_cover"), 0.5);
}

TEST_F(PartSlotsProxyTest, DeletingASlotTakesItsFolderAndNoOther) {
    start();
    settle();
    start();
    const auto bumpers = car->getPossiblePartSlot("front_bumper");
    // The share is set by hand so that the 0 below can only come from the deletion.
    bumpers->percentLoaded = 1;
    // As path parts, "." would name the car's own folder and ".." the one above it. The body slot,
    // still fully loaded afterwards, shows that neither was deleted.
    PartSlotsProxy::deleteDownloadedPartSlots(
        *car,
        {bumpers, std::make_shared<PartSlot>(""), std::make_shared<PartSlot>("."), std::make_shared<PartSlot>("..")});
    EXPECT_EQ(bumpers->percentLoaded, 0);
    EXPECT_FALSE(files().exists(PictureCache::folder(car->path, {"front_bumper"})));
    EXPECT_FALSE(isSpared("front_bumper", "sport"));
    EXPECT_EQ(shareOf("body"), 1);
}

} // namespace
} // namespace gearwick::test
