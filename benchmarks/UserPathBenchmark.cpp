// What a user waits for, from outside the application: start-up, opening the richest car from the network and from
// the cache, frames meanwhile, the CPU that the screens take at rest and the resident memory of the process. Each
// round starts the application afresh, on an empty data folder, and beside it the machine's limit for the same work.

#include "benchmarks/Benchmark.h"
#include "benchmarks/MachineLimit.h"
#include "benchmarks/SampleCars.h"
#include "benchmarks/UserPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace gearwick::benchmark {
namespace {

constexpr int ROUNDS = 5;
// Five minutes, far more than the 20 seconds that one step of the walk may wait, so that a stuck
// step can report itself before the process is killed.
constexpr int CHILD_PATIENCE_MS = 300000;
/// The screen's wait before a car whose documents are in the response cache is built; it stays, and is counted
/// apart.
constexpr double CACHED_CAR_WAIT_MS = 500;
// About 16.7 ms, one frame at 60 Hz; the row for the longest frame uses twice that, about 33.3 ms.
constexpr double DISPLAY_FRAME_MS = 1000.0 / 60;
constexpr double MEBIBYTE = 1 << 20;

// A file that is absent or holds no JSON object gives an empty object, not an error. The caller
// then has to tell by the exit of the process that something went wrong.
QJsonObject readReport(const QString& file) {
    std::ifstream stream(file.toStdString());
    std::stringstream text;
    text << stream.rdbuf();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
}

/// Starts this program again in `mode`, and returns what it reported.
QJsonObject runChild(const QStringList& arguments, const QString& report) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    auto environment = QProcessEnvironment::systemEnvironment();
    // Switches Qt's scaling off, so that one unit of the window is one pixel in the child,
    // whatever screen it runs on. The bare window gets the same setting, which keeps the two
    // comparable.
    environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    child.setProcessEnvironment(environment);
    // The clock is read just before the start and handed over as the first argument. The child
    // subtracts it from its own reading, so its times include the creation of the process and the
    // loading of its libraries.
    QStringList all{QString::number(monotonicNanoseconds())};
    all += arguments;
    child.start(QCoreApplication::applicationFilePath(), all);
    const bool ended = child.waitForFinished(CHILD_PATIENCE_MS);
    if (!ended)
        child.kill();
    // The report is read before the exit is judged. A child that failed with a reason of its own
    // is thus quoted, and the general message is left for one that crashed, hung or ended badly
    // without a word.
    QJsonObject found = readReport(report);
    if (found.contains("failure"))
        throw std::runtime_error(found["failure"].toString().toStdString());
    require(ended && child.exitCode() == 0, "the application's run did not end well");
    return found;
}

double bareWindowFirstFrame(const QString& folder) {
    const QString report = folder + "/bare.txt";
    QProcess child;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_ENABLE_HIGHDPI_SCALING", "0");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // A program of its own, which loads none of the application's libraries.
    child.start(QCoreApplication::applicationDirPath() + "/gearwick-bare-window",
                {QString::number(monotonicNanoseconds()), report});
    require(child.waitForFinished() && child.exitCode() == 0, "the bare window did not show");
    std::ifstream stream(report.toStdString());
    double milliseconds = 0;
    // Refuses a report that is missing, is not a number or gives zero, since this time is the
    // measure for both start-up rows.
    require(static_cast<bool>(stream >> milliseconds) && milliseconds > 0, "the bare window gave no time");
    return milliseconds;
}

// Turns the tiles of the report into what decodeOnAllCores takes. The keys are those that
// Walk::recordTiles writes; a missing one would give an empty text or false.
std::vector<PictureFile> picturesOf(const QJsonArray& tiles) {
    std::vector<PictureFile> pictures;
    for (const auto& value : tiles) {
        const QJsonObject tile = value.toObject();
        pictures.push_back(
            {tile["file"].toString(), tile["url"].toString(), tile["entry"].toString(), tile["scrambled"].toBool()});
    }
    return pictures;
}

// Picks one member out of all runs, in their order, so that the same few lines serve every figure
// of the table.
std::vector<double> field(const std::vector<UserPathRun>& runs, double UserPathRun::*member) {
    std::vector<double> values;
    values.reserve(runs.size());
    for (const auto& run : runs)
        values.push_back(run.*member);
    return values;
}

std::vector<Figure> measureUserPath(const Setting& setting) {
    std::vector<UserPathRun> runs;
    std::vector<double> bareWindows;
    std::vector<double> networkLimits;
    std::vector<double> cacheLimits;
    for (int round = 0; round < ROUNDS; ++round) {
        // Each round has a folder of its own, which is removed with everything in it when the
        // round ends. The application therefore finds no cache from the round before, and its
        // files last until both decodings below are done.
        const QTemporaryDir folder;
        require(folder.isValid(), "no temporary folder");
        bareWindows.push_back(bareWindowFirstFrame(folder.path()));

        const QString report = folder.filePath("run.json");
        // Returns only when the application has ended, so that curl and the decoding have the
        // machine to themselves.
        const QJsonObject found =
            runChild({"--user-path", setting.standInFolder, folder.filePath("data"), report}, report);
        runs.push_back(UserPathRun::fromJson(found));

        // The same files, fetched and decoded as fast as the machine can, while the application's are still there.
        const auto pictures = picturesOf(found["tileFiles"].toArray());
        QStringList downloads;
        for (const auto& url : found["downloads"].toArray())
            downloads += url.toString();
        require(!downloads.isEmpty(), "the car came without downloads");
        const QString fetched = folder.filePath("fetched");
        QDir().mkpath(fetched);
        // The files are named by their index in the list, so two URLs that end alike cannot
        // overwrite each other.
        const double fetching = fetchInParallel(
            downloads, [&](int index, const QString&) { return QString("%1/%2").arg(fetched).arg(index); }, fetched);
        // Fetching and decoding are measured one after the other and added for the network: 400 ms
        // and 100 ms make a limit of 500. From the cache only decoding is left, and it is measured
        // once more for its own limit.
        const double decoding = decodeOnAllCores(pictures);
        networkLimits.push_back(fetching + decoding);
        cacheLimits.push_back(decodeOnAllCores(pictures));
    }

    const auto middle = [&](double UserPathRun::*member) { return median(field(runs, member)); };
    std::vector<double> addedByCar;
    std::vector<double> afterLeaving;
    for (const auto& run : runs) {
        // The difference is formed within each run before the median is taken, because the two
        // values belong to the same process. With 300 MiB holding the car and 180 at home, the run
        // adds 120.
        addedByCar.push_back((run.residentWithCar - run.residentAtHome) / MEBIBYTE);
        afterLeaving.push_back(run.residentAfterLeaving / MEBIBYTE);
    }
    std::vector<double> cacheOpens;
    cacheOpens.reserve(runs.size());
    // Takes the fixed wait off each opening, so 740 ms become 240. The wait has a row of its own
    // in the table, which is a constant and not measured.
    for (const auto& run : runs)
        cacheOpens.push_back(run.cacheOpen - CACHED_CAR_WAIT_MS);
    const double bareWindow = median(bareWindows);
    // The number of tiles only goes into the label, and is taken from the first run.
    const QString tiles = QString::number(runs.front().tiles);
    // Rows that compare give the median of the application and then that of the machine's limit.
    // Those that hold against a fixed bound have 0 in the place of the limit, and the bound comes
    // last.
    return {
        {"Start-up to the painted home screen, against a bare GL window", "ms", middle(&UserPathRun::homePainted),
         bareWindow, 1.5},
        {"Start-up to the catalogue, against a bare GL window", "ms", middle(&UserPathRun::cataloguePainted),
         bareWindow, 1.5},
        {"Home screen at rest", "cores", middle(&UserPathRun::homeCoresAtRest), 0, 1, 0.5},
        {"Tap to " + tiles + " tiles shown, from the network, against curl and all cores", "ms",
         middle(&UserPathRun::networkOpen), median(networkLimits), 1.3},
        {"Longest frame while it opens from the network", "ms", middle(&UserPathRun::longestStall), 0, 1,
         2 * DISPLAY_FRAME_MS},
        {"Editor at rest", "cores", middle(&UserPathRun::editorCoresAtRest), 0, 1, 0.5},
        {"Turning frame in the editor, whole and swapped", "ms", middle(&UserPathRun::wholeTurningFrame), 0, 1,
         DISPLAY_FRAME_MS},
        {"The screen's fixed wait before a cached car, counted apart", "ms", CACHED_CAR_WAIT_MS, 0, 1,
         CACHED_CAR_WAIT_MS},
        {"Tap to tiles shown from the cache, less that wait, against all cores", "ms", median(cacheOpens),
         median(cacheLimits), 1.15},
        {"Resident memory added by the open car, against its decoded pixels", "MiB", median(addedByCar),
         middle(&UserPathRun::decodedPixels) / MEBIBYTE, 1.15},
        {"Resident memory after leaving the car, against before opening it", "MiB", median(afterLeaving),
         middle(&UserPathRun::residentAtHome) / MEBIBYTE, 1.1},
    };
}

const Registration registration{"user-path", measureUserPath};

} // namespace
} // namespace gearwick::benchmark
