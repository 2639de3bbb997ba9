#include "hosts/desktop/FrameLoop.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/WorkerPool.h"

#include <QWindow>

namespace gearwick {

namespace {

constexpr Seconds FRAME_INTERVAL{1.0 / 60};
/// Where drawing takes a whole frame's time, pictures that are loading still get this much between frames.
constexpr Seconds LOADING_SHARE = 8ms;
/// Keeps a far-off call within what a QTimer can count.
constexpr Seconds LONGEST_SLEEP = 1h;

} // namespace

FrameLoop::FrameLoop(QWindow& window) : m_window(window) {
    m_realTime.start();
    m_alarm.setSingleShot(true);
    m_alarm.setTimerType(Qt::PreciseTimer);
    m_alarm.callOnTimeout([this] { tick(); });

    const Callback<void()> wakeUp{lifetime(), [this] { wake(); }};
    timers().setWakeHandler(wakeUp);
    clock().setWakeHandler(wakeUp);
    stage().setWakeHandler(wakeUp);
    timers().setLagSource({lifetime(), [this] { return now() - m_timersAdvancedAt; }});
    clock().setLagSource({lifetime(), [this] { return stage().isStarted() ? now() - m_stageAdvancedAt : 0s; }});
    wake();
}

void FrameLoop::catchUp() {
    advanceTimers();
    advanceStage();
    wake();
}

Seconds FrameLoop::now() const {
    return std::chrono::nanoseconds(m_realTime.nsecsElapsed());
}

void FrameLoop::wake() {
    // One event may wake the loop a thousand times, so the planning is left to the next tick.
    if (!std::exchange(m_awake, true))
        m_alarm.start(0);
}

void FrameLoop::tick() {
    m_awake = true;
    advanceTimers();
    if (timeToNextFrame() == Seconds::zero())
        makeFrame();
    sleepUntilDue();
}

void FrameLoop::advanceTimers() {
    const Seconds time = now();
    timers().advance(time - std::exchange(m_timersAdvancedAt, time));
}

void FrameLoop::advanceStage() {
    const Seconds time = now();
    stage().advance(time - std::exchange(m_stageAdvancedAt, time));
}

void FrameLoop::makeFrame() {
    // A frame that is a little late does not shift the ones after it.
    const bool inRhythm = now() - m_earliestFrame < FRAME_INTERVAL;
    m_earliestFrame = (inRhythm ? m_earliestFrame : now()) + FRAME_INTERVAL;

    advanceStage();
    if (stage().needsRedraw() && m_window.isExposed())
        guarded([this] { stage().present(m_window); });
    if (runtime().workers().isBusy())
        m_earliestFrame = std::max(m_earliestFrame, now() + LOADING_SHARE);
}

std::optional<Seconds> FrameLoop::timeToNextFrame() const {
    const auto wanted = stage().timeToNextFrame();
    return wanted ? std::optional(std::max(*wanted, m_earliestFrame - now())) : std::nullopt;
}

void FrameLoop::sleepUntilDue() {
    m_awake = false;
    const Seconds sleep = std::min(
        {timers().timeToNextCall().value_or(LONGEST_SLEEP), timeToNextFrame().value_or(LONGEST_SLEEP), LONGEST_SLEEP});
    m_alarm.start(std::chrono::ceil<std::chrono::milliseconds>(sleep));
}

} // namespace gearwick
