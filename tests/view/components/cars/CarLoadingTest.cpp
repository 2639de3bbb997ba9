/*
 * Follows how the car view loads its tiles: the progress it reports, when an update counts as
 * complete, how loads are split into batches, and what removal or disposal does to a load under
 * way. Each tile that finishes adds one entry to the recorded progress, so the length of that list
 * tells how many are done. Held artwork keeps a load open until the test releases it, and the
 * completion callback is counted to show that it runs once or not at all.
 */
#include "platform/runtime/WorkerPool.h"
#include "tests/view/components/cars/CarViewFixture.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/TileLoadQueue.h"

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QRect BOX{20, 40, 4, 4};

class CarLoading : public CarViewFixture {
protected:
    Callback<void()> counting() {
        return {lifetime(), [this] { ++completions; }};
    }

    // A tile is without a texture while its picture is held back or not yet loaded.
    std::vector<std::shared_ptr<CarTile>> emptyTiles() const {
        return findAll<CarTile>([](const CarTile& tile) { return !tile.texture(); });
    }

    int completions = 0;
};

TEST_F(CarLoading, ProgressCountsEveryTileAlsoOneThatFails) {
    int firstPictures = 0;
    host->addEventListener(CarView::FIRST_IMAGE_DOWNLOADED, lifetime(), [&] { ++firstPictures; });
    const auto hood = addSlot("hood", 1, {BOX, 1, {0, 1}});
    draw();
    EXPECT_THAT(std::exchange(progress, {}), ElementsAre(0.5, 1));

    hood->selectedPart = addPart(hood, {BOX, 2, {0, 1, 2}});
    // Three frames and this missing picture make four tiles, so progress goes up in quarters. The
    // failed one has to count, or the update would stop at 0.75 and never complete.
    hood->selectedPart->selectedMaterial->addImage(cdn.url("/cars/coupe/missing0003_0_0.png"), 1);
    view->updateWithPartSlots({hood}, false, counting());
    settle();
    EXPECT_THAT(progress, ElementsAre(0, 0.25, 0.5, 0.75, 1));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(firstPictures, 1);
}

TEST_F(CarLoading, AnUpdateWithNothingToLoadCompletesAndAColourUpdateReportsNothing) {
    const auto hood = addSlot("hood", 1, {BOX});
    hood->selectedPart = nullptr;
    view->updateWithPartSlots({hood}, false, counting());
    EXPECT_THAT(std::exchange(progress, {}), ElementsAre(1));
    // Checked without settling: with no part selected, the callback runs within the call itself.
    EXPECT_EQ(completions, 1);

    view->updateWithPartSlots({hood}, true, counting());
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_EQ(completions, 1);
}

TEST_F(CarLoading, ALargeCarLoadsWholeWhateverUpdatesComeBetween) {
    packed = true;
    for (int layer = 0; layer < 17; ++layer)
        addSlot(QString("slot%1").arg(layer), layer, {BOX, layer, framesUpTo(PartSlot::FRAMES)});
    const auto lastSlot = car->selectedPartSlotList().back();
    // The next update takes over from this one, so this callback must not run. The pictures it
    // asked for still have to arrive.
    view->updateWithPartSlots(car->selectedPartSlotList(), false, {lifetime(), [] { FAIL() << "superseded"; }});
    view->updateWithPartSlots({lastSlot}, false, counting());
    // A colour update does not supersede a load, so the callback of the update before it still
    // runs.
    view->updateWithPartSlots({lastSlot}, true);
    settle();
    EXPECT_EQ(emptyTiles().size(), 0U);
    EXPECT_EQ(completions, 1);
    // Progress must not fall back when one update takes over from another.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(CarLoading, TheFirstBatchHoldsTheShownFrameAndTheNextWaitsForItUntilItGoesQuiet) {
    packed = true;
    for (int layer = 0; layer < 17; ++layer) {
        held = layer == 0;
        addSlot(QString("slot%1").arg(layer), layer, {BOX, layer, framesUpTo(PartSlot::FRAMES)});
    }
    view->updateWithPartSlots(car->selectedPartSlotList(), false, counting());
    const auto doneWith = [&](std::size_t count) {
        // The count could be reached while a worker is still busy with another picture, so both
        // are awaited.
        return pumpUntil([&] { return progress.size() >= count && !runtime().workers().isBusy(); });
    };
    // 17 slots of 50 frames make 850 tiles. The first batch takes 800 of them, and 50 of those are
    // held, which leaves 750 to finish.
    ASSERT_TRUE(doneWith(750));
    EXPECT_EQ(std::ranges::count(emptyTiles(), 0, &CarTile::frameIndex), 1) << "only that of the held slot";
    // Stops half a second short of the wait, so the second batch must not have started. The
    // further second below goes past it.
    advanceWithoutSettling(TileLoadQueue::QUIET_BATCH_WAIT - 0.5s);
    EXPECT_EQ(progress.size(), 750U);

    // The held slot's tiles are all in the first batch, and the second comes without them.
    advanceWithoutSettling(1s);
    ASSERT_TRUE(doneWith(800));
    EXPECT_EQ(emptyTiles().size(), std::size_t{PartSlot::FRAMES});
    EXPECT_EQ(completions, 0);
    cdn.release();
    settle();
    EXPECT_EQ(progress.size(), 850U);
    EXPECT_EQ(completions, 1);
}

TEST_F(CarLoading, RemovingTheSlotThatIsStillLoadingEndsTheUpdate) {
    addSlot("body", 1, {BOX});
    held = true;
    const auto hood = addSlot("hood", 2, {BOX});
    view->updateWithPartSlots(car->selectedPartSlotList(), false, counting());
    ASSERT_TRUE(pumpUntil([&] { return !progress.empty(); }));
    // The held picture is never released, so the removal itself has to finish the update.
    view->removePartSlot(hood);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(CarLoading, AViewThatIsDisposedHalfWayGoesQuietAndStaysSafe) {
    const auto body = addSlot("body", 1, {BOX, 1, framesUpTo(20)});
    // The view is disposed from inside its own progress callback, while 19 of the 20 tiles are
    // still to be reported.
    view->progressHandler = {lifetime(), [&](double share) {
                                 progress.push_back(share);
                                 view->dispose();
                             }};
    view->updateWithPartSlots({body}, false, counting());
    view->rotateToFrame(10);
    advance(0.1s);

    view->updateWithPartSlots({body}, false, counting());
    view->removePartSlot(body);
    view->rotateToFrame(3);
    view->showFrame(5);
    view->curate();
    view->startCamera();
    view->getSnapShotForFrame({lifetime(), [](const CarSnapshots&) { FAIL(); }});
    // Neither the unfinished load nor the calls made after disposal may leave anything scheduled.
    EXPECT_EQ(clock().timeToNextCall(), std::nullopt);
    step(4s);
    EXPECT_EQ(progress.size(), 1U);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace gearwick::test
