// The offline download of a whole car, against several curl processes fetching the same URLs into the same files.

#include "benchmarks/MachineLimit.h"
#include "benchmarks/SampleCars.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlot.h"
#include "model/parts/PartSlotsProxy.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QDir>

namespace gearwick::benchmark {
namespace {

// With an odd number of rounds the median is a time that was really measured: of five, the third
// in order, whatever the two slowest took.
constexpr int ROUNDS = 5;

// Looks through slots, parts, materials and their images, and ends at the first picture that has a
// packed provider. One such picture rules the whole car out; a car without any pictures counts as
// having none.
bool hasPackedFiles(const Car& car) {
    const auto isPacked = [](const auto& picture) { return picture->materialGwkProvider() != nullptr; };
    for (const auto& slot : car.possiblePartSlotsSorted()) {
        for (const auto& part : slot->possibleParts) {
            for (const auto& material : part->possibleMaterials()) {
                if (std::ranges::any_of(material->images(), isPacked))
                    return true;
            }
        }
    }
    return false;
}

/// Only such a car lets curl write the very files that the application writes: it cannot unpack.
std::shared_ptr<Car> loadCarOfSingleFiles(test::TestRuntime& run, const test::TestModel& model) {
    // The loop goes over the finished list, so every sample car has been loaded before the first
    // one is looked at. The first match wins, in the order of the service.
    for (auto& car : loadSampleCars(run, model)) {
        if (!hasPackedFiles(*car))
            return car;
    }
    throw std::runtime_error("no car comes in single files");
}

// Serves the untimed round and the timed ones alike. The slots are added between the preparation
// and the start, and all possible slots are taken, not only the selected ones.
void download(test::TestRuntime& run, test::TestModel& model, const Car& car) {
    auto& downloads = facade().retrieveProxy<PartSlotsProxy>();
    downloads.prepareForDownload(car);
    for (const auto& slot : car.possiblePartSlotsSorted())
        downloads.addPartSlotForDownload(slot);
    downloads.startDownload(car);
    // That the proxy is no longer downloading says only that it came to an end. Whether it ended
    // well is told by the notification that is looked for next.
    require(run.pumpUntil([&] { return !downloads.isDownloading(); }), "the download did not end");
    require(model.takeNotifications().contains("CarPartsDownloaded"), "the download failed");
}

/// A baseline that wrote nothing would be no baseline.
void requireFilesOf(const QStringList& urls) {
    require(std::ranges::all_of(
                urls, [](const QString& url) { return files().exists(PictureCache::fileForCarPicture(url)); }),
            "curl left files unwritten");
}

std::vector<Figure> measureOfflineDownload(const Setting& setting) {
    test::TestRuntime run;
    useStandIn(setting);
    // Set before any car is loaded, because the sample cars are loaded at the frame step that
    // holds at that moment.
    Car::stepOfFrameIndex_global = Car::HIGH_FRAME_STEP;
    test::TestModel model;
    const auto car = loadCarOfSingleFiles(run, model);

    // A round that is not timed warms the service up and tells which files there are.
    QStringList urls;
    // The hook only notes the URL of each request. It returns false and the download still runs to
    // its end, as download() itself demands.
    runtime().http().setFaultHook({run.lifetime(), [&](const HttpRequest& request) {
                                       urls += request.url;
                                       return false;
                                   }});
    download(run, model, *car);
    // Taken out before the timed rounds. Otherwise each of them would append its URLs again, and
    // curl would have to fetch a longer list from round to round.
    runtime().http().setFaultHook({});
    const QString lists = run.temporaryPath("curl");
    require(QDir().mkpath(lists), "no folder for the lists of curl");

    const QString pictures = runtime().folders().cache + '/' + PictureCache::ROOT;
    std::vector<double> application;
    std::vector<double> curl;
    for (int round = 0; round < ROUNDS; ++round) {
        // The pictures are removed before either side runs, so that both start from the same empty
        // folder. Files left by the first would spare the second its work.
        files().remove(pictures);
        application.push_back(millisecondsOf([&] { download(run, model, *car); }));
        files().remove(pictures);
        curl.push_back(fetchInParallel(
            urls, [](int, const QString& url) { return PictureCache::fileForCarPicture(url); }, lists));
        // Stands outside the time of curl, which fetchInParallel has already returned, and before
        // the next round removes the files.
        requireFilesOf(urls);
    }
    const QString what =
        QString("Offline download of %1 files, against %2 curl processes").arg(urls.size()).arg(CURL_PROCESSES);
    return {{what, "ms", median(application), median(curl), 1.1}};
}

const Registration registration{"offline-download", measureOfflineDownload};

} // namespace
} // namespace gearwick::benchmark
