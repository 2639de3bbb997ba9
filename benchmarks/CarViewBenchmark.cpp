// The car view alone with the richest sample car on a phone's screen: how it opens from the cache, how smoothly it
// draws meanwhile and while it turns, what a change of colour or height costs, whether it keeps memory after it has
// gone and whether it rests. Each figure stands beside the plainest code that does the same work, measured in the same
// run; the user-path benchmark measures the whole application around it.

#include "benchmarks/BareDrawing.h"
#include "benchmarks/MachineLimit.h"
#include "benchmarks/SampleCars.h"
#include "benchmarks/Showroom.h"
#include "benchmarks/UserPath.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/parts/MaterialGwkProvider.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartSlot.h"
#include "platform/display/Texture.h"
#include "platform/display/gl/Renderer.h"

#include <QFile>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace gearwick::benchmark {
namespace {

constexpr int MIN_TILES = 1000;
// Opens 1 to 5 give the times; the later ones only show whether memory keeps growing.
constexpr int OPENS = 20;
/// The opens whose time counts; the first warms up.
constexpr int TIMED_OPENS = 6;
constexpr int BASELINE_ROUNDS = 5;
/// Of opening the car at HIGH and at BASIC in turn, and turning it.
constexpr int COMPARED_ROUNDS = 4;
constexpr double DISPLAY_FRAME_MS = 1000.0 / 60;
// Two frames at 60 Hz are about 33.3 ms, the allowance for the longest frame while the car opens.
constexpr int DISPLAY_FRAMES_ALLOWED = 2;
constexpr Seconds REST = 2s;
constexpr QRgb STAGE_COLOR = 0xFF000000;
constexpr QRgb OTHER_COLOR = 0x2050C0;
constexpr int SUSPENSION_STEP = 6;
constexpr double MEBIBYTE = 1 << 20;

/// The way to the pixels of one tile, for the plain code to take the same.
struct TileFile {
    QString file;
    QString url;
    QString entryName;
    bool scrambled = false;
};

// Keeps the order of `tiles`, so that stackOf() can pair a file with its tile by index.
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

// Reads the file afresh, descrambles the bytes in place where needed and lets Qt find the format
// from the content.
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

std::vector<PictureFile> picturesOf(const std::vector<TileFile>& tiles) {
    std::vector<PictureFile> pictures;
    pictures.reserve(tiles.size());
    for (const TileFile& tile : tiles)
        pictures.push_back({tile.file, tile.url, tile.entryName, tile.scrambled});
    return pictures;
}

/// The pictures of one frame as the view draws them, in pixels of the screen.
BareDrawing::Stack stackOf(const Tiles& tiles) {
    BareDrawing::Stack stack;
    const std::vector<TileFile> found = filesOf(tiles);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const CarTile& tile = *tiles[index];
        const QRectF points = tile.boundsIn(nullptr);
        // The bounds come in points: at a scale of 2, a tile of 30 x 40 points at (10, 20) covers
        // 60 x 80 pixels at (20, 40).
        const QRectF pixels(points.topLeft() * CONTENT_SCALE, points.size() * CONTENT_SCALE);
        // Scaling to the size of the view's own texture gives the bare drawing as many texels to
        // sample as the view has.
        stack.push_back({decodeWithQt(found[index]).scaled(tile.texture()->pixelSize()), pixels, tile.color(),
                         static_cast<float>(tile.brightnessAdjustment())});
    }
    return stack;
}

// Needs the car still open, because it reads the tiles of each frame from the showroom. Every
// stack is uploaded before the clock starts, so the times, one for each frame in each turn, hold
// drawing alone.
std::vector<double> bareTurn(Showroom& showroom) {
    BareDrawing bare(SCREEN);
    std::vector<int> stacks;
    for (const int frame : showroom.frames())
        stacks.push_back(bare.add(stackOf(showroom.tiles(frame))));
    std::vector<double> times;
    for (int round = 0; round < Showroom::TURNS; ++round) {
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
        // Counted while the car is open; on a tie the earlier car stays.
        if (const std::size_t count = showroom.tiles().size(); count > most) {
            most = count;
            richest = car;
        }
        showroom.close();
    }
    require(most >= MIN_TILES, "no sample car has a thousand tiles");
    return richest;
}

// The order matters: finding the richest car fills the cache, the timed opens read from it, and
// turning, changing and resting share one further open. The comparison of HIGH with BASIC comes
// last, as it changes the global frame step.
std::vector<Figure> measureCarView(const Setting& setting) {
    test::ViewDriver driver(DeviceFacts{.screenSize = SCREEN});
    useStandIn(setting);
    test::TestModel model;
    stage().setColor(STAGE_COLOR);
    QWindow window;
    showStageIn(window);
    Showroom showroom(driver, window);

    Car::stepOfFrameIndex_global = Car::HIGH_FRAME_STEP;
    const auto car = richestCar(showroom, loadSampleCars(driver, model));

    std::vector<double> openings;
    std::vector<double> longestFrames;
    std::vector<TileFile> tileFiles;
    double heapAfterSecond = 0;
    double heapAfterLast = 0;
    for (int index = 0; index < OPENS; ++index) {
        const Open open = showroom.open(car);
        // richestCar() has already opened this car once; a request here would put the network into
        // the time.
        require(open.requests == 0, "the car did not open from the cache alone");
        if (index > 0 && index < TIMED_OPENS) {
            openings.push_back(open.milliseconds);
            longestFrames.push_back(open.longestFrame);
        }
        // Read while the car is open. Each pass replaces the list, so the baseline below decodes
        // the files of the last open.
        tileFiles = filesOf(showroom.tiles());
        showroom.close();
        // Index 1 is the second open, the baseline for memory. Both values are the resident size
        // that the table reports, not the heap alone.
        if (index == 1)
            heapAfterSecond = residentBytes() / MEBIBYTE;
        heapAfterLast = residentBytes() / MEBIBYTE;
    }

    std::vector<double> loops;
    loops.reserve(BASELINE_ROUNDS);
    for (int round = 0; round < BASELINE_ROUNDS; ++round)
        loops.push_back(decodeOnAllCores(picturesOf(tileFiles)));

    showroom.open(car);
    const double turning = median(showroom.turn());
    // The car is still open from the turn above, so both medians are of the same pictures.
    const double bareTurning = median(bareTurn(showroom));
    const auto body = Showroom::slotNamed(*car, SlotName::BODY);
    require(body != nullptr, "the car has no body");
    // The second value counts files read, decodings and uploads. Its baseline and allowance are 0,
    // so a single one fails the figure.
    const auto [colorFrames, colorWork] = showroom.change([&] {
        body->selectedColor = PartColor::withValue(OTHER_COLOR);
        showroom.view().updateWithPartSlots({body}, true);
    });
    const auto [heightFrames, heightWork] = showroom.change([&] {
        // Goes down where up would pass the maximum, so the height changes either way: with a
        // maximum of 20, 10 rises to 16, while 16 would reach 22 and sinks to 10 instead.
        car->suspension += car->suspension + SUSPENSION_STEP <= car->maxSuspension ? SUSPENSION_STEP : -SUSPENSION_STEP;
        showroom.view().updateSuspension();
    });
    const int restingFrames = showroom.framesDrawnIn(REST);
    const auto tileCount = showroom.tiles().size();
    showroom.close();

    // The step is set before the cars are loaded anew. The car from the first load remains the
    // HIGH side, and its id finds its counterpart.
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
            // Each quality gathers the frames of all its rounds in one list, and the median is
            // taken over the whole list.
            std::ranges::copy(showroom.turn(), std::back_inserter(*turns));
            showroom.close();
        }
    }

    const QString tiles = QString::number(tileCount);
    const double frameAllowance = DISPLAY_FRAMES_ALLOWED * DISPLAY_FRAME_MS;
    // With a turning frame of 2 ms the longest frame may take 33.3 ms, as 10 x 2 is less than the
    // allowance; with 5 ms it may take 50. Where baseline and allowance are 0, only 0 passes.
    return {
        {"The car view alone opening " + tiles + " tiles from the cache, against all cores", "ms", median(openings),
         median(loops), 1.15},
        {"Longest frame while it opens, against a turning frame", "ms", median(longestFrames), turning, 10,
         frameAllowance},
        {"Turning frame, against bare GL drawing the same pictures", "ms", turning, bareTurning, 1.5},
        {"Turning frame at HIGH, against BASIC", "ms", median(highTurns), median(basicTurns), 1.1},
        {"Colour change: frames until it shows", "frames", static_cast<double>(colorFrames), 1, 1},
        {"Colour change: files read, decodings and uploads", "", static_cast<double>(colorWork), 0, 1, 0},
        {"Suspension change: frames until it shows", "frames", static_cast<double>(heightFrames), 1, 1},
        {"Suspension change: files read, decodings and uploads", "", static_cast<double>(heightWork), 0, 1, 0},
        {"Resident memory after 20 opens and closes, against after the second", "MiB", heapAfterLast, heapAfterSecond,
         1.1},
        {"Frames drawn in 2 s by a car at rest", "frames", static_cast<double>(restingFrames), 0, 1, 0},
    };
}

const Registration registration{"car-view", measureCarView};

} // namespace
} // namespace gearwick::benchmark
