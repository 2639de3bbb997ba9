#include "model/core/images/OpenLoadCap.h"

#include "platform/runtime/pictures/PictureMemory.h"
#include "support/RuntimeFixture.h"

namespace gearwick {
namespace {

constexpr int FULL = OpenLoadCap::maxCountLoader;
constexpr int LET_GO = OpenLoadCap::maxLetGoCount;
constexpr Seconds WAIT = OpenLoadCap::QUIET_BATCH_WAIT;
/// Enough for a quiet batch to be noticed.
constexpr Seconds QUIET = WAIT + OpenLoadCap::QUIET_CHECK_INTERVAL + 0.1s;

class OpenLoadCaps : public test::RuntimeFixture {
protected:
    void open(int count) {
        for (int load = 0; load < count; ++load)
            cap->open({lifetime(), [this] { started.push_back(cap->batch()); }});
    }
    void close(int first, int count) {
        for (int load = first; load < first + count; ++load)
            cap->close(started.at(load));
    }

    std::shared_ptr<OpenLoadCap> cap = std::make_shared<OpenLoadCap>();
    /// The batch of each load that started, in the order of starting.
    std::vector<OpenLoadCap::Batch> started;
};

TEST_F(OpenLoadCaps, ABatchWhoseLoadsKeepEndingOrReceivingDrainsBeforeTheNextStartsHoweverLongItTakes) {
    open(FULL + 1);
    EXPECT_EQ(started.size(), FULL);
    for (int load = 0; load < 10; ++load) {
        advanceWithoutSettling(WAIT - 0.5s);
        close(load, 1);
    }
    auto download = pictureMemory().forDownload();
    for (int bytes = 1; bytes <= 10; ++bytes) {
        advanceWithoutSettling(WAIT - 0.5s);
        ASSERT_TRUE(download.resize(bytes));
    }
    close(10, FULL - 11);
    EXPECT_EQ(started.size(), FULL);
    EXPECT_TRUE(cap->urlLoaderFull());

    close(FULL - 1, 1);
    EXPECT_EQ(started.size(), FULL + 1);
    EXPECT_EQ(cap->openedLoaderCount(), 1);
}

TEST_F(OpenLoadCaps, AQuietBatchStopsHoldingTheNextBackButStillCountsUntilItsLoadsEnd) {
    open(LET_GO + 3 * FULL + 1);
    close(0, FULL - 2);
    advanceWithoutSettling(WAIT - 0.1s);
    EXPECT_EQ(started.size(), FULL);
    advanceWithoutSettling(QUIET - WAIT + 0.1s);
    EXPECT_EQ(started.size(), 2 * FULL);
    EXPECT_EQ(cap->openedLoaderCount(), FULL + 2);

    // The late ends of the first batch make no room in the second.
    close(FULL - 2, 2);
    EXPECT_EQ(started.size(), 2 * FULL);
    EXPECT_TRUE(cap->urlLoaderFull());

    // Batches that stall whole are let go too, but no further one while too many loads are stuck.
    for (int batch = 0; batch < LET_GO / FULL + 3; ++batch)
        advanceWithoutSettling(QUIET);
    EXPECT_EQ(started.size(), LET_GO + 2 * FULL);
    EXPECT_EQ(cap->openedLoaderCount(), LET_GO + FULL);

    close(FULL, FULL);
    advanceWithoutSettling(QUIET);
    EXPECT_EQ(started.size(), LET_GO + 3 * FULL);
    close(2 * FULL, LET_GO + FULL);
    EXPECT_EQ(started.size(), LET_GO + 3 * FULL + 1);
    close(LET_GO + 3 * FULL, 1);
    EXPECT_EQ(cap->openedLoaderCount(), 0);
    EXPECT_FALSE(cap->urlLoaderFull());
}

} // namespace
} // namespace gearwick
