/*
 * Holds calls with their due times and makes the due ones when advance() moves time on. A call
 * without an interval is made once; one with interval zero is made at each advance. Due calls are
 * gathered before the first is made, so a call added meanwhile waits for a later advance, even
 * with no delay.
 */
#include "platform/runtime/Clock.h"

#include "platform/runtime/PerRun.h"
#include "platform/runtime/UncaughtErrors.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace gearwick {

namespace {

/// Thirty steps of a sixtieth do not quite add up to half a second.
constexpr Seconds ROUNDING_SLACK = 1ns;

} // namespace

void Clock::delayCall(Lifetime owner, Seconds delay, std::function<void()> function) {
    add({std::move(owner), [function = std::move(function)](Seconds) { function(); }}, delay, std::nullopt);
}

void Clock::repeatCall(Lifetime owner, Seconds interval, std::function<void()> function) {
    add({std::move(owner), [function = std::move(function)](Seconds) { function(); }}, interval, interval);
}

void Clock::everyFrame(Lifetime owner, std::function<void(Seconds)> function) {
    add({std::move(owner), std::move(function)}, 0s, 0s);
}

// During advance() time stands still at m_advancedTo. Otherwise m_lag() is added, so a delay
// counts from the moment of asking and not from the last advance.
Seconds Clock::now() const {
    return m_advancing ? m_advancedTo : m_advancedTo + m_lag();
}

void Clock::advance(Seconds elapsed) {
    const QScopedValueRollback advancing(m_advancing, true);
    m_advancedTo += elapsed;

    std::vector<std::shared_ptr<Call>> due;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(due),
                 [this](const auto& call) { return call->due <= m_advancedTo + ROUNDING_SLACK; });
    // Stable, so calls due at the same time run in the order they were added.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (const auto& call : due)
        make(*call);

    // What a finished call captured may add calls as it goes, so it goes only when the list is in order again.
    const auto finished =
        std::stable_partition(m_calls.begin(), m_calls.end(), [](const auto& call) { return !!call->function; });
    // Finished calls are those already made for the last time and those whose owner has ended.
    // Holding them here keeps the erase from destroying them.
    const std::vector<std::shared_ptr<Call>> released(finished, m_calls.end());
    m_calls.erase(finished, m_calls.end());
}

std::optional<Seconds> Clock::timeToNextCall() const {
    std::optional<Seconds> earliest;
    for (const auto& call : m_calls) {
        if (call->function && (!earliest || call->due < *earliest))
            earliest = call->due;
    }
    if (!earliest)
        return std::nullopt;
    // An overdue call gives zero, never a negative wait.
    return std::max(*earliest - now(), Seconds::zero());
}

void Clock::add(Callback<void(Seconds)> function, Seconds delay, std::optional<Seconds> interval) {
    const Seconds start = now();
    // A negative delay counts as none.
    const Seconds wait = std::max(Seconds::zero(), delay);
    m_calls.push_back(std::make_shared<Call>(Call{std::move(function), start, start + wait, interval}));
    m_wake();
}

void Clock::make(Call& call) {
    // A single call gives up its function before running, which marks it as finished for
    // advance(). A repeating one keeps its own.
    const auto function = call.interval ? call.function : std::exchange(call.function, {});
    const Seconds elapsed = m_advancedTo - std::exchange(call.since, m_advancedTo);
    // Missed intervals are dropped, not made up for. With an interval of 1 s and a call due at 3
    // s, advancing to 3.4 s makes the next due at 4 s, but advancing to 5.5 s makes it due at 5.5
    // s, that is, at the next advance.
    if (call.interval)
        call.due = std::max(call.due + *call.interval, m_advancedTo);
    guarded([&] { function(elapsed); });
}

Clock& clock() {
    static PerRun<Clock> frameClock;
    return *frameClock;
}

Clock& timers() {
    static PerRun<Clock> runtimeTimers;
    return *runtimeTimers;
}

} // namespace gearwick
