/*
 * Tweens move values towards their ends, one step at a time, on the frame clock. RunningTweens
 * holds the shared pointers that own them, while m_schedule holds what a tween waits for: the next
 * frame, the end of its delay, or its target's return to the stage. step() decides whether to
 * stop, wait or move; moveTo() turns the elapsed time into progress, and apply() writes the
 * values. Progress comes from the clock and not from a count of steps, so skipped frames do not
 * slow a tween down.
 */
#include "platform/display/Tween.h"

#include "platform/display/DisplayObject.h"
#include "platform/runtime/PerRun.h"

#include <algorithm>
#include <cmath>

namespace gearwick {

/// Owns the tweens of a run.
class RunningTweens {
public:
    static Tween& start(std::shared_ptr<Tween> tween) {
        tween->wake();
        return *all().emplace_back(std::move(tween));
    }

    // The result shares ownership, so a caller can stop tweens without disturbing its own loop.
    // Stopped tweens can linger in the list with the address of a destroyed target, which a new
    // object may reuse; isRunning() keeps those out.
    static std::vector<std::shared_ptr<Tween>> of(const DisplayObject& target) {
        std::vector<std::shared_ptr<Tween>> found;
        std::ranges::copy_if(all(), std::back_inserter(found),
                             [&](const auto& tween) { return tween->m_target == &target && tween->isRunning(); });
        return found;
    }

    /// The clock lets go of a stopped tween at once; this list does so at the next sweep().
    static void stop(Tween& tween) { tween.endLifetime(); }

    // Drops stopped tweens and also those whose owner or target has ended. `released` keeps them
    // alive past the erase, and they go when it leaves scope.
    static void sweep() {
        // What a tween captured may start or stop others as it goes, so it goes only when the list is in order again.
        auto& tweens = all();
        const auto over =
            std::stable_partition(tweens.begin(), tweens.end(), [](const auto& tween) { return tween->isRunning(); });
        const std::vector<std::shared_ptr<Tween>> released(over, tweens.end());
        tweens.erase(over, tweens.end());
    }

private:
    static std::vector<std::shared_ptr<Tween>>& all() {
        static PerRun<std::vector<std::shared_ptr<Tween>>> tweens;
        return *tweens;
    }
};

namespace {

/// Eighteen frames of a sixtieth do not quite add up to 0.3 s.
constexpr Seconds ROUNDING_SLACK = 1ns;

} // namespace

Tween& tween(Lifetime owner, DisplayObject& target, Seconds duration, Easing easing) {
    return RunningTweens::start(std::make_shared<Tween>(std::move(owner), &target, duration, easing));
}

Tween& tween(Lifetime owner, Seconds duration, Easing easing) {
    return RunningTweens::start(std::make_shared<Tween>(std::move(owner), nullptr, duration, easing));
}

void removeTweensOf(const DisplayObject& target) {
    for (const auto& tween : RunningTweens::of(target))
        RunningTweens::stop(*tween);
    RunningTweens::sweep();
}

bool hasTweens(const DisplayObject& target) {
    return !RunningTweens::of(target).empty();
}

// Without a target, the owner's lifetime stands in for the target's, so isRunning() needs no
// special case.
Tween::Tween(Lifetime owner, DisplayObject* target, Seconds duration, Easing easing)
    : m_owner(std::move(owner)), m_target(target), m_targetLifetime(target ? target->lifetime() : m_owner),
      m_startTime(clock().now()), m_duration(duration), m_easing(easing) {}

Tween& Tween::x(double end) {
    return animateTarget(&DisplayObject::x, &DisplayObject::setX, end);
}

Tween& Tween::y(double end) {
    return animateTarget(&DisplayObject::y, &DisplayObject::setY, end);
}

Tween& Tween::width(double end) {
    return animateTarget(&DisplayObject::width, &DisplayObject::setWidth, end);
}

Tween& Tween::alpha(double end) {
    return animateTarget(&DisplayObject::alpha, &DisplayObject::setAlpha, end);
}

Tween& Tween::scale(double end) {
    return scaleX(end).scaleY(end);
}

Tween& Tween::scaleX(double end) {
    return animateTarget(&DisplayObject::scaleX, &DisplayObject::setScaleX, end);
}

Tween& Tween::scaleY(double end) {
    return animateTarget(&DisplayObject::scaleY, &DisplayObject::setScaleY, end);
}

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double end) {
    // The start stays empty until the first apply() reads it through `get`, so changes made during
    // the delay count.
    m_properties.push_back({std::move(get), std::move(set), end, std::nullopt});
    return *this;
}

Tween& Tween::animate(double start, double end, std::function<void(double)> set) {
    return animate([start] { return start; }, std::move(set), end);
}

Tween& Tween::animateTarget(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double end) {
    if (!m_target)
        throw std::logic_error("This tween has no target.");
    // The bound target is a raw pointer. It is good only while m_targetLifetime is alive, which is
    // why isRunning() is checked before these functions are called.
    return animate(std::bind_front(get, m_target), std::bind_front(set, m_target), end);
}

Tween& Tween::delay(Seconds delay) {
    // The delay counts from this call and replaces an earlier one; two calls do not add up.
    m_startTime = clock().now() + delay;
    return *this;
}

Tween& Tween::repeat(int count) {
    // Negative counts become FOREVER, which is 0.
    m_repeatCount = std::max(count, FOREVER);
    return *this;
}

Tween& Tween::reverse() {
    m_reverse = true;
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> function) {
    return onUpdate([function = std::move(function)](double) { function(); });
}

Tween& Tween::onUpdate(std::function<void(double)> function) {
    m_onUpdate = std::move(function);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> function) {
    m_onComplete = std::move(function);
    return *this;
}

bool Tween::isRunning() const {
    return lifetime().alive() && m_owner.alive() && m_targetLifetime.alive();
}

void Tween::wake() {
    clock().everyFrame(m_schedule.renew(), [this](Seconds) { step(); });
}

void Tween::wakeAfter(Seconds delay) {
    // The tween steps as soon as the delay is over instead of waiting for the frame after it.
    clock().delayCall(m_schedule.renew(), delay, [this] {
        wake();
        step();
    });
}

void Tween::wakeOnStage() {
    m_target->addEventListener(DisplayObject::ADDED_TO_STAGE, m_schedule.renew(), [this] { wake(); });
}

void Tween::step() {
    const auto owner = m_owner.pin();
    const auto target = m_targetLifetime.pin();
    const Seconds elapsed = clock().now() - m_startTime;
    if (!isRunning())
        return stop();
    // With 0.5 s of delay and 0.1 s gone, elapsed is -0.4 s and the tween sleeps for 0.4 s. A
    // remainder within the slack counts as due and is raised to zero below.
    if (elapsed < -ROUNDING_SLACK)
        return wakeAfter(-elapsed);
    // The start time is kept during this sleep, so on its return the tween is where it would have
    // been had it run on.
    if (m_repeatCount == FOREVER && m_target && !m_target->isOnStage())
        return wakeOnStage();

    try {
        moveTo(std::max(elapsed, Seconds::zero()));
    } catch (...) {
        // A tween whose function throws is stopped, or it could throw again on the next frame.
        stop();
        throw;
    }
}

void Tween::moveTo(Seconds elapsed) {
    // A duration of zero or less finishes in one step, even with FOREVER, and is kept away from
    // the divisions below.
    const bool instant = !(m_duration > 0s);
    const bool finished =
        instant || (m_repeatCount != FOREVER && elapsed + ROUNDING_SLACK >= m_duration * m_repeatCount);
    // For 0.2 s, three runs and reverse(), 0.25 s elapsed gives run 1 and time 0.25; run 1 goes
    // backwards, so 0.75 is eased. At the finish, run is 2 and time 1. With two runs the last one
    // is backwards, and the values end where they started.
    const double run = finished ? std::max(m_repeatCount - 1, 0) : std::floor(elapsed / m_duration);
    const double time = finished ? 1 : elapsed / m_duration - run;
    const bool backwards = m_reverse && std::fmod(run, 2) == 1;
    apply(ease(m_easing, backwards ? 1 - time : time));

    // A setter or onUpdate may have stopped the tween during apply(); it then ends without
    // completing.
    if (finished && isRunning()) {
        stop();
        if (m_onComplete)
            m_onComplete();
    }
}

void Tween::apply(double progress) {
    // All starts are read before the first setter runs, so that setting one property cannot shift
    // the start of another.
    for (Property& property : m_properties) {
        if (!property.start)
            property.start = property.get();
    }
    for (const Property& property : m_properties) {
        // Checked before each setter, because the one before may have removed the tween or ended
        // its target.
        if (isRunning())
            property.set(std::lerp(*property.start, property.end, progress));
    }
    if (m_onUpdate && isRunning())
        m_onUpdate(progress);
}

void Tween::stop() {
    RunningTweens::stop(*this);
    RunningTweens::sweep();
}

} // namespace gearwick
