// The application as a user meets it, in a process of its own: started, waited for, tapped and left, with its real
// window, frame loop, screens and transitions. A timer that fires every millisecond watches it from its own thread.

#include "Gearwick.h"
#include "benchmarks/SampleCars.h"
#include "benchmarks/UserPath.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/SingleInstance.h"
#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "model/parts/MaterialGwkProvider.h"
#include "model/parts/PartSlot.h"
#include "platform/controls/ImageLoader.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/WindowMediator.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/cars/CarItemRenderer.h"
#include "view/components/cars/CarTile.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/core/PixelMaskDisplayObject.h"
#include "view/components/tuning/TuningScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <optional>
#include <set>

namespace gearwick::benchmark {

namespace {

constexpr auto POLL = std::chrono::milliseconds(1);
constexpr double REST_SECONDS = 2;
/// Lets the last loads, tweens and fades of a screen end before it counts as at rest.
constexpr double SETTLE_SECONDS = 1.5;
// Counted for each step anew, not for the whole walk.
constexpr double STEP_PATIENCE_SECONDS = 20;
constexpr int TURNING_FRAMES = 25;
constexpr double LOOK_INTERVAL_SECONDS = 0.05;

double secondsNow() {
    return static_cast<double>(monotonicNanoseconds()) / 1e9;
}

// Depth first, each parent before its children and these in their own order; the object itself is
// not added. An object that is no Sprite has no children to look at, which ends the recursion.
void collect(const DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& found) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite)
        return;
    for (const auto& child : sprite->children()) {
        found.push_back(child);
        collect(*child, found);
    }
}

// Asks all ancestors as well: an object whose own alpha is 1 is not shown if a parent is invisible
// or fully transparent.
bool isShown(const DisplayObject& object) {
    return object.isOnStage() && !object.isDisposed() && object.visible() && object.alpha() > 0 &&
           (!object.parent() || isShown(*object.parent()));
}

template <class T>
std::vector<std::shared_ptr<T>> shownObjects(const DisplayObject* top = nullptr) {
    // Without `top` the stage is searched and then its native layer, so finds in that layer stand
    // last. With `top` only what lies beneath it counts, not `top` itself.
    std::vector<std::shared_ptr<DisplayObject>> all;
    collect(top ? *top : static_cast<const DisplayObject&>(stage()), all);
    if (!top)
        collect(stage().nativeLayer(), all);
    std::vector<std::shared_ptr<T>> found;
    for (const auto& object : all) {
        if (auto candidate = std::dynamic_pointer_cast<T>(object); candidate && isShown(*candidate))
            found.push_back(std::move(candidate));
    }
    return found;
}

template <class T>
std::shared_ptr<T> shown() {
    // Takes the last one found. Children follow in drawing order, so of two alike this is the one
    // drawn later, on top.
    const auto found = shownObjects<T>();
    return found.empty() ? nullptr : found.back();
}

// Tiles in the masks layer are left out because they only cut. Visibility is not asked, so tiles
// of the view that are hidden at the moment are included.
std::vector<std::shared_ptr<CarTile>> drawnTiles(const CarView& view) {
    std::vector<std::shared_ptr<CarTile>> tiles;
    std::vector<std::shared_ptr<DisplayObject>> all;
    collect(view, all);
    for (const auto& object : all) {
        auto tile = std::dynamic_pointer_cast<CarTile>(object);
        const auto* layer = tile ? dynamic_cast<const PixelMaskDisplayObject*>(tile->parent()) : nullptr;
        if (tile && !(layer && layer->partSlotName == SlotName::MASKS))
            tiles.push_back(std::move(tile));
    }
    return tiles;
}

QWindow& hostWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->surfaceType() == QSurface::OpenGLSurface && window->isVisible())
            return *window;
    }
    throw std::runtime_error("the application shows no window");
}

/// Presses and lifts the mouse, which is the finger, at a stage point, through the window as the system would.
void tapAt(QPointF point) {
    QWindow& window = hostWindow();
    // Stage points become window pixels: at a content scale of 2 the point (100, 50) is tapped at
    // (200, 100).
    const QPointF pixels = point * stage().contentScale();
    QMouseEvent press(QEvent::MouseButtonPress, pixels, pixels, window.mapToGlobal(pixels), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent() returns only when the event has been handled, so the press is dealt with before
    // the release, and the whole tap before tapAt() returns.
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pixels, pixels, window.mapToGlobal(pixels), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

void pressBack() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&hostWindow(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&hostWindow(), &release);
}

// During a transition two screens can be on the stage at once, so finding the home screen is not
// enough: the editor must be gone and the transition over.
bool restsOnHome() {
    const auto home = shown<BrandsScreen>();
    return home && !shown<TuningScreen>() && !WindowMediator::current().inTransition();
}

/// The home screen with its catalogue: cars to pick, and every picture that is shown there loaded.
bool catalogueShown() {
    const auto home = shown<BrandsScreen>();
    // Asked first because all_of is true for an empty range: without cells, a home screen that has
    // no pictures yet would pass as complete.
    if (!home || shownObjects<CarItemRenderer>().empty())
        return false;
    return std::ranges::all_of(shownObjects<ImageLoader>(home.get()),
                               [](const auto& picture) { return picture->isLoaded(); });
}

// That the screen calls its car loaded is not taken as enough. Each drawn tile must also have its
// texture, and the transition must be over.
bool editorShowsItsCar() {
    const auto screen = shown<TuningScreen>();
    if (!screen || !screen->carLoaded || WindowMediator::current().inTransition())
        return false;
    const auto view = shown<CarView>();
    return view && std::ranges::all_of(drawnTiles(*view), [](const auto& tile) { return tile->texture() != nullptr; });
}

/// Notes when the first frame after a given one has been drawn and swapped: at the first event that the application
/// handles after it, which is at once unless the frame's own turn goes on.
class FrameWatch : public QObject {
public:
    // A filter on the application object sees the events of all objects in its thread, among them
    // the timer events that call Walk::poll.
    FrameWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~FrameWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Forgets the earlier time, so that a frame noted for a previous step cannot count for this
    // one.
    void awaitFrameAfter(int frame) {
        m_after = frame;
        m_drawnAt.reset();
    }
    /// The monotonic time in nanoseconds, once that frame has been drawn.
    [[nodiscard]] std::optional<qint64> drawnAt() const { return m_drawnAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first event after the counter has passed the given frame sets the time; later
        // ones leave it alone. Events also arrive while there is no stage, hence the check. The
        // event always goes on to its receiver, since the base class filters nothing.
        if (m_after && !m_drawnAt && hasStage() && stage().frameCount() > *m_after)
            m_drawnAt = monotonicNanoseconds();
        return QObject::eventFilter(watched, event);
    }

private:
    std::optional<int> m_after;
    std::optional<qint64> m_drawnAt;
};

/// Walks the user path one step at a time, each step waiting for what the user would wait for.
class Walk {
public:
    // The steps are laid down before the timer starts. Nothing is looked at until the event loop
    // of the host runs, as the timer needs it to fire.
    explicit Walk(qint64 startedAt, QString report) : m_startedAt(startedAt), m_report(std::move(report)) {
        m_poll.setTimerType(Qt::PreciseTimer);
        m_poll.setInterval(POLL);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        plan();
        m_lastPoll = secondsNow();
        m_poll.start();
    }

private:
    struct Step {
        QString what;
        // May be asked many times before it holds, so it should be free of effects unless it
        // returns true at once, as that of thenRest does.
        std::function<bool()> ready;
        std::function<void()> then;
        /// Whether it counts only once a frame shows it.
        bool shown = false;
        /// Whether it is looked at in every turn, which only a cheap look may be.
        bool watched = false;
    };

    // Milliseconds since the parent started the process, not since this object was made:
    // 250,000,000 ns later it gives 250.
    [[nodiscard]] double sinceStart() const {
        return (static_cast<double>(monotonicNanoseconds() - m_startedAt)) / 1e6;
    }

    // The plain kind of step: it counts as soon as `ready` holds, whether or not a frame has been
    // drawn.
    void then(QString what, std::function<bool()> ready, std::function<void()> action = {}) {
        m_steps.push_back({std::move(what), std::move(ready), std::move(action)});
    }
    /// What is found right after a frame was drawn is in that frame.
    void thenShown(QString what, std::function<bool()> ready, std::function<void()> action) {
        m_steps.push_back({std::move(what), std::move(ready), std::move(action), true});
    }
    /// Done at the first frame drawn after `ready` was found true: what changed since the last frame is not in that
    /// frame yet. It is looked at in every turn until then, so that it is found true before the frame that shows it
    /// whenever the application's thread leaves a moment between the two; else the figure is a frame late, never early.
    void thenWatchedUntilShown(QString what, std::function<bool()> ready, double* shownAt) {
        // Reading the time without a check is sound here: for a watched step isDone returns true
        // only once drawnAt() has a value.
        const auto noteTime = [this, shownAt] {
            *shownAt = static_cast<double>(*m_frameWatch.drawnAt() - m_startedAt) / 1e6;
        };
        m_steps.push_back({std::move(what), std::move(ready), noteTime, true, true});
    }
    void thenWait(double seconds, std::function<void()> action = {}) {
        // Counts from the moment the step before was done, which is noted ahead of that step's
        // action, so the time of the action is part of the pause. After a rest the same holds for
        // the rest, and a pause planned right behind it would be over at once.
        then(
            "a pause", [this, seconds] { return secondsNow() - m_stepStarted >= seconds; }, std::move(action));
    }
    /// Stops watching for `seconds`, so that the watch costs nothing, and measures the CPU time that passes.
    void thenRest(double* cores) {
        // The measurement starts within `ready`, which returns true at once and so runs a single
        // time. The step is then removed, and poll() sees the stopped timer and leaves the next
        // step until the watch goes on.
        then("rest", [this, cores] {
            m_poll.stop();
            const double cpuBefore = cpuSeconds();
            const double before = secondsNow();
            // CPU time over real time: 0.3 s of CPU in 2 s give 0.15 cores. All threads count, so
            // the value can exceed 1.
            QTimer::singleShot(std::chrono::milliseconds(static_cast<int>(REST_SECONDS * 1000)),
                               [this, cores, before, cpuBefore] {
                                   *cores = (cpuSeconds() - cpuBefore) / (secondsNow() - before);
                                   // Without this the whole rest would look like one gap between
                                   // two polls.
                                   m_lastPoll = secondsNow();
                                   m_poll.start();
                               });
            return true;
        });
    }

    // The order carries the figures. HIGH is chosen before any car is opened, the first opening
    // fills the cache that the second one reads, and the memory after leaving is taken before the
    // car comes back.
    void plan() {
        thenWatchedUntilShown("the home screen", restsOnHome, &m_run.homePainted);
        thenWatchedUntilShown("the catalogue", catalogueShown, &m_run.cataloguePainted);
        thenWait(SETTLE_SECONDS, [this] { m_run.residentAtHome = residentBytes(); });
        thenRest(&m_run.homeCoresAtRest);
        // Waits for the switch itself as well, which may not exist yet when the screen does.
        then(
            "the choice of HIGH", [] { return shown<BrandsScreen>() && shown<BrandsScreen>()->miniFrameCheck(); },
            [] {
                const QRectF toggle = shown<BrandsScreen>()->miniFrameCheck()->boundsIn(nullptr);
                // Taps in the middle of the right half, where the switch has its second choice: if
                // it reaches from 100 to 180, the tap goes to 160.
                tapAt({toggle.right() - toggle.width() / 4, toggle.center().y()});
            });
        // Confirms that the tap took effect, since all that follows is measured at this frame
        // step.
        then("HIGH", [] { return *Car::stepOfFrameIndex_global == Car::HIGH_FRAME_STEP; });
        thenWait(SETTLE_SECONDS);
        openCar(&m_run.networkOpen, true);
        thenWait(SETTLE_SECONDS, [this] {
            m_run.residentWithCar = residentBytes();
            recordTiles();
        });
        thenRest(&m_run.editorCoresAtRest);
        then(
            "turning", [] { return true; }, [this] { measureTurning(); });
        leaveCar();
        thenWait(SETTLE_SECONDS, [this] { m_run.residentAfterLeaving = residentBytes(); });
        openCar(&m_run.cacheOpen, false);
        leaveCar();
        then(
            "the end", [] { return true; }, [this] { finish(); });
    }

    // Plans two steps, the tap and the arrival, for either kind of opening. Downloads and stalls
    // are watched only from the network; from the cache the list of the first opening is kept for
    // the report.
    void openCar(double* milliseconds, bool fromNetwork) {
        then(
            "the car's cell", [] { return findCarCell() != nullptr; },
            [this, fromNetwork] {
                if (fromNetwork)
                    watchDownloads();
                // Noted before the tap, because the application handles it within tapAt() and that
                // work belongs to the opening.
                m_tapAt = sinceStart();
                m_watchStalls = fromNetwork;
                tapAt(findCarCell()->boundsIn(nullptr).center());
            });
        thenShown("the editor with its car", editorShowsItsCar, [this, milliseconds] {
            *milliseconds = sinceStart() - m_tapAt;
            m_watchStalls = false;
            // Ends the list of downloads with the opening, so that later requests do not get into
            // what curl has to fetch.
            runtime().http().setFaultHook({});
        });
    }

    // The second step makes sure that the transition is over before memory is read or the next car
    // is tapped.
    void leaveCar() {
        then(
            "back", [] { return true; }, pressBack);
        then("the home screen again", restsOnHome);
    }

    // Compares only the end of the displayed name, so that text in front of it does no harm. Cells
    // without a car are passed over, and null means that the step has to go on waiting.
    static std::shared_ptr<CarItemRenderer> findCarCell() {
        for (const auto& cell : shownObjects<CarItemRenderer>()) {
            if (cell->car() && cell->car()->displayName.endsWith(USER_PATH_CAR))
                return cell;
        }
        return nullptr;
    }

    void watchDownloads() {
        // Begins a new list; the hook notes each URL and returns false, so that the requests go on
        // as usual.
        m_downloads = {};
        runtime().http().setFaultHook({m_scope.lifetime(), [this](const HttpRequest& request) {
                                           m_downloads.append(request.url);
                                           return false;
                                       }});
    }

    void recordTiles() {
        const auto view = shown<CarView>();
        require(view != nullptr, "the editor shows no car");
        std::set<QString> seen;
        for (const auto& tile : drawnTiles(*view)) {
            const auto& source = tile->persistentImageProvider();
            const QString file = source->localFile();
            // Tiles that show the same picture are recorded once, with file and URL together as
            // the key. The limit would otherwise decode a picture more often than needed, and the
            // count of pixels would be too high.
            if (!seen.insert(file + tile->persistentImageProvider()->remoteUrl()).second)
                continue;
            m_tiles.append(QJsonObject{
                {"file", file},
                {"url", source->remoteUrl()},
                {"entry", MaterialGwkProvider::nameOfImageByNativePath(file).value_or("")},
                {"scrambled", source->isEncrypted()},
            });
            // Four bytes for each pixel: a texture of 512 by 256 adds 524,288 bytes. The texture
            // is there, because an earlier step waited until every drawn tile had one.
            m_run.decodedPixels +=
                static_cast<double>(tile->texture()->pixelSize().width()) * tile->texture()->pixelSize().height() * 4;
            ++m_run.tiles;
        }
    }

    /// Turns the car frame by frame as a drag does, each frame drawn whole and swapped into the window.
    void measureTurning() {
        const auto view = shown<CarView>();
        require(view != nullptr, "the editor shows no car");
        std::vector<double> times;
        const int first = view->currentFrame();
        for (int step = 1; step <= TURNING_FRAMES; ++step) {
            const double start = secondsNow();
            // Moves on by the frame step of the car, so that only frames that were loaded are
            // shown, and starts again from the front past the last one.
            view->showFrame((first + step * *Car::stepOfFrameIndex_global) % PartSlot::FRAMES);
            stage().present(hostWindow());
            // Waits until the graphics commands are really carried out. Without it the time could
            // end when they are merely queued.
            QOpenGLContext::currentContext()->functions()->glFinish();
            times.push_back((secondsNow() - start) * 1000);
        }
        // Puts the car back to where it stood; this is outside the times.
        view->showFrame(first);
        m_run.wholeTurningFrame = median(times);
        m_lastPoll = secondsNow();
    }

    void poll() {
        const double now = secondsNow();
        // The timer fires on the application's own thread, so a late poll shows how long that
        // thread was busy. A gap of 40 ms between two polls is taken as a stall of 40, the timer's
        // own millisecond included.
        if (m_watchStalls)
            m_run.longestStall = std::max(m_run.longestStall, (now - m_lastPoll) * 1000);
        m_lastPoll = now;
        // The display list is walked only once a frame has shown a change, or now and then, so that the watch
        // itself takes next to nothing from the application; a watched step, whose look is cheap, in every turn.
        const bool framed = stage().frameCount() != m_framesLookedAt;
        const bool watched = !m_steps.empty() && m_steps.front().watched;
        // With nothing drawn and no watched step in front, the display list is looked at no more
        // than 20 times a second. The stall above is measured on every call all the same.
        if (!framed && !watched && now - m_lookedAt < LOOK_INTERVAL_SECONDS)
            return;
        m_framesLookedAt = stage().frameCount();
        m_lookedAt = now;
        // One poll can finish several steps in a row and ends at the first that is not done. All
        // of them see the same `framed`, as it was when the poll began.
        while (!m_steps.empty()) {
            Step& step = m_steps.front();
            if (!isDone(step, framed)) {
                // Adds the names of the cars on show to the message, which helps when the car that
                // was looked for is not among them.
                if (now - m_stepStarted > STEP_PATIENCE_SECONDS) {
                    QString cells;
                    for (const auto& cell : shownObjects<CarItemRenderer>())
                        cells += " [" + (cell->car() ? cell->car()->displayName : "?") + "]";
                    fail("the user path waited in vain for " + step.what + cells);
                }
                break;
            }
            // Moved out first, because pop_front() destroys the step that `step` refers to. The
            // step is gone before its action runs, and the clock of the next one has started.
            const auto action = std::move(step.then);
            m_steps.pop_front();
            m_stepStarted = secondsNow();
            if (action)
                action();
            // A step that stopped the watch goes on when the watch does.
            if (!m_poll.isActive())
                break;
        }
    }

    // Knows three kinds of step: a plain one is done when ready, a shown one only in a poll that
    // follows a new frame, and a watched one when a frame later than the one at which it became
    // ready has been drawn.
    bool isDone(const Step& step, bool framed) {
        if (step.shown && !step.watched)
            return framed && step.ready();
        if (!step.ready()) {
            // If the condition is lost again before a frame showed it, the wait starts afresh.
            m_readyAtFrame.reset();
            return false;
        }
        if (!step.shown)
            return true;
        // Set only the first time. Found ready at frame 120, the step waits until the counter is
        // beyond 120; renewing the mark at each poll would push that frame away.
        if (!m_readyAtFrame) {
            m_readyAtFrame = stage().frameCount();
            m_frameWatch.awaitFrameAfter(*m_readyAtFrame);
        }
        // The timer event passes through the filter before it reaches poll(), so a frame drawn in
        // the meantime has been noted by now.
        if (!m_frameWatch.drawnAt())
            return false;
        m_readyAtFrame.reset();
        return true;
    }

    // The lists of tiles and downloads go beside the figures in the same object.
    // UserPathRun::fromJson ignores them, and the parent reads them by their names.
    void finish() {
        QJsonObject report = m_run.toJson();
        report["tileFiles"] = m_tiles;
        report["downloads"] = QJsonArray::fromStringList(m_downloads);
        write(QJsonDocument(report).toJson(QJsonDocument::Compact));
        m_poll.stop();
        QCoreApplication::exit(0);
    }

    // The parent looks for the key "failure" before all else and throws its text, so no figures
    // are written along with it.
    void fail(const QString& why) {
        write(QJsonDocument(QJsonObject{{"failure", why}}).toJson(QJsonDocument::Compact));
        m_poll.stop();
        QCoreApplication::exit(1);
    }

    // The stream is a temporary, closed at the end of the statement, so the report is written out
    // before the application is told to exit.
    void write(const QByteArray& text) const { std::ofstream(m_report.toStdString()) << text.toStdString(); }

    qint64 m_startedAt;
    QString m_report;
    QTimer m_poll;
    std::deque<Step> m_steps;
    UserPathRun m_run;
    QJsonArray m_tiles;
    QStringList m_downloads;
    Scope m_scope;
    // No counter of frames has this value, so the first poll looks at the steps.
    int m_framesLookedAt = -1;
    // Empty as long as the watched step in front has not been found ready.
    std::optional<int> m_readyAtFrame;
    FrameWatch m_frameWatch;
    double m_lookedAt = 0;
    // The patience for the first step runs from the making of the walk, not from the start of the
    // process.
    double m_stepStarted = secondsNow();
    double m_lastPoll = 0;
    double m_tapAt = 0;
    bool m_watchStalls = false;
};

} // namespace

// The second number in statm is the resident part, in pages: 50,000 pages of 4096 bytes are
// 204,800,000 bytes. If the file cannot be read the result is 0.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Adds the time in user code and in the kernel; 2 s and 500,000 µs count as 2.5. Child processes
// are not included.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int runUserPath(const QString& standInFolder, const QString& dataFolder, qint64 startedAt, const QString& report) {
    // Goes through the same parsing of the command line as the desktop host, so the run differs
    // from a usual start only in the values given here.
    HostOptions options =
        parseCommandLine({"gearwick", "--settings", standInFolder + "/settings.json", "--data-dir", dataFolder,
                          "--screen", QString("%1x%2").arg(USER_PATH_SCREEN.width()).arg(USER_PATH_SCREEN.height())});
    Constants::replaceSettings(options.settings);
    SingleInstance instance(options.runtime.folders.storage);
    // The data folder is claimed before the host is built, so a second run on the same folder ends
    // here.
    require(instance.claimOrHandOver({}), "another run holds the data folder");
    const auto host = std::make_shared<DesktopHost>(options);
    // Made after the host, because its event filter needs the application object, and before
    // run(), so that it watches from the first event on. As the later local it is also destroyed
    // first, and takes its filter and timer with it.
    const Walk walk(startedAt, report);
    host->run([] { return std::make_shared<Gearwick>(); }, instance);
    return 0;
}

// The names must be the same as in fromJson: a key that is missing there reads as 0 and raises no
// error. A new member has to be entered in both.
QJsonObject UserPathRun::toJson() const {
    return {
        {"homePainted", homePainted},
        {"cataloguePainted", cataloguePainted},
        {"homeCoresAtRest", homeCoresAtRest},
        {"editorCoresAtRest", editorCoresAtRest},
        {"networkOpen", networkOpen},
        {"cacheOpen", cacheOpen},
        {"longestStall", longestStall},
        {"wholeTurningFrame", wholeTurningFrame},
        {"residentAtHome", residentAtHome},
        {"residentWithCar", residentWithCar},
        {"residentAfterLeaving", residentAfterLeaving},
        {"decodedPixels", decodedPixels},
        {"tiles", tiles},
    };
}

// Designated initialisers have to follow the order in which the struct declares its members.
UserPathRun UserPathRun::fromJson(const QJsonObject& object) {
    return {
        .homePainted = object["homePainted"].toDouble(),
        .cataloguePainted = object["cataloguePainted"].toDouble(),
        .homeCoresAtRest = object["homeCoresAtRest"].toDouble(),
        .editorCoresAtRest = object["editorCoresAtRest"].toDouble(),
        .networkOpen = object["networkOpen"].toDouble(),
        .cacheOpen = object["cacheOpen"].toDouble(),
        .longestStall = object["longestStall"].toDouble(),
        .wholeTurningFrame = object["wholeTurningFrame"].toDouble(),
        .residentAtHome = object["residentAtHome"].toDouble(),
        .residentWithCar = object["residentWithCar"].toDouble(),
        .residentAfterLeaving = object["residentAfterLeaving"].toDouble(),
        .decodedPixels = object["decodedPixels"].toDouble(),
        .tiles = object["tiles"].toInt(),
    };
}

} // namespace gearwick::benchmark
