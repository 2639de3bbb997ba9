/*
 * Runs ImageCacher jobs against a picture service and checks the cache files, the decoded pictures
 * and the order of the reports. Every job made by jobFor() writes a word into reports when it
 * completes, fails or cannot write its file, and the tests compare those words once the work has
 * settled. The vector jobs owns the jobs, so erasing one there abandons it. Jobs share one
 * OpenLoadCap, which admits them in batches; the last three tests fill it and follow how a batch
 * drains or is given up when it goes quiet.
 */
#include "model/core/images/ImageCacher.h"

#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/OpenLoadCap.h"
#include "model/parts/MaterialGwkProvider.h"
#include "model/parts/Part.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/ModelPictureCdn.h"
#include "support/RuntimeFixture.h"

namespace gearwick {
namespace {

using test::patternPicture;
using test::PictureCdn;

class PictureJobs : public test::RuntimeFixture {
protected:
    std::shared_ptr<ImageCacher> jobFor(const std::shared_ptr<PersistentImageProvider>& source) {
        const auto note = [this](const char* what) {
            return ImageCacher::Handler(lifetime(), [this, what](ImageCacher&) { reports.append(what); });
        };
        auto job = jobs.emplace_back(std::make_shared<ImageCacher>());
        job->persistentImageProvider = source;
        // Taken from the source, since it decides whether a failed download is an error or is
        // passed over.
        job->important = source->important();
        job->completeHandler = note("complete");
        job->errorHandler = note("error");
        job->cachingErrorHandler = note("unwritten");
        return job;
    }

    std::shared_ptr<ImageCacher> startCaching(const std::shared_ptr<PersistentImageProvider>& source) {
        auto job = jobFor(source);
        job->cache = true;
        job->load();
        return job;
    }

    QString reportsOfCaching(const PictureCdn::Images& sources) {
        for (const auto& source : sources)
            startCaching(source);
        return settledReports();
    }

    QString settledReports() {
        settle();
        // Hands the words over and clears the list, so that each check sees only what happened
        // since the last one.
        return std::exchange(reports, {}).join(' ');
    }

    QImage decoded(const std::shared_ptr<PersistentImageProvider>& source) {
        QImage result;
        const auto job = jobFor(source);
        job->decryptAndLoad = true;
        // The handler writes to a local variable by reference, so the work has to settle before
        // this method returns. After a failure the picture stays null.
        job->bitmapLoadedHandler = {lifetime(), [&](const QImage& picture) { result = picture; }};
        job->load();
        settle();
        return result;
    }

    PictureCdn cdn;
    QStringList reports;
    std::vector<std::shared_ptr<ImageCacher>> jobs;
};

TEST_F(PictureJobs, APictureIsCachedScrambledAndDecodesWithoutTheService) {
    const auto layer = cdn.serveLayer("b000_1_2.png", patternPicture(1));
    EXPECT_EQ(reportsOfCaching({layer}), "complete");
    // From here on the picture can only come from the cache file.
    cdn.stop();

    EXPECT_EQ(files().read(temporaryPath("cache/Cars/coupe/body/b000_1_2.png")),
              test::scrambledPng(patternPicture(1), "b000_1_2.png"));
    EXPECT_EQ(decoded(layer), patternPicture(1));
}

TEST_F(PictureJobs, AFailedDownloadIsAnErrorOnlyForAnImportantPicture) {
    // A part's thumbnail is not important: the missing file is reported as complete and no cache
    // file appears. The same URL as a material image gives an error below.
    const auto thumbnail = std::make_shared<Part>();
    thumbnail->imageUrl = cdn.url("/cars/missing.png");
    startCaching(thumbnail);
    EXPECT_EQ(settledReports(), "complete");
    EXPECT_FALSE(files().exists(thumbnail->localFile()));

    // The file is there and readable, so the errors for the two local paths mean that they are
    // refused, not that nothing was found.
    ASSERT_TRUE(files().write(temporaryPath("secret"), "secret"));
    for (const QString& url : {thumbnail->imageUrl, "file://" + temporaryPath("secret"), temporaryPath("secret"), {}})
        EXPECT_EQ(reportsOfCaching({std::make_shared<PartMaterialImage>(url)}), "error") << url.toStdString();
}

TEST_F(PictureJobs, ACacheFileThatDoesNotDecodeIsRemoved) {
    const auto layer = cdn.serveLayer("b000_1_2.png", patternPicture(1));
    ASSERT_TRUE(files().write(layer->localFile(), "damaged"));

    EXPECT_TRUE(decoded(layer).isNull());
    EXPECT_EQ(settledReports(), "error");
    // Had the file stayed, each later attempt would find it and fail on it again.
    EXPECT_FALSE(files().exists(layer->localFile()));
}

TEST_F(PictureJobs, EveryFileThatWasNotWrittenIsReportedFirst) {
    cdn.servePack();
    failWritesAfter(1);
    // One write succeeds and the next two fail, so one of the three frames is just complete. Each
    // of the others says "unwritten" before its own "complete".
    EXPECT_EQ(reportsOfCaching(cdn.packFrames()), "complete unwritten complete unwritten complete");
    EXPECT_EQ(reportsOfCaching({cdn.serveLayer("b000_1_2.png", patternPicture(1))}), "unwritten complete");

    // Cancelling inside the report must also hold back the "complete" that would follow it, so
    // nothing is recorded.
    startCaching(cdn.packFrames()[2])->cachingErrorHandler = {lifetime(), [](ImageCacher& job) { job.cancel(); }};
    EXPECT_EQ(settledReports(), "");
}

TEST_F(PictureJobs, OneDownloadOfAPackServesEveryWaiterAndTheNextRun) {
    cdn.servePack();
    const auto frames = cdn.packFrames();
    // The third frame is asked for twice and each job gets its own report, yet the pack is fetched
    // once.
    EXPECT_EQ(reportsOfCaching({frames[0], frames[2], frames[2]}), "complete complete complete");
    EXPECT_EQ(cdn.requestCount(), 1);
    EXPECT_EQ(decoded(frames[1]), patternPicture(1));
    // The offset of a frame stands in its name inside the pack: hood0001_11_-3.png gives x 11 and
    // y -3.
    EXPECT_EQ(QPoint(frames[1]->x, frames[1]->y), QPoint(11, -3));
    // The file is named after the frame's place in the model, but it is scrambled with the name
    // from the pack, so both names are needed to read it.
    EXPECT_EQ(files().read(temporaryPath("cache/Cars/coupe/hood/0_1_2_2.png")),
              test::scrambledPng(patternPicture(2), "hood0002_12_-3.png"));

    cdn.stop();
    // The new run has no service and no memory of the pack, so pictures, names and offsets must
    // all come from disk.
    restartRuntime();
    cdn.useForThisRun();
    const auto frame = cdn.packFrames()[2];
    EXPECT_EQ(decoded(frame), patternPicture(2));
    EXPECT_EQ(frame->x, 12);
}

TEST_F(PictureJobs, TheWaitersOfABadPackGetTheirErrorAndALaterRequestFetchesItAgain) {
    const auto frames = cdn.packFrames();
    // Nothing is served yet, so the download itself fails. The next two packs arrive but hold no
    // frames, and each waiter still needs its own error.
    EXPECT_EQ(reportsOfCaching(frames), "error error error");
    cdn.servePack("<html>");
    EXPECT_EQ(reportsOfCaching(frames), "error error error");
    cdn.servePack(test::packOf({}));
    EXPECT_EQ(reportsOfCaching(frames), "error error error");
    // One missing byte spoils the last frame only; the two in front of it are whole and usable.
    cdn.servePack(PictureCdn::samplePack().chopped(1));
    EXPECT_EQ(reportsOfCaching(frames), "complete complete error");

    cdn.servePack();
    EXPECT_EQ(reportsOfCaching(frames), "complete complete complete");
    // This frame has now been completed from two packs. Adding its offset of 10 each time would
    // give 20.
    EXPECT_EQ(frames[0]->x, 10) << "the offset is added once";
}

TEST_F(PictureJobs, ACachedFrameWithoutItsFileOrItsNameIsFetchedAgain) {
    cdn.servePack();
    const auto frames = cdn.packFrames();
    // The right picture is on disk, but without the pack its name is unknown, and the name is
    // needed to unscramble it.
    ASSERT_TRUE(files().write(frames[0]->localFile(), test::scrambledPng(patternPicture(0), "hood0000_10_-3.png")));
    EXPECT_EQ(reportsOfCaching({frames[0]}), "complete");
    EXPECT_EQ(decoded(frames[0]), patternPicture(0));

    // The opposite case: the name is known by now and the file is gone.
    files().remove(frames[1]->localFile());
    EXPECT_EQ(reportsOfCaching({frames[1]}), "complete");
    EXPECT_EQ(decoded(frames[1]), patternPicture(1));
}

TEST_F(PictureJobs, APackIsDownloadedForAsLongAsAnyoneWaits) {
    cdn.servePack();
    const auto frames = cdn.packFrames();
    // The only waiter leaves, so the download has to end, give its place back and write nothing.
    startCaching(frames[0])->cancel();
    EXPECT_EQ(OpenLoadCap::ofJobs()->openedLoaderCount(), 0);
    EXPECT_EQ(settledReports(), "");
    EXPECT_FALSE(files().exists(frames[0]->localFile()));

    startCaching(frames[0]);
    startCaching(frames[1]);
    // Drops the job for the first frame while the second still waits. The pack must go on loading
    // and give one report, not two.
    jobs.erase(jobs.end() - 2);
    EXPECT_EQ(settledReports(), "complete");
}

TEST_F(PictureJobs, AFullCapDrainsBeforeTheNextLoadStarts) {
    const auto layer = cdn.serveLayer("b000_1_2.png", patternPicture(1));
    // Two more jobs than the cap admits, so two have to wait.
    for (int count = 0; count < OpenLoadCap::maxCountLoader + 2; ++count)
        startCaching(layer);
    const auto cap = OpenLoadCap::ofJobs();
    EXPECT_EQ(cap->openedLoaderCount(), 100);
    EXPECT_EQ(OpenLoadCap::ofViews()->openedLoaderCount(), 0);

    jobs.pop_back();
    // The line above removed the last waiting job. Now 99 of the 100 open ones go, which leaves
    // one open and one waiting.
    jobs.erase(jobs.begin(), jobs.begin() + 99);
    EXPECT_EQ(cap->openedLoaderCount(), 1);
    // Free places are not refilled one at a time: the cap counts as full until its last open load
    // has ended.
    EXPECT_TRUE(cap->urlLoaderFull());

    // Ends the last load of the batch, which lets the waiting job start and give the single
    // "complete".
    jobs.front()->cancel();
    EXPECT_FALSE(cap->urlLoaderFull());
    EXPECT_EQ(settledReports(), "complete");
    EXPECT_EQ(cap->openedLoaderCount(), 0);
}

TEST_F(PictureJobs, ADownloadThatKeepsReceivingHoldsItsBatchAndOneThatFallsSilentLetsItGo) {
    constexpr int FULL = OpenLoadCap::maxCountLoader;
    for (const bool trickles : {true, false}) {
        SCOPED_TRACE(trickles ? "trickles" : "silent");
        const QString path = QString("/cars/coupe/body/slow%1.png").arg(trickles);
        cdn.on("GET", path,
               {.body = test::scrambledPng(patternPicture(1), "slow.png"), .held = !trickles, .trickles = trickles});
        startCaching(std::make_shared<PartMaterialImage>(cdn.url(path)));
        // With the slow picture this makes FULL + 1 jobs: the last one finds the cap full and
        // waits for the next batch.
        for (int index = 1; index <= FULL; ++index)
            startCaching(cdn.serveLayer(QString("b%1_%2.png").arg(trickles).arg(index), patternPicture(index)));
        // All of the batch but the slow picture has reported. The workers must be idle too, or
        // their work would run into the time measured below.
        ASSERT_TRUE(pumpUntil([&] { return reports.size() == FULL - 1 && !runtime().workers().isBusy(); }));
        const auto cap = OpenLoadCap::ofJobs();
        const OpenLoadCap::Batch batch = cap->batch();

        // Time stands still while the bytes come, as on a host that sends a few of them every quarter of a second.
        for (Seconds waited{}; waited < 2 * OpenLoadCap::QUIET_BATCH_WAIT; waited += 0.25s) {
            // Real time for bytes to arrive before each quarter of a second on the runtime's
            // clock.
            const auto until = std::chrono::steady_clock::now() + 60ms;
            ASSERT_TRUE(pumpUntil([&] { return std::chrono::steady_clock::now() >= until; }));
            advanceWithoutSettling(0.25s);
        }
        // Arriving bytes keep the batch in place. Silence makes the cap move on, and then the
        // waiting job completes as well, which makes FULL reports.
        EXPECT_EQ(cap->batch() != batch, !trickles);
        EXPECT_EQ(reports.size(), trickles ? FULL - 1 : FULL);
        // Abandons the slow download. The cap is shared, so it has to be empty before the second
        // round.
        jobs.clear();
        reports.clear();
        settle();
        ASSERT_EQ(cap->openedLoaderCount(), 0);
    }
}

TEST_F(PictureJobs, StalledDownloadsHoldTheOthersBackForAFewSecondsAndEndTogetherAtTheTimeOut) {
    // A stalled picture in each of three batches.
    constexpr int COUNT = 3 * OpenLoadCap::maxCountLoader;
    for (int index = 0; index < COUNT; ++index) {
        // One in each batch: with a cap of 100 these are the indexes 50, 150 and 250.
        const bool stalls = index % OpenLoadCap::maxCountLoader == 50;
        const QString name = QString(stalls ? "stalled%1.png" : "b%1.png").arg(index);
        startCaching(cdn.serveLayer(name, patternPicture(index), stalls));
    }
    // Time moves on only once everything but the stalled downloads has settled, on a loaded machine too.
    const auto onlyStalledOpen = [] {
        return !runtime().workers().isBusy() &&
               std::ranges::all_of(runtime().http().openRequests(),
                                   [](const QString& url) { return url.contains("stalled"); });
    };
    Seconds waited{};
    const auto waitFor = [&](qsizetype reportCount) {
        // The second condition ends the loop when the reports do not come, so a fault shows as a
        // failed expectation and not as a hang.
        while (reports.size() < reportCount && waited < 4 * PICTURE_IDLE_TIMEOUT) {
            EXPECT_TRUE(pumpUntil(onlyStalledOpen));
            advanceWithoutSettling(0.5s);
            waited += 0.5s;
        }
        // The sum since the start of the test, not since this call, so both results below are
        // measured from the same moment.
        return waited;
    };

    const Seconds untilTheOthers = waitFor(COUNT - 3);
    const Seconds perBatch = OpenLoadCap::QUIET_BATCH_WAIT + 4 * OpenLoadCap::QUIET_CHECK_INTERVAL;
    // The third batch starts after two have been given up, so two waits are allowed. Its own
    // stalled picture holds nobody back.
    EXPECT_LE(untilTheOthers, 2 * perBatch + 1s);
    EXPECT_LT(untilTheOthers, PICTURE_IDLE_TIMEOUT);
    EXPECT_EQ(reports.count("complete"), COUNT - 3);
    const Seconds untilAll = waitFor(COUNT);
    // The later batches started later, yet all three errors must come within about one time-out
    // from the start and not one after the other.
    EXPECT_LE(untilAll, PICTURE_IDLE_TIMEOUT + 1s) << "the stalls of later batches end with the first";
    EXPECT_EQ(reports.count("error"), 3);
    EXPECT_EQ(OpenLoadCap::ofJobs()->openedLoaderCount(), 0);
}

} // namespace
} // namespace gearwick
