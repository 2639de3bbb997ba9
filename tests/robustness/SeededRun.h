#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <random>

namespace gearwick::test {

/// How long a randomised test runs and from which seed. By default it is short and always the same; the environment
/// makes it long or replays a failure:
///
///     export GEARWICK_COUNT=200000 GEARWICK_SEED=17
///     tools/sandbox build/sanitize/bin/robustness_tests --gtest_filter='*Monkey*'
struct SeededRun {
    std::uint64_t seed;
    long count;

    /// `shortCount` unless GEARWICK_COUNT says otherwise; the seed is GEARWICK_SEED's, or 1.
    static SeededRun fromEnvironment(long shortCount) {
        bool isCount = false;
        const long count = qEnvironmentVariable("GEARWICK_COUNT").toLong(&isCount);
        bool isSeed = false;
        const std::uint64_t seed = qEnvironmentVariable("GEARWICK_SEED").toULongLong(&isSeed);
        return {isSeed ? seed : 1, isCount && count > 0 ? count : shortCount};
    }

    /// Whether this is a run started by hand to go long, in which every goal must be met.
    [[nodiscard]] bool isLong(long shortCount) const { return count > shortCount * 10; }

    /// What to put in front of the command to see the same run again.
    [[nodiscard]] std::string replay() const {
        return "GEARWICK_SEED=" + std::to_string(seed) + " GEARWICK_COUNT=" + std::to_string(count);
    }
};

/// A seeded source of choices.
class Chooser {
public:
    explicit Chooser(std::uint64_t seed) : m_engine(seed) {}

    /// From 0 to `size` - 1; `size` must be positive.
    int below(int size) { return std::uniform_int_distribution<int>(0, size - 1)(m_engine); }
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }
    bool chance(double probability) { return between(0, 1) < probability; }
    template <class Container>
    const auto& oneOf(const Container& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(std::size(items))))];
    }
    /// The index of an entry, each as likely as its weight.
    template <class Weights>
    int weighted(const Weights& weights) {
        std::discrete_distribution<int> choice(std::begin(weights), std::end(weights));
        return choice(m_engine);
    }
    std::mt19937_64& engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

} // namespace gearwick::test
