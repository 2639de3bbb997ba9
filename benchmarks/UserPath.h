#pragma once

#include <QJsonObject>
#include <QSize>
#include <QString>

#include <chrono>

namespace gearwick::benchmark {

/// What one run of the application, started as a user starts it, saw on its way. Times are in milliseconds since
/// the process was started; sizes in bytes.
struct UserPathRun {
    double homePainted = 0;
    double cataloguePainted = 0;
    /// Of the home screen and of the editor, each with a car's pictures at rest: CPU time per second of real time.
    double homeCoresAtRest = 0;
    double editorCoresAtRest = 0;
    double networkOpen = 0;
    double cacheOpen = 0;
    /// The longest time that the application's thread was busy in one go, while the car opened from the network.
    double longestStall = 0;
    double wholeTurningFrame = 0;
    double residentAtHome = 0;
    double residentWithCar = 0;
    double residentAfterLeaving = 0;
    double decodedPixels = 0;
    int tiles = 0;

    [[nodiscard]] QJsonObject toJson() const;
    static UserPathRun fromJson(const QJsonObject& object);
};

/// The car that the user path opens, at HIGH.
inline const QString USER_PATH_CAR = "Strale GT";
inline constexpr QSize USER_PATH_SCREEN{1334, 750};

/// The system-wide monotonic clock in nanoseconds, which a child process and its parent read alike.
inline qint64 monotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Resident memory of this process, all its threads' included.
double residentBytes();
/// CPU time of this process, all its threads' included, in seconds.
double cpuSeconds();

/// Runs the application in this process under the settings of the stand-in at `standInFolder` with its data in
/// `dataFolder`, walks the user path and writes what it saw to `report` (one JSON object), plus the files of the
/// car's tiles to `tileList` and the pictures that it downloaded to `downloadList`. `startedAt` is the monotonic
/// clock when the parent started this process.
int runUserPath(const QString& standInFolder, const QString& dataFolder, qint64 startedAt, const QString& report);

} // namespace gearwick::benchmark
