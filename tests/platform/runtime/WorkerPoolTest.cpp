/*
 * Checks how the worker pool limits undelivered results, shares the event loop and handles a job
 * that throws. Jobs run on worker threads and their results are delivered while the test's thread
 * pumps events, so nothing arrives until settle().
 */
#include "platform/runtime/WorkerPool.h"

#include "support/RuntimeFixture.h"

#include <QTimer>

#include <atomic>
#include <thread>

namespace gearwick::test {
namespace {

using WorkerPoolTest = RuntimeFixture;

/// Claims to fill the backlog all by itself.
struct HugeResult {
    [[nodiscard]] std::size_t sizeInBytes() const { return WorkerPool::MAX_BACKLOG_BYTES; }
};

TEST_F(WorkerPoolTest, WorkersPauseWhileTheBacklogIsFullAndSkipAbandonedJobs) {
    constexpr int JOBS = 200;
    std::atomic<int> started = 0;
    int delivered = 0;
    Scope abandoned;
    // Counts the start, then returns a result that fills the backlog alone.
    const auto work = [&] { return ++started, HugeResult(); };
    for (int job = 0; job < JOBS; ++job)
        runtime().workers().run(abandoned.lifetime(), work, [&](HugeResult) { ++delivered; });
    runtime().workers().run(lifetime(), work, [&](HugeResult) { ++delivered; });
    // Time enough for workers that would not pause to run through all jobs.
    std::this_thread::sleep_for(100ms);

    abandoned.cancel();
    settle();
    EXPECT_EQ(delivered, 1);
    // Fewer than 20 of the 200 abandoned jobs may have started, even after settle() has emptied
    // the queue.
    EXPECT_LT(started, JOBS / 10);
    restartRuntime();
}

TEST_F(WorkerPoolTest, TheEventLoopGetsTurnsBetweenSlowDeliveries) {
    constexpr int JOBS = 20;
    QString order;
    QTimer frames;
    frames.callOnTimeout([&] { order += 'f'; });
    frames.start(1);
    const auto deliverSlowly = [&](int) {
        // Longer than the timer's 1 ms, so a frame is due after each delivery. Up to three
        // deliveries in a row are tolerated.
        std::this_thread::sleep_for(5ms);
        order += 'd';
    };
    for (int job = 0; job < JOBS; ++job)
        runtime().workers().run(
            lifetime(), [] { return 0; }, deliverSlowly);
    settle();

    EXPECT_EQ(order.count('d'), JOBS);
    EXPECT_FALSE(order.contains("dddd")) << order.toStdString();
}

TEST_F(WorkerPoolTest, AJobThatThrowsIsReportedAndStillEnds) {
    std::optional<int> result;
    runtime().workers().run(
        lifetime(), []() -> int { throw std::runtime_error("broken"); }, [&](int value) { result = value; });
    settle();
    // The delivery still comes, with a default value in place of the missing result.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(takeUncaughtErrors(), QStringList{"broken"});
}

} // namespace
} // namespace gearwick::test
