#include "model/core/images/OpenLoadCap.h"

#include "support/RuntimeFixture.h"

namespace gearwick {
namespace {

constexpr int FULL = OpenLoadCap::maxCountLoader;
constexpr Seconds WAIT = OpenLoadCap::QUIET_BATCH_WAIT;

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

TEST_F(OpenLoadCaps, ABatchWhoseLoadsKeepEndingDrainsBeforeTheNextStartsHoweverLongItTakes) {
    open(FULL + 1);
    EXPECT_EQ(started.size(), FULL);
    for (int load = 0; load < 10; ++load) {
        advanceWithoutSettling(WAIT - 0.5s);
        close(load, 1);
    }
    close(10, FULL - 11);
    EXPECT_EQ(started.size(), FULL);
    EXPECT_TRUE(cap->urlLoaderFull());

    close(FULL - 1, 1);
    EXPECT_EQ(started.size(), FULL + 1);
    EXPECT_EQ(cap->openedLoaderCount(), 1);
}

TEST_F(OpenLoadCaps, AQuietBatchStopsHoldingTheNextBackButStillCountsUntilItsLoadsEnd) {
    open(3 * FULL + 1);
    close(0, FULL - 2);
    advanceWithoutSettling(WAIT - 0.1s);
    EXPECT_EQ(started.size(), FULL);
    advanceWithoutSettling(0.2s);
    EXPECT_EQ(started.size(), 2 * FULL);
    EXPECT_EQ(cap->openedLoaderCount(), FULL + 2);

    // The late ends of the first batch make no room in the second.
    close(FULL - 2, 2);
    EXPECT_EQ(started.size(), 2 * FULL);
    EXPECT_TRUE(cap->urlLoaderFull());

    // A batch that stalls whole is let go too, but no further one while a full batch's worth of loads is stuck.
    advanceWithoutSettling(WAIT + 0.1s);
    EXPECT_EQ(started.size(), 3 * FULL);
    advanceWithoutSettling(3 * WAIT);
    EXPECT_EQ(started.size(), 3 * FULL);
    EXPECT_EQ(cap->openedLoaderCount(), 2 * FULL);

    close(FULL, FULL);
    advanceWithoutSettling(WAIT + 0.1s);
    EXPECT_EQ(started.size(), 3 * FULL + 1);
    close(2 * FULL, FULL + 1);
    EXPECT_EQ(cap->openedLoaderCount(), 0);
    EXPECT_FALSE(cap->urlLoaderFull());
}

} // namespace
} // namespace gearwick
