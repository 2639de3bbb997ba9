// The app's resident size while a hostile image host serves pictures of 8000 x 8000 pixels in a quarter of a megabyte
// each, pictures of 4096 x 4096 pixels, or gzip bombs, as thumbnails in list cells and as every layer of a car at HIGH.
// It stands beside the resident size with the richest sample car open at HIGH from a proper host. Resident memory is
// what the system counts for the process, worker threads and a software renderer's textures included; the hostile host
// comes second, so its figure also holds what the process kept from the proper car.

#include "benchmarks/SampleCars.h"
#include "benchmarks/Showroom.h"
#include "hosts/desktop/FrameLoop.h"
#include "model/brands/Brand.h"
#include "model/brands/BrandsProxy.h"
#include "model/core/Constants.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartNames.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/StandIn.h"
#include "view/components/core/ImageLoaderWithStates.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <thread>

namespace gearwick::benchmark {
namespace {

constexpr QSizeF CELL{150, 70};
constexpr int CELLS = 7;
constexpr double MEBIBYTE = 1 << 20;
/// Past this, the hostile host has won: the run stops before it takes the machine down.
constexpr std::int64_t CEILING_BYTES = std::int64_t{4} << 30;
constexpr std::chrono::milliseconds SAMPLE_INTERVAL{2};
constexpr std::chrono::milliseconds CHECK_INTERVAL{10};
constexpr Seconds PATIENCE = 60s;

/// A figure of /proc/self/status in bytes, such as "VmRSS".
std::int64_t statusBytes(const QByteArray& name) {
    QFile status("/proc/self/status");
    require(status.open(QIODevice::ReadOnly), "/proc/self/status cannot be read");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':')) {
            constexpr std::int64_t KIBIBYTE = 1024;
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLongLong() * KIBIBYTE;
        }
    }
    throw std::runtime_error("/proc/self/status lacks a figure");
}

/// Watches the resident size on a thread of its own, so that a burst on the workers is not missed between frames.
class ResidentPeak {
public:
    ResidentPeak() : m_peak(statusBytes("VmRSS")) {
        m_sampler = std::thread([this] {
            while (!m_stop) {
                const std::int64_t now = statusBytes("VmRSS");
                m_peak = std::max(m_peak.load(), now);
                std::this_thread::sleep_for(SAMPLE_INTERVAL);
            }
        });
    }
    ResidentPeak(const ResidentPeak&) = delete;
    ResidentPeak& operator=(const ResidentPeak&) = delete;
    ~ResidentPeak() { stop(); }

    [[nodiscard]] bool isOverCeiling() const { return m_peak > CEILING_BYTES; }
    /// The most that was resident, in MiB.
    double stop() {
        m_stop = true;
        if (m_sampler.joinable())
            m_sampler.join();
        return static_cast<double>(m_peak) / MEBIBYTE;
    }

private:
    std::atomic<std::int64_t> m_peak;
    std::atomic<bool> m_stop = false;
    std::thread m_sampler;
};

std::size_t tileCount(const DisplayObject& object) {
    std::size_t count = dynamic_cast<const CarTile*>(&object) ? 1 : 0;
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : container->children())
            count += tileCount(*child);
    }
    return count;
}

void settleWorkers() {
    while (runtime().workers().isBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Runs the host's frame loop until `isDone` or the ceiling.
void runUntil(QWindow& window, const ResidentPeak& peak, const std::function<bool()>& isDone) {
    const auto loop = std::make_shared<FrameLoop>(window);
    QEventLoop waiting;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (isDone() || peak.isOverCeiling())
            waiting.quit();
    });
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(PATIENCE), &waiting, &QEventLoop::quit);
    check.start(CHECK_INTERVAL);
    waiting.exec();
}

struct Opening {
    double residentMebibytes = 0;
    std::size_t tiles = 0;
};

/// Opens the car in a view and waits until every tile has shown its picture or failed.
Opening residentWhileOpening(QWindow& window, const std::shared_ptr<Car>& car) {
    settleWorkers();
    ResidentPeak peak;
    auto host = std::make_shared<Sprite>();
    auto view = host->addNew<CarView>();
    view->setSize(stage().stageWidth(), stage().stageHeight());
    view->car = car;
    view->partSlotMask = Showroom::slotNamed(*car, SlotName::MASKS);
    view->calculateHeight();
    view->setCarY(stage().stageHeight() / 2.0);
    stage().setRoot(host);
    bool opened = false;
    Scope watch;
    view->updateWithPartSlots(car->selectedPartSlotList(), false, {watch.lifetime(), [&] { opened = true; }});
    runUntil(window, peak, [&] { return opened; });
    const Opening opening{peak.stop(), tileCount(*view)};
    stage().removeChild(host);
    view->dispose();
    settleWorkers();
    return opening;
}

/// Shows the brands' logos in list cells, as the home screen does, until each has loaded or failed.
double residentWhileShowingCells(QWindow& window, const std::vector<std::shared_ptr<Brand>>& brands) {
    settleWorkers();
    ResidentPeak peak;
    auto host = std::make_shared<Sprite>();
    int ended = 0;
    Scope watch;
    for (int index = 0; index < CELLS; ++index) {
        auto cell = host->addNew<ImageLoaderWithStates>();
        cell->setSize(CELL.width(), CELL.height());
        cell->completeHandler = cell->errorHandler = {watch.lifetime(), [&] { ++ended; }};
        cell->setPersistentImageProvider(brands.at(static_cast<std::size_t>(index) % brands.size()));
    }
    stage().setRoot(host);
    runUntil(window, peak, [&] { return ended == CELLS && !runtime().workers().isBusy(); });
    host->dispose();
    settleWorkers();
    return peak.stop();
}

std::vector<std::shared_ptr<Brand>> loadBrands(test::TestRuntime& run, const test::TestModel& model) {
    facade().retrieveProxy<BrandsProxy>().loadBrands();
    run.settle();
    auto brands = model.lastBody(Notifications::BRANDS_LOADED).brands;
    require(!brands.empty(), "the service has no brands");
    return {brands.begin(), brands.end()};
}

/// The car with the most tiles, and what it costs to open once its pictures are in the cache.
std::shared_ptr<Car> richestCar(QWindow& window, const std::vector<std::shared_ptr<Car>>& cars, double& cost) {
    std::shared_ptr<Car> richest;
    std::size_t most = 0;
    for (const auto& car : cars) {
        // The first open fills the cache.
        if (const std::size_t tiles = residentWhileOpening(window, car).tiles; tiles > most) {
            most = tiles;
            richest = car;
        }
    }
    require(richest != nullptr, "no sample car has tiles");
    cost = residentWhileOpening(window, richest).residentMebibytes;
    std::printf("(the richest car is %s, with %zu tiles)\n", qPrintable(richest->id), most);
    return richest;
}

std::vector<Figure> measureHostileHost(const Setting& setting) {
    test::ViewDriver driver(DeviceFacts{.screenSize = SCREEN});
    useStandIn(setting);
    test::TestModel model;
    QWindow window;
    showStageIn(window);

    Car::stepOfFrameIndex_global = Car::HIGH_FRAME_STEP;
    double richestCost = 0;
    const auto richest = richestCar(window, loadSampleCars(driver, model), richestCost);

    std::vector<Figure> figures;
    for (const auto& [pictures, kind] : {std::pair(standin::HostilePictures::Oversized, "8000 x 8000 pictures"),
                                         std::pair(standin::HostilePictures::TextureSized, "4096 x 4096 pictures"),
                                         std::pair(standin::HostilePictures::GzipBomb, "gzip bombs")}) {
        // Of what one kind leaves in the cache, the next would read some.
        files().remove(runtime().folders().cache + '/' + PictureCache::ROOT);
        test::StandIn hostile;
        hostile.inject("\\.(png|jpg|gwk)( |\\?|$)", test::Fault::oversized(pictures));
        Constants::replaceSettings(hostile.settings());
        const double cells = residentWhileShowingCells(window, loadBrands(driver, model));
        double cars = 0;
        for (const auto& car : loadSampleCars(driver, model))
            cars = std::max(cars, residentWhileOpening(window, car).residentMebibytes);
        require(hostile.count("\\.(png|gwk)") > 0, "the hostile host was never asked for a picture");
        figures.push_back(
            {QString("Resident, %1 in 7 list cells, against the richest car").arg(kind), "MiB", cells, richestCost, 2});
        figures.push_back({QString("Resident, a car of %1 as layers at HIGH, against the richest car").arg(kind), "MiB",
                           cars, richestCost, 2});
    }
    return figures;
}

const Registration registration{"hostile-host", measureHostileHost};

} // namespace
} // namespace gearwick::benchmark
