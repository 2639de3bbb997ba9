#pragma once

#include "platform/runtime/Callback.h"

#include <chrono>
#include <optional>
#include <vector>

namespace gearwick {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// Time that moves only when its driver, the host or a test, advances it. Every call on it dies with its owner; to
/// cancel one sooner, give it the lifetime of a Scope. What a call throws goes to the uncaught-error handlers.
class Clock {
public:
    /// Calls `function` once, in the first advance that ends `delay` or more from now; never inside this call, and
    /// never inside the advance that is under way.
    void delayCall(Lifetime owner, Seconds delay, std::function<void()> function);
    /// Calls `function` every `interval`, at most once in an advance.
    void repeatCall(Lifetime owner, Seconds interval, std::function<void()> function);
    /// Calls `function` in every advance with the time since its last call. This keeps the driver busy, so end the
    /// lifetime when there is nothing to animate.
    void everyFrame(Lifetime owner, std::function<void(Seconds elapsed)> function);

    /// The time since the run began.
    [[nodiscard]] Seconds now() const;

    /// Moves time on and makes the calls that are due, earliest first.
    void advance(Seconds elapsed);
    /// How long the driver may sleep: zero while something runs every frame, nothing when no call is waiting.
    [[nodiscard]] std::optional<Seconds> timeToNextCall() const;
    /// `handler` is told whenever a call is added, so that a sleeping driver can plan anew.
    void setWakeHandler(Callback<void()> handler) { m_wake = std::move(handler); }
    /// A driver that sleeps tells through `lag` how much real time has passed since its last advance. Without it, a
    /// call added during the sleep would count from the sleep's start and come too early.
    void setLagSource(Callback<Seconds()> lag) { m_lag = std::move(lag); }

private:
    struct Call {
        Callback<void(Seconds)> function;
        Seconds since;
        Seconds due;
        std::optional<Seconds> interval;
    };

    void add(Callback<void(Seconds)> function, Seconds delay, std::optional<Seconds> interval);
    void make(Call& call);

    std::vector<std::shared_ptr<Call>> m_calls;
    Seconds m_advancedTo{};
    bool m_advancing = false;
    Callback<void()> m_wake;
    Callback<Seconds()> m_lag;
};

/// The frame clock of tweens and delayed calls. It stands still while the stage is stopped.
Clock& clock();

/// The runtime's timers, which go on while the application is in the background.
Clock& timers();

} // namespace gearwick
