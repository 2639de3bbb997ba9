#include "benchmarks/Benchmark.h"
#include "benchmarks/UserPath.h"
#include "platform/runtime/PerRun.h"

#include <QApplication>
#include <QProcess>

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

/// Runs one benchmark in this process. False when a figure falls short or the benchmark fails.
bool runOne(const Setting& setting, const QString& name) {
    bool passed = true;
    try {
        for (const Figure& figure : measurements().at(name)(setting)) {
            printRow(figure);
            passed = passed && figure.passes();
        }
    } catch (const std::exception& error) {
        std::printf("%s failed: %s\n", qPrintable(name), error.what());
        passed = false;
    }
    std::fflush(stdout);
    resetPerRunValues();
    return passed;
}

/// Runs the benchmarks of the given names, or all, each in a process of its own, so that none inherits the memory,
/// threads or caches of another. False when a figure falls short or a benchmark fails.
bool run(const Setting& setting, const QStringList& names) {
    std::printf("%-58s %10s %10s %-7s %6s  %s\n", "", "measured", "baseline", "", "ratio", "bar");
    std::fflush(stdout);
    bool passed = true;
    for (const auto& [name, measure] : measurements()) {
        if (!names.isEmpty() && !names.contains(name))
            continue;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {setting.standInFolder, "--only", name});
        passed =
            child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && passed;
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
    using namespace gearwick::benchmark;
    const QStringList arguments = [&] {
        QStringList all;
        for (int index = 0; index < argc; ++index)
            all += QString::fromLocal8Bit(argv[index]);
        return all;
    }();
    // The runs that the user-path benchmark starts, each given the clock at its start.
    if (arguments.size() == 6 && arguments[2] == "--user-path") {
        const QApplication application(argc, argv);
        return runUserPath(arguments[3], arguments[4], arguments[1].toLongLong(), arguments[5]);
    }
    const QApplication application(argc, argv);
    if (arguments.size() < 2) {
        std::fputs("usage: gearwick-bench STAND-IN-FOLDER [BENCHMARK...]\n", stderr);
        return 2;
    }
    if (arguments.size() == 4 && arguments[2] == "--only")
        return runOne({arguments[1]}, arguments[3]) ? 0 : 1;
    return run({arguments[1]}, arguments.mid(2)) ? 0 : 1;
}
