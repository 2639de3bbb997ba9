// The car view with the richest sample car on a phone's screen: how it opens from the cache, how smoothly it draws
// meanwhile and while it turns, what a change of colour or height costs, what the car holds in memory and whether
// it rests. Each figure stands beside the plainest code that does the same work, measured in the same run.

#include "benchmarks/BareDrawing.h"
#include "benchmarks/SampleCars.h"
#include "hosts/desktop/FrameLoop.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/parts/MaterialGwkProvider.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartSlot.h"
#include "platform/display/Texture.h"
#include "platform/display/gl/Renderer.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/ViewDriver.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/PixelMaskDisplayObject.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QWindow>

#include <malloc.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace gearwick::benchmark {
namespace {

using test::ViewDriver;
using Tiles = std::vector<std::shared_ptr<CarTile>>;

constexpr QSize SCREEN{1334, 750};
/// What the application chooses for a screen of that size.
constexpr int CONTENT_SCALE = 2;
constexpr int MIN_TILES = 1000;
constexpr int OPENS = 20;
/// The opens whose time counts; the first warms up.
constexpr int TIMED_OPENS = 6;
constexpr int BASELINE_ROUNDS = 5;
constexpr int TURNS = 3;
/// Of opening the car at HIGH and at BASIC in turn, and turning it.
constexpr int COMPARED_ROUNDS = 4;
constexpr double DISPLAY_FRAME_MS = 1000.0 / 60;
constexpr int DISPLAY_FRAMES_ALLOWED = 2;
constexpr int CHANGE_FRAMES_LOOKED_AT = 10;
/// Long enough for the hit masks, which load once the car stands, and for any tween.
constexpr Seconds SETTLING = 1s;
constexpr Seconds REST = 2s;
constexpr QRgb STAGE_COLOR = 0xFF000000;
constexpr QRgb OTHER_COLOR = 0x2050C0;
constexpr int SUSPENSION_STEP = 6;
constexpr double MEBIBYTE = 1 << 20;

using SteadyClock = std::chrono::steady_clock;

double millisecondsBetween(SteadyClock::time_point start, SteadyClock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// The heap that is handed out, worker threads' included. On a software renderer it holds the textures as well.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// Plays the tuning screen, under which the car view also draws the wheel masks.
class Host final : public Sprite, public CarViewHost {
public:
    [[nodiscard]] bool isCarLoaded() const override { return true; }
    void lockForCamera() override {}
    void unlockAfterCamera() override {}
    void restoreChromeAfterCamera(const Views&) override {}
};

/// The way to the pixels of one tile, for the plain code to take the same.
struct TileFile {
    QString file;
    QString url;
    QString entryName;
    bool scrambled = false;
};

struct Open {
    double milliseconds = 0;
    double longestFrame = 0;
    std::size_t addedBytes = 0;
    int requests = 0;
};

/// A car view on the stage of a driver, and the host's frame loop while it loads.
class Showroom {
public:
    Showroom(ViewDriver& driver, QWindow& window) : m_driver(driver), m_window(window) {}

    /// Opens `car` in a new view and lets the host's frame loop run until the last tile shows its picture.
    Open open(const std::shared_ptr<Car>& car) {
        settleWorkers();
        const std::size_t heapBefore = heapInUse();
        m_host = std::make_shared<Host>();
        m_view = m_host->addNew<CarView>();
        m_view->setSize(stage().stageWidth(), stage().stageHeight());
        m_view->car = car;
        m_view->partSlotMask = slotNamed(*car, SlotName::MASKS);
        m_view->calculateHeight();
        m_view->setCarY(stage().stageHeight() / 2.0);
        stage().setRoot(m_host);

        Open result;
        runtime().http().setFaultHook({m_scope.lifetime(), [&](const HttpRequest&) {
                                           ++result.requests;
                                           return false;
                                       }});
        std::vector<SteadyClock::time_point> frames;
        QEventLoop loading;
        bool completed = false;
        {
            const auto loop = std::make_shared<FrameLoop>(m_window);
            Scope watch;
            clock().everyFrame(watch.lifetime(), [&](Seconds) { frames.push_back(SteadyClock::now()); });
            const auto start = SteadyClock::now();
            frames.push_back(start);
            m_view->updateWithPartSlots(car->selectedPartSlotList(), false, {watch.lifetime(), [&] {
                                                                                 completed = true;
                                                                                 loading.quit();
                                                                             }});
            if (!completed)
                loading.exec();
            const auto end = SteadyClock::now();
            frames.push_back(end);
            result.milliseconds = millisecondsBetween(start, end);
        }
        for (std::size_t index = 1; index < frames.size(); ++index)
            result.longestFrame = std::max(result.longestFrame, millisecondsBetween(frames[index - 1], frames[index]));
        require(std::ranges::all_of(tiles(), [](const auto& tile) { return tile->texture() != nullptr; }),
                "a tile lacks its picture");
        settleWorkers();
        result.addedBytes = heapInUse() - std::min(heapInUse(), heapBefore);
        runtime().http().setFaultHook({});
        return result;
    }

    void close() {
        if (m_host)
            stage().removeChild(m_host);
        if (m_view)
            std::exchange(m_view, nullptr)->dispose();
        m_host.reset();
        settleWorkers();
    }

    [[nodiscard]] CarView& view() const { return *m_view; }

    /// The tiles that draw, in drawing order; those of the masks slot only cut.
    [[nodiscard]] Tiles tiles(std::optional<int> frame = {}) const {
        return m_driver.findAll<CarTile>([&](const CarTile& tile) {
            const auto* layer = dynamic_cast<const PixelMaskDisplayObject*>(tile.parent());
            return (!frame || tile.frameIndex == *frame) && !(layer && layer->partSlotName == SlotName::MASKS);
        });
    }

    [[nodiscard]] static std::size_t decodedBytes(const Tiles& tiles) {
        std::size_t bytes = 0;
        for (const auto& tile : tiles)
            bytes += static_cast<std::size_t>(tile->texture()->pixelSize().width()) *
                     tile->texture()->pixelSize().height() * 4;
        return bytes;
    }

    /// The frames that the car has, in the order of a turn.
    [[nodiscard]] std::vector<int> frames() const {
        std::set<int> indices;
        for (const auto& tile : tiles())
            indices.insert(tile->frameIndex);
        return {indices.begin(), indices.end()};
    }

    /// The times of drawing each frame of the turn, `TURNS` times round.
    [[nodiscard]] std::vector<double> turn() {
        std::vector<double> times;
        for (int round = 0; round < TURNS; ++round) {
            for (const int frame : frames()) {
                const auto start = SteadyClock::now();
                m_view->showFrame(frame);
                stage().presentOffscreen();
                times.push_back(millisecondsBetween(start, SteadyClock::now()));
            }
        }
        return times;
    }

    /// Steps the host's time without drawing until nothing is left to load, then counts the frames that a host would
    /// draw in `duration`.
    int framesDrawnIn(Seconds duration) {
        const auto stepFor = [&](Seconds time, int& drawn) {
            for (Seconds passed{}; passed < time; passed += ViewDriver::FRAME) {
                QCoreApplication::processEvents();
                timers().advance(ViewDriver::FRAME);
                stage().advance(ViewDriver::FRAME);
                if (stage().needsRedraw()) {
                    stage().presentOffscreen();
                    ++drawn;
                }
                settleWorkers();
            }
        };
        int ignored = 0;
        stepFor(SETTLING, ignored);
        int drawn = 0;
        stepFor(duration, drawn);
        return drawn;
    }

    /// How many frames show a change before it is on the screen, and how many files, decodings and textures it took.
    std::pair<int, int> change(const std::function<void()>& make) {
        const QImage before = stage().screenshot();
        const Tiles shown = tiles();
        std::vector<const Texture*> textures;
        for (const auto& tile : shown)
            textures.push_back(tile->texture().get());
        int reads = 0;
        files().setFaultHook({m_scope.lifetime(), [&](FileAccess access, const QString&) {
                                  reads += access == FileAccess::Read ? 1 : 0;
                                  return false;
                              }});
        make();
        const bool decodes = runtime().workers().isBusy();
        int frames = 1;
        for (; frames <= CHANGE_FRAMES_LOOKED_AT && stage().screenshot() == before; ++frames) {
            QCoreApplication::processEvents();
            timers().advance(ViewDriver::FRAME);
            stage().advance(ViewDriver::FRAME);
        }
        files().setFaultHook({});
        int uploads = 0;
        const Tiles after = tiles();
        for (std::size_t index = 0; index < after.size(); ++index)
            uploads += index >= textures.size() || after[index]->texture().get() != textures[index] ? 1 : 0;
        return {frames, reads + (decodes ? 1 : 0) + uploads};
    }

    static std::shared_ptr<PartSlot> slotNamed(const Car& car, QLatin1StringView name) {
        return car.getPossiblePartSlot(name);
    }

private:
    static void settleWorkers() {
        while (runtime().workers().isBusy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ViewDriver& m_driver;
    QWindow& m_window;
    std::shared_ptr<Host> m_host;
    std::shared_ptr<CarView> m_view;
    Scope m_scope;
};

std::vector<TileFile> filesOf(const Tiles& tiles) {
    std::vector<TileFile> found;
    for (const auto& tile : tiles) {
        const auto& source = tile->persistentImageProvider();
        const QString file = source->localFile();
        found.push_back({file, source->remoteUrl(), MaterialGwkProvider::nameOfImageByNativePath(file).value_or(""),
                         source->isEncrypted()});
    }
    return found;
}

QImage decodeWithQt(const TileFile& tile) {
    QFile file(tile.file);
    require(file.open(QIODevice::ReadOnly), "a cache file cannot be read");
    QByteArray bytes = file.readAll();
    if (tile.scrambled)
        BitmapDataUtil::descrambler(tile.url, tile.entryName)(bytes);
    QImage picture;
    require(picture.loadFromData(bytes), "a cache file does not decode");
    return picture;
}

/// One thread reads, descrambles, decodes and uploads every picture, one after another.
double plainLoop(const std::vector<TileFile>& tiles) {
    std::vector<std::shared_ptr<Texture>> textures;
    textures.reserve(tiles.size());
    const double milliseconds = millisecondsOf([&] {
        for (const TileFile& tile : tiles)
            textures.push_back(Texture::fromImage(decodeWithQt(tile)));
        Renderer::available()->finish();
    });
    return milliseconds;
}

/// The pictures of one frame as the view draws them, in pixels of the screen.
BareDrawing::Stack stackOf(const Tiles& tiles) {
    BareDrawing::Stack stack;
    const std::vector<TileFile> found = filesOf(tiles);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const CarTile& tile = *tiles[index];
        const QRectF points = tile.boundsIn(nullptr);
        const QRectF pixels(points.topLeft() * CONTENT_SCALE, points.size() * CONTENT_SCALE);
        stack.push_back({decodeWithQt(found[index]).scaled(tile.texture()->pixelSize()), pixels, tile.color(),
                         static_cast<float>(tile.brightnessAdjustment())});
    }
    return stack;
}

std::vector<double> bareTurn(Showroom& showroom) {
    BareDrawing bare(SCREEN);
    std::vector<int> stacks;
    for (const int frame : showroom.frames())
        stacks.push_back(bare.add(stackOf(showroom.tiles(frame))));
    std::vector<double> times;
    for (int round = 0; round < TURNS; ++round) {
        for (const int stack : stacks)
            times.push_back(millisecondsOf([&] { bare.draw(stack, STAGE_COLOR); }));
    }
    return times;
}

std::shared_ptr<Car> richestCar(Showroom& showroom, const std::vector<std::shared_ptr<Car>>& cars) {
    std::shared_ptr<Car> richest;
    std::size_t most = 0;
    for (const auto& car : cars) {
        // The first open fills the cache.
        showroom.open(car);
        if (const std::size_t count = showroom.tiles().size(); count > most) {
            most = count;
            richest = car;
        }
        showroom.close();
    }
    require(most >= MIN_TILES, "no sample car has a thousand tiles");
    return richest;
}

std::vector<Figure> measureCarView(const Setting& setting) {
    ViewDriver driver(DeviceFacts{.screenSize = SCREEN});
    useStandIn(setting);
    test::TestModel model;
    stage().setContentScale(CONTENT_SCALE);
    stage().setColor(STAGE_COLOR);
    stage().start();
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(Stage::surfaceFormat());
    window.resize(SCREEN);
    window.show();
    Showroom showroom(driver, window);

    Car::stepOfFrameIndex_global = Car::HIGH_FRAME_STEP;
    const auto car = richestCar(showroom, loadSampleCars(driver, model));

    std::vector<double> openings;
    std::vector<double> longestFrames;
    std::vector<double> addedMemory;
    std::vector<double> decodedMemory;
    std::vector<TileFile> tileFiles;
    double heapAfterSecond = 0;
    double heapAfterLast = 0;
    for (int index = 0; index < OPENS; ++index) {
        const Open open = showroom.open(car);
        require(open.requests == 0, "the car did not open from the cache alone");
        if (index > 0 && index < TIMED_OPENS) {
            openings.push_back(open.milliseconds);
            longestFrames.push_back(open.longestFrame);
        }
        addedMemory.push_back(static_cast<double>(open.addedBytes) / MEBIBYTE);
        decodedMemory.push_back(static_cast<double>(Showroom::decodedBytes(showroom.tiles())) / MEBIBYTE);
        tileFiles = filesOf(showroom.tiles());
        showroom.close();
        if (index == 1)
            heapAfterSecond = static_cast<double>(heapInUse()) / MEBIBYTE;
        heapAfterLast = static_cast<double>(heapInUse()) / MEBIBYTE;
    }

    std::vector<double> loops;
    for (int round = 0; round < BASELINE_ROUNDS; ++round)
        loops.push_back(plainLoop(tileFiles));

    showroom.open(car);
    const double turning = median(showroom.turn());
    const double bareTurning = median(bareTurn(showroom));
    const auto body = Showroom::slotNamed(*car, SlotName::BODY);
    require(body != nullptr, "the car has no body");
    const auto [colorFrames, colorWork] = showroom.change([&] {
        body->selectedColor = PartColor::withValue(OTHER_COLOR);
        showroom.view().updateWithPartSlots({body}, true);
    });
    const auto [heightFrames, heightWork] = showroom.change([&] {
        car->suspension += car->suspension + SUSPENSION_STEP <= car->maxSuspension ? SUSPENSION_STEP : -SUSPENSION_STEP;
        showroom.view().updateSuspension();
    });
    const int restingFrames = showroom.framesDrawnIn(REST);
    const auto tileCount = showroom.tiles().size();
    showroom.close();

    Car::stepOfFrameIndex_global = Car::BASIC_FRAME_STEP;
    const auto basicCars = loadSampleCars(driver, model);
    const auto basicCar = std::ranges::find(basicCars, car->id, &Car::id);
    require(basicCar != basicCars.end(), "the car is gone");
    // The two qualities take turns, so that a change in the machine's load weighs on both alike.
    std::vector<double> highTurns;
    std::vector<double> basicTurns;
    for (int round = 0; round < COMPARED_ROUNDS; ++round) {
        for (const auto& [compared, turns] : {std::pair{car, &highTurns}, std::pair{*basicCar, &basicTurns}}) {
            showroom.open(compared);
            std::ranges::copy(showroom.turn(), std::back_inserter(*turns));
            showroom.close();
        }
    }

    const QString tiles = QString::number(tileCount);
    const double frameAllowance = DISPLAY_FRAMES_ALLOWED * DISPLAY_FRAME_MS;
    return {
        {"Opening " + tiles + " tiles from the cache, against a plain loop", "ms", median(openings), median(loops),
         0.6},
        {"Longest frame while it opens, against a turning frame", "ms", median(longestFrames), turning, 10,
         frameAllowance},
        {"Turning frame, against bare GL drawing the same pictures", "ms", turning, bareTurning, 1.5},
        {"Turning frame at HIGH, against BASIC", "ms", median(highTurns), median(basicTurns), 1.1},
        {"Colour change: frames until it shows", "frames", static_cast<double>(colorFrames), 1, 1},
        {"Colour change: files read, decodings and uploads", "", static_cast<double>(colorWork), 0, 1, 0},
        {"Suspension change: frames until it shows", "frames", static_cast<double>(heightFrames), 1, 1},
        {"Suspension change: files read, decodings and uploads", "", static_cast<double>(heightWork), 0, 1, 0},
        {"Memory added by the car, against its decoded pixels", "MiB", median(addedMemory), median(decodedMemory), 1.3},
        {"Heap after 20 opens and closes, against after the second", "MiB", heapAfterLast, heapAfterSecond, 1.1},
        {"Frames drawn in 2 s by a car at rest", "frames", static_cast<double>(restingFrames), 0, 1, 0},
    };
}

const Registration registration{"car-view", measureCarView};

} // namespace
} // namespace gearwick::benchmark
