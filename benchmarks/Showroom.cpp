/*
 * Puts one car at a time on the test stage and measures its opening, turning, idle drawing and
 * changes. open() builds the host and the view that the other measurements work on, so it comes
 * first, and close() takes them down again. Opening runs under the real frame loop and clock,
 * whereas framesDrawnIn() and change() advance timers and stage by fixed steps. Hooks on the
 * network and the files count the accesses without disturbing them, and the workers are settled
 * around measurements so that none inherits the work of another.
 */
#include "benchmarks/Showroom.h"

#include "benchmarks/SampleCars.h"
#include "hosts/desktop/FrameLoop.h"
#include "model/parts/PartSlot.h"
#include "platform/display/Texture.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/components/core/PixelMaskDisplayObject.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <set>

namespace gearwick::benchmark {
namespace {

using test::ViewDriver;

constexpr int CHANGE_FRAMES_LOOKED_AT = 10;
/// Long enough for the hit masks, which load once the car stands, and for any tween.
constexpr Seconds SETTLING = 1s;

using SteadyClock = std::chrono::steady_clock;

double millisecondsBetween(SteadyClock::time_point start, SteadyClock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

/// Plays the tuning screen, under which the car view also draws the wheel masks.
class Host final : public Sprite, public CarViewHost {
public:
    [[nodiscard]] bool isCarLoaded() const override { return true; }
    void lockForCamera() override {}
    void unlockAfterCamera() override {}
    void restoreChromeAfterCamera(const Views&) override {}
};

} // namespace

Open Showroom::open(const std::shared_ptr<Car>& car) {
    // Work left from before would otherwise compete with this opening and lengthen its time.
    settleWorkers();
    const auto host = std::make_shared<Host>();
    m_host = host;
    m_view = host->addNew<CarView>();
    m_view->setSize(stage().stageWidth(), stage().stageHeight());
    m_view->car = car;
    m_view->partSlotMask = slotNamed(*car, SlotName::MASKS);
    m_view->calculateHeight();
    m_view->setCarY(stage().stageHeight() / 2.0);
    stage().setRoot(m_host);

    Open result;
    // Holds a reference to the local `result`, so it must be taken out again before this method
    // returns.
    runtime().http().setFaultHook({m_scope.lifetime(), [&](const HttpRequest&) {
                                       ++result.requests;
                                       return false;
                                   }});
    std::vector<SteadyClock::time_point> frames;
    QEventLoop loading;
    bool completed = false;
    {
        // The frame loop and the watch live only within this block. The callback writes to locals,
        // and its scope ends before the gaps are worked out.
        const auto loop = std::make_shared<FrameLoop>(m_window);
        Scope watch;
        clock().everyFrame(watch.lifetime(), [&](Seconds) { frames.push_back(SteadyClock::now()); });
        const auto start = SteadyClock::now();
        // Start and end are entered as if they were frames, so that a wait before the first frame
        // or after the last one counts too. With a start at 0, frames at 16 and 40 and an end at
        // 50 ms, the gaps are 16, 24 and 10, and the longest is 24.
        frames.push_back(start);
        m_view->updateWithPartSlots(car->selectedPartSlotList(), false, {watch.lifetime(), [&] {
                                                                             completed = true;
                                                                             loading.quit();
                                                                         }});
        // The completion may already have been called within updateWithPartSlots. A quit() before
        // exec() has no effect, so entering the loop then would wait for ever.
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
    // Still under the request hook, so requests made while the workers finish are counted, though
    // their time is not.
    settleWorkers();
    runtime().http().setFaultHook({});
    return result;
}

// Works in any state, also before the first opening or when called twice: the stage and the view
// are touched only if they are there. The member is already null while the view is being disposed
// of.
void Showroom::close() {
    if (m_host)
        stage().removeChild(m_host);
    if (m_view)
        std::exchange(m_view, nullptr)->dispose();
    m_host.reset();
    settleWorkers();
}

// Without a frame the tiles of all frames are returned. A tile whose parent is no mask layer gives
// a null `layer` and is kept.
Tiles Showroom::tiles(std::optional<int> frame) const {
    return m_driver.findAll<CarTile>([&](const CarTile& tile) {
        const auto* layer = dynamic_cast<const PixelMaskDisplayObject*>(tile.parent());
        return (!frame || tile.frameIndex == *frame) && !(layer && layer->partSlotName == SlotName::MASKS);
    });
}

std::vector<int> Showroom::frames() const {
    // Several tiles share a frame; the set leaves each index once and in ascending order.
    std::set<int> indices;
    for (const auto& tile : tiles())
        indices.insert(tile->frameIndex);
    return {indices.begin(), indices.end()};
}

// Returns one time per frame and round: a car of 12 frames gives 36 values with three turns, in
// the order in which they were drawn.
std::vector<double> Showroom::turn() {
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

int Showroom::framesDrawnIn(Seconds duration) {
    const auto stepFor = [&](Seconds time, int& drawn) {
        // Runs whole frames, so a time that is no multiple of FRAME is rounded up to the next one.
        for (Seconds passed{}; passed < time; passed += ViewDriver::FRAME) {
            QCoreApplication::processEvents();
            timers().advance(ViewDriver::FRAME);
            stage().advance(ViewDriver::FRAME);
            if (stage().needsRedraw()) {
                stage().presentOffscreen();
                ++drawn;
            }
            // What the workers finish is taken in before the next step, so the count does not
            // depend on how fast this machine decodes.
            settleWorkers();
        }
    };
    // Both passes step alike; frames drawn while the view settles are counted into a variable that
    // nobody reads.
    int ignored = 0;
    stepFor(SETTLING, ignored);
    int drawn = 0;
    stepFor(duration, drawn);
    return drawn;
}

std::pair<int, int> Showroom::change(const std::function<void()>& make) {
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
    // The picture, the textures and the read hook are all in place by now, so that whatever `make`
    // does at once is caught as well.
    make();
    // Asked right after the change, before any event is handled. It adds one to the sum however
    // many pictures are being decoded.
    const bool decodes = runtime().workers().isBusy();
    int frames = 1;
    // A result of 1 means that the change was in the very first picture taken, without a step of
    // time; 3 means that two steps were needed. If nothing changes, the loop ends with 11, one
    // more than it looks at.
    for (; frames <= CHANGE_FRAMES_LOOKED_AT && stage().screenshot() == before; ++frames) {
        QCoreApplication::processEvents();
        timers().advance(ViewDriver::FRAME);
        stage().advance(ViewDriver::FRAME);
    }
    files().setFaultHook({});
    int uploads = 0;
    const Tiles after = tiles();
    // Tiles are compared by their position. One beyond the former number counts as an upload, as
    // does one with another texture; tiles that went away add nothing.
    for (std::size_t index = 0; index < after.size(); ++index)
        uploads += index >= textures.size() || after[index]->texture().get() != textures[index] ? 1 : 0;
    return {frames, reads + (decodes ? 1 : 0) + uploads};
}

std::shared_ptr<PartSlot> Showroom::slotNamed(const Car& car, QLatin1StringView name) {
    return car.getPossiblePartSlot(name);
}

void Showroom::settleWorkers() {
    while (runtime().workers().isBusy())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Qt does not handle deferred deletions in a plain processEvents() at the outermost level, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace gearwick::benchmark
