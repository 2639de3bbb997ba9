#pragma once

#include "platform/runtime/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

class QWindow;

namespace gearwick {

/// Drives the timers and the stage by real time, at up to sixty frames a second. It sleeps until the next thing is due,
/// and for good while nothing is.
class FrameLoop : public LifetimeOwner {
public:
    explicit FrameLoop(QWindow& window);

    /// Brings both clocks up to the present. Call it before the stage starts or stops, so that the time that was slept
    /// counts for the state in which it passed.
    void catchUp();

private:
    [[nodiscard]] Seconds now() const;
    void wake();
    void tick();
    void advanceTimers();
    void advanceStage();
    void makeFrame();
    [[nodiscard]] std::optional<Seconds> timeToNextFrame() const;
    void sleepUntilDue();

    QWindow& m_window;
    QElapsedTimer m_realTime;
    QTimer m_alarm;
    Seconds m_timersAdvancedAt{};
    Seconds m_stageAdvancedAt{};
    Seconds m_earliestFrame{};
    bool m_awake = false;
};

} // namespace gearwick
