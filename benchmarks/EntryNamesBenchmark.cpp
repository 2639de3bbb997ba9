// Storing the name of a packed frame must not get slower as the cache grows.

#include "benchmarks/Benchmark.h"
#include "model/users/FrameNames.h"
#include "support/RuntimeFixture.h"

#include <numeric>

namespace gearwick::benchmark {
namespace {

constexpr int EARLY = 200;
constexpr int LATE = 20'000;
/// One call is too short to time, so each figure is the mean of the calls that lead up to it.
constexpr int WINDOW = 100;
constexpr int ROUNDS = 5;
constexpr double MICROSECONDS_PER_MILLISECOND = 1000;

/// The cost of each call, in microseconds, starting from an empty store.
std::vector<double> storeNames() {
    const test::TestRuntime run;
    std::vector<double> costs;
    for (int index = 0; index < LATE; ++index) {
        const QString name = QString("layer00%1_120_64.png").arg(index);
        const QString path = run.temporaryPath(QString("cache/Cars/car/disks/part/glossy/0_1_2_%1.png").arg(index));
        costs.push_back(MICROSECONDS_PER_MILLISECOND *
                        millisecondsOf([&] { FrameNames::saveNameOfImage(name, path); }));
    }
    return costs;
}

double meanUpTo(const std::vector<double>& costs, int count) {
    return std::accumulate(costs.begin() + count - WINDOW, costs.begin() + count, 0.0) / WINDOW;
}

std::vector<Figure> measureEntryNames(const Setting&) {
    std::vector<double> early;
    std::vector<double> late;
    for (int round = 0; round < ROUNDS; ++round) {
        const std::vector<double> costs = storeNames();
        early.push_back(meanUpTo(costs, EARLY));
        late.push_back(meanUpTo(costs, LATE));
    }
    return {{"Storing the 20,000th entry name, against the 200th", "us", median(late), median(early), 2}};
}

const Registration registration{"entry-names", measureEntryNames};

} // namespace
} // namespace gearwick::benchmark
