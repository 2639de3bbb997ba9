/*
 * Drives an `OpenLoadCap` with numbered loads and checks when each batch of FULL loads may start.
 * The fixture's `open` hands the cap two callbacks per load: one notes the batch in `started`, the
 * other closes a load that is given up. Load numbers follow the order of opening and also index
 * `started`, so the tests rely on loads starting in that order. Time passes only through
 * `advanceWithoutSettling`, which lets a test stop just before or just after a limit.
 */
#include "model/core/images/OpenLoadCap.h"

#include "platform/runtime/pictures/PictureMemory.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace gearwick {
namespace {

constexpr int FULL = OpenLoadCap::maxCountLoader;
constexpr int LET_GO = OpenLoadCap::maxLetGoCount;
constexpr Seconds WAIT = OpenLoadCap::QUIET_BATCH_WAIT;
/// Enough for a quiet batch to be noticed.
constexpr Seconds QUIET = WAIT + OpenLoadCap::QUIET_CHECK_INTERVAL + 0.1s;

class OpenLoadCaps : public test::RuntimeFixture {
protected:
    /// A load that is given up closes, unless it is one of `active`.
    void open(int count) {
        for (int load = 0; load < count; ++load) {
            // The number is copied into the give-up callback, because that callback runs later,
            // when `opened` has already moved on.
            const int index = opened++;
            // The batch is asked for inside the start callback, while the load's own batch is the
            // current one. Asking later could give the batch of a following load.
            cap->open({lifetime(), [this] { started.push_back(cap->batch()); }},
                      {lifetime(), [this, index] {
                           // An active load ignores being given up and stays open. Skipping closed
                           // loads keeps `givenUp` to those that were still open at the time-out.
                           if (!active.contains(index) && !closed.contains(index)) {
                               givenUp.insert(index);
                               close(index, 1);
                           }
                       }});
        }
    }
    void close(int first, int count) {
        for (int load = first; load < first + count; ++load) {
            // A load is closed once even if ranges overlap. `at` throws for a load that has not
            // started, so a wrong range fails loudly.
            if (closed.insert(load).second)
                cap->close(started.at(load));
        }
    }

    std::shared_ptr<OpenLoadCap> cap = std::make_shared<OpenLoadCap>();
    int opened = 0;
    /// The batch of each load that started, in the order of starting.
    std::vector<OpenLoadCap::Batch> started;
    std::set<int> closed;
    std::set<int> active;
    std::set<int> givenUp;
};

TEST_F(OpenLoadCaps, ABatchWhoseLoadsKeepEndingOrMovingDrainsBeforeTheNextStartsHoweverLongItTakes) {
    open(FULL + 1);
    EXPECT_EQ(started.size(), FULL);
    // Each end comes half a second before the batch would count as quiet, so the wait has to begin
    // anew every time.
    for (int load = 0; load < 10; ++load) {
        advanceWithoutSettling(WAIT - 0.5s);
        close(load, 1);
    }
    for (int moves = 0; moves < 10; ++moves) {
        advanceWithoutSettling(WAIT - 0.5s);
        cap->moved(started.at(10));
    }
    // This leaves load FULL - 1 as the only open one. The cap still reports full, since single
    // ends make no room until the whole batch has drained.
    close(10, FULL - 11);
    EXPECT_EQ(started.size(), FULL);
    EXPECT_TRUE(cap->urlLoaderFull());

    close(FULL - 1, 1);
    EXPECT_EQ(started.size(), FULL + 1);
    EXPECT_EQ(cap->openedLoaderCount(), 1);
}

TEST_F(OpenLoadCaps, WhatMovesElsewhereDoesNotHoldAQuietBatchBack) {
    const auto other = std::make_shared<OpenLoadCap>();
    other->open({lifetime(), [] {}});
    auto download = pictureMemory().forDownload();
    open(2 * FULL + 1);
    // Load FULL - 1 stays open and silent, so the first batch can only be passed by going quiet.
    close(0, FULL - 1);
    for (int step = 1; step * 0.25s < QUIET; ++step) {
        advanceWithoutSettling(0.25s);
        other->moved(other->batch());
        ASSERT_TRUE(download.resize(step));
    }
    EXPECT_EQ(started.size(), 2 * FULL) << "another cap's loads and picture bytes are not this batch's";

    // A load let go no longer speaks for the batch that followed it.
    for (int step = 1; step * 0.25s < QUIET; ++step) {
        // The reported batch is the first one, already let go. The second batch therefore goes
        // quiet with all its loads open, and the last load starts.
        advanceWithoutSettling(0.25s);
        cap->moved(started.at(FULL - 1));
    }
    EXPECT_EQ(started.size(), 2 * FULL + 1);
}

TEST_F(OpenLoadCaps, AQuietBatchStopsHoldingTheNextBackButStillCountsUntilItsLoadsEnd) {
    open(LET_GO + 3 * FULL + 1);
    close(0, FULL - 2);
    advanceWithoutSettling(WAIT - 0.1s);
    EXPECT_EQ(started.size(), FULL);
    // The two advances add up to QUIET: the first stops 0.1 s short of WAIT, the second passes the
    // next check.
    advanceWithoutSettling(QUIET - WAIT + 0.1s);
    EXPECT_EQ(started.size(), 2 * FULL);
    // The new batch of FULL loads plus the two let go, which still count as open.
    EXPECT_EQ(cap->openedLoaderCount(), FULL + 2);

    // The late ends of the first batch make no room in the second.
    close(FULL - 2, 2);
    EXPECT_EQ(started.size(), 2 * FULL);
    EXPECT_TRUE(cap->urlLoaderFull());

    // Batches that stall whole are let go too, but no further one while too many loads are stuck.
    for (int batch = 0; batch < LET_GO / FULL + 3; ++batch)
        advanceWithoutSettling(QUIET);
    // FULL loads of the first batch have ended, LET_GO are let go and FULL are in the current
    // batch. The loop runs three rounds more than that takes, and they start nothing.
    EXPECT_EQ(started.size(), LET_GO + 2 * FULL);
    EXPECT_EQ(cap->openedLoaderCount(), LET_GO + FULL);

    // Ending one let-go batch brings the number of stuck loads below the limit, so the next quiet
    // batch can be let go again.
    close(FULL, FULL);
    advanceWithoutSettling(QUIET);
    EXPECT_EQ(started.size(), LET_GO + 3 * FULL);
    close(2 * FULL, LET_GO + FULL);
    EXPECT_EQ(started.size(), LET_GO + 3 * FULL + 1);
    close(LET_GO + 3 * FULL, 1);
    EXPECT_EQ(cap->openedLoaderCount(), 0);
    EXPECT_FALSE(cap->urlLoaderFull());
    EXPECT_THAT(givenUp, testing::IsEmpty());
}

TEST_F(OpenLoadCaps, LoadsThatOneStallLetGoAreGivenUpTogetherWhenItHasLastedItsTimeOut) {
    // A load stalls in each batch, and the batches' healthy loads end at once.
    constexpr int BATCHES = 4;
    const std::set<int> stalled = {10, FULL + 20, 2 * FULL + 30, 3 * FULL + 40};
    // The third batch's stalled load stands for one that is still moving when the time-out comes.
    active = {2 * FULL + 30};
    open(BATCHES * FULL + 1);
    const Seconds opened = timers().now();
    for (int batch = 0; batch < BATCHES; ++batch) {
        for (int load = batch * FULL; load < (batch + 1) * FULL; ++load) {
            if (!stalled.contains(load))
                close(load, 1);
        }
        advanceWithoutSettling(QUIET);
        // After round 0 two batches have started, after round 1 three. In round 3 the formula
        // would give 5 * FULL, but only 4 * FULL + 1 loads were opened.
        ASSERT_EQ(started.size(), std::min(std::size_t(batch + 2) * FULL, std::size_t{BATCHES} * FULL + 1));
    }
    close(BATCHES * FULL, 1);
    EXPECT_THAT(givenUp, testing::IsEmpty());
    EXPECT_EQ(cap->openedLoaderCount(), BATCHES);

    // The time-out runs from the first batch's opening, not from when each batch was let go. The
    // two advances bracket that moment by 0.1 s on either side.
    advanceWithoutSettling(opened + OpenLoadCap::STALL_TIME_OUT - timers().now() - 0.1s);
    EXPECT_THAT(givenUp, testing::IsEmpty());
    advanceWithoutSettling(0.2s);
    EXPECT_EQ(givenUp, (std::set<int>{10, FULL + 20, 3 * FULL + 40})) << "all but the one that moved meanwhile";
    EXPECT_EQ(cap->openedLoaderCount(), 1);

    // A later stall is timed from its own start.
    close(2 * FULL + 30, 1);
    open(FULL);
    const Seconds later = timers().now();
    // The new loads are numbered from BATCHES * FULL + 1, and closing FULL - 1 of them leaves only
    // the last one stalled.
    close(BATCHES * FULL + 1, FULL - 1);
    advanceWithoutSettling(QUIET);
    EXPECT_EQ(cap->openedLoaderCount(), 1);
    advanceWithoutSettling(later + OpenLoadCap::STALL_TIME_OUT - timers().now() - 0.1s);
    EXPECT_EQ(givenUp.size(), 3U);
    advanceWithoutSettling(0.2s);
    EXPECT_EQ(givenUp.size(), 4U);
    EXPECT_EQ(cap->openedLoaderCount(), 0);
}

} // namespace
} // namespace gearwick
