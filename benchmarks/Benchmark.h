#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace gearwick::benchmark {

/// One row of the table: a measurement beside its baseline from the same run.
struct Figure {
    QString what;
    QString unit;
    double measured = 0;
    double baseline = 0;
    /// The figure passes while it is at most this many times the baseline...
    double bar = 1;
    /// ...or at most this much, whatever the baseline.
    double allowance = 0;

    [[nodiscard]] bool passes() const { return measured <= std::max(bar * baseline, allowance); }
};

/// What the benchmarks are given to work with.
struct Setting {
    /// The data folder of a running stand-in service with the sample cars; it holds settings.json.
    QString standInFolder;
};

/// Enters a benchmark in the program: `const Registration registration{"storage", measureStorage};`
struct Registration {
    using Measurement = std::function<std::vector<Figure>(const Setting&)>;
    Registration(QString name, Measurement measurement);
};

template <class Function>
double millisecondsOf(Function&& function) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<Function>(function)();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The middle value, which one disturbed round does not move.
double median(std::vector<double> values);

} // namespace gearwick::benchmark
