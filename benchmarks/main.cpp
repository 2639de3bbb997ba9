#include "benchmarks/Benchmark.h"
#include "platform/runtime/PerRun.h"

#include <QGuiApplication>

#include <cstdio>
#include <map>

namespace gearwick::benchmark {

namespace {

std::map<QString, Registration::Measurement>& measurements() {
    static std::map<QString, Registration::Measurement> all;
    return all;
}

void printRow(const Figure& figure) {
    const QString ratio = figure.baseline > 0 ? QString::number(figure.measured / figure.baseline, 'f', 2) : "-";
    QString bar = figure.baseline > 0 ? QString("%1 x").arg(figure.bar) : QString::number(figure.allowance);
    if (figure.baseline > 0 && figure.allowance > 0)
        bar += QString(" or %1").arg(figure.allowance, 0, 'f', 1);
    std::printf("%-58s %10.2f %10.2f %-7s %6s  %-14s %s\n", qPrintable(figure.what), figure.measured, figure.baseline,
                qPrintable(figure.unit), qPrintable(ratio), qPrintable(bar), figure.passes() ? "ok" : "SHORT");
    std::fflush(stdout);
}

/// Runs the benchmarks of the given names, or all. False when a figure falls short or a benchmark fails.
bool run(const Setting& setting, const QStringList& names) {
    std::printf("%-58s %10s %10s %-7s %6s  %s\n", "", "measured", "baseline", "", "ratio", "bar");
    bool passed = true;
    for (const auto& [name, measure] : measurements()) {
        if (!names.isEmpty() && !names.contains(name))
            continue;
        try {
            for (const Figure& figure : measure(setting)) {
                printRow(figure);
                passed = passed && figure.passes();
            }
        } catch (const std::exception& error) {
            std::printf("%s failed: %s\n", qPrintable(name), error.what());
            passed = false;
        }
        resetPerRunValues();
    }
    return passed;
}

} // namespace

Registration::Registration(QString name, Measurement measurement) {
    measurements().emplace(std::move(name), std::move(measurement));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace gearwick::benchmark

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: gearwick-bench STAND-IN-FOLDER [BENCHMARK...]\n", stderr);
        return 2;
    }
    return gearwick::benchmark::run({arguments[1]}, arguments.mid(2)) ? 0 : 1;
}
