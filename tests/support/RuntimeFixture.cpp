/*
 * Runs a real runtime on fake devices and temporary folders, with time that moves only when a test
 * advances it. Waiting for background work takes real time, through settle() and pumpUntil(),
 * while the advance functions move the test's clock and timers frame by frame. A run lasts from
 * startRun() to endRun(); the folders, devices, offline state and collected errors outlive it, so
 * a restart behaves like a relaunch on the same machine.
 */
#include "support/RuntimeFixture.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/devices/SystemKeychain.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/EncryptedStore.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <utility>

namespace gearwick::test {

namespace {

/// A condition may depend on a server's thread, which posts no event.
constexpr std::chrono::milliseconds RECHECK_INTERVAL{2};

void handleEvents(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    // processEvents() alone does not carry out deleteLater() when no outer event loop is running,
    // so those deletions are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int framesIn(Seconds duration) {
    constexpr double ROUNDING_SLACK = 1e-6;
    // Rounds up, so 2.5 frames count as 3. The slack keeps a quotient such as 3.0000000001, which
    // is only a rounding error, from becoming 4. A duration of zero gives no frames.
    return static_cast<int>(std::ceil(duration / TestRuntime::FRAME - ROUNDING_SLACK));
}

} // namespace

TestRuntime::TestRuntime(const DeviceFacts& device) : m_device(device) {
    startRun();
}

TestRuntime::~TestRuntime() {
    // Ending the run first lets errors raised during the shutdown be reported too. A test that
    // expects errors must take them beforehand, or it fails here.
    endRun();
    for (const QString& message : takeUncaughtErrors())
        ADD_FAILURE() << "Uncaught error: " << message.toStdString();
}

void TestRuntime::restartRuntime(const std::optional<DeviceFacts>& device) {
    endRun();
    m_device = device.value_or(m_device);
    startRun();
}

void TestRuntime::settle() {
    handleEvents(QEventLoop::AllEvents);
    // A loaded machine may take long over many requests, so the patience is for one of them to end or begin.
    int open = runtime().http().openRequestCount();
    const auto progressed = [&open] {
        const int now = runtime().http().openRequestCount();
        // True once per change: counts of 3, 3 and 2 against a start of 3 answer false, false and
        // true, and the next comparison is with 2.
        return std::exchange(open, now) != now;
    };
    bool isOver = false;
    while (!isOver) {
        // Progress also ends this wait, and the loop then starts another with fresh patience.
        // False means that a whole PATIENCE went by with neither progress nor an end.
        if (!pumpUntil([&] { return (isOver = !runtime().hasBackgroundWork()) || progressed(); }))
            break;
    }
    // Thrown, because every later wait of the test would hang as well.
    if (!isOver) {
        throw std::runtime_error("The background work did not end: requests [" +
                                 runtime().http().openRequests().join(", ").toStdString() + "], workers " +
                                 (runtime().workers().isBusy() ? "busy" : "idle") + ", keychain " +
                                 (runtime().encryptedStore().isBusy() ? "busy" : "idle"));
    }
}

bool TestRuntime::pumpUntil(const std::function<bool()>& condition) {
    // Measured in real time, not by the test's clock. The condition is tried before the deadline,
    // so one that already holds succeeds without handling an event.
    const QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(PATIENCE));
    QTimer recheck;
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Wakes the wait below even if no event arrives; otherwise it could block past the
        // deadline.
        recheck.start(RECHECK_INTERVAL);
        handleEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void TestRuntime::advance(Seconds duration) {
    // Work already begun gets its answers before time moves, and each frame's work before the next
    // frame.
    settle();
    for (int frames = framesIn(duration), frame = 0; frame < frames; ++frame) {
        // Equal shares that add up to the duration: 2.5 frames become three steps of 5/6 frame.
        stepFrame(duration / frames);
        settle();
    }
}

void TestRuntime::advanceWithoutSettling(Seconds duration) {
    for (int frames = framesIn(duration), frame = 0; frame < frames; ++frame) {
        // Handles what has already arrived but waits for nothing, so requests may stay open while
        // time passes.
        handleEvents(QEventLoop::AllEvents);
        stepFrame(duration / frames);
    }
}

bool TestRuntime::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    settle();
    // The condition is tried before the first step and after the last: a limit of 3 frames allows
    // 3 steps and 4 tries.
    for (int framesLeft = framesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        stepFrame(FRAME);
        settle();
    }
    return true;
}

QString TestRuntime::temporaryPath(const QString& name) const {
    return name.isEmpty() ? m_folder.path() : m_folder.filePath(name);
}

void TestRuntime::failWritesAfter(int count) {
    files().setFaultHook({lifetime(), [count](FileAccess access, const QString&) mutable {
                              // Reads are not counted. With a count of 2, two writes go through,
                              // and the third and all later ones fail.
                              return access == FileAccess::Write && count-- <= 0;
                          }});
}

void TestRuntime::setOffline(bool offline) {
    // Remembered because the hook belongs to one runtime; startRun() sets it again on the next.
    m_offline = offline;
    runtime().http().setFaultHook({lifetime(), [offline](const HttpRequest&) { return offline; }});
}

QStringList TestRuntime::takeUncaughtErrors() {
    return std::exchange(m_uncaughtErrors, {});
}

void TestRuntime::stepFrame(Seconds elapsed) {
    timers().advance(elapsed);
    clock().advance(elapsed);
}

void TestRuntime::startRun() {
    const RuntimeOptions options{m_device, {.cache = temporaryPath("cache"), .storage = temporaryPath("storage")}};
    // The fake keychain serves unless the test has asked for the system one, which is given the
    // run's storage folder.
    std::shared_ptr<Keychain> secrets = keychain;
    if (m_systemKeychain)
        secrets = std::make_shared<SystemKeychain>(temporaryPath("storage"));
    m_runtime = std::make_shared<Runtime>(options, Devices{browser, camera, gallery, secrets, push, sound});
    addUncaughtErrorHandler({m_runScope.renew(), [this](const QString& message) { m_uncaughtErrors.append(message); }});
    setOffline(m_offline);
}

void TestRuntime::endRun() {
    // Values kept per run are reset while their runtime still exists.
    resetPerRunValues();
    m_runtime.reset();
}

} // namespace gearwick::test
