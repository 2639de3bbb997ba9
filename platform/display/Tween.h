#pragma once

#include "platform/display/Easing.h"
#include "platform/runtime/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace gearwick {

class DisplayObject;
class Tween;

/// Starts an animation of `target` on the frame clock. It stops, without completing, when `owner` ends, when the target
/// is disposed or destroyed, or by removeTweensOf(); to stop just this one, pass the lifetime of a Scope. The reference
/// is for setting it up in the same statement:
///
///     tween(lifetime(), *m_panel, 0.3s, Easing::EaseOut).y(0).alpha(1).onComplete([this] { opened(); });
Tween& tween(Lifetime owner, DisplayObject& target, Seconds duration, Easing easing = Easing::Linear);
/// The same without a target, for Tween::animate() and Tween::onUpdate().
Tween& tween(Lifetime owner, Seconds duration, Easing easing = Easing::Linear);

/// Stops the tweens of `target` where they are.
void removeTweensOf(const DisplayObject& target);
[[nodiscard]] bool hasTweens(const DisplayObject& target);

/// Moves values from what they are at its first step, after the delay, to the given ends. Of two tweens of one value,
/// the later one wins. Its functions run only while the owner and the target are alive.
class Tween : public LifetimeOwner {
public:
    static constexpr int FOREVER = 0;

    /// Use tween().
    Tween(Lifetime owner, DisplayObject* target, Seconds duration, Easing easing);

    Tween& x(double end);
    Tween& y(double end);
    Tween& width(double end);
    Tween& alpha(double end);
    Tween& scale(double end);
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double end);
    Tween& animate(double start, double end, std::function<void(double)> set);

    Tween& delay(Seconds delay);
    /// Runs `count` times in all. A tween that runs FOREVER sleeps while its target is off the stage.
    Tween& repeat(int count);
    /// Makes every second run go backwards.
    Tween& reverse();

    /// Called after every step, the last included; the second form gets the eased progress.
    Tween& onUpdate(std::function<void()> function);
    Tween& onUpdate(std::function<void(double progress)> function);
    /// Called once, after the last step, when the tween no longer counts for hasTweens().
    Tween& onComplete(std::function<void()> function);

private:
    friend class RunningTweens;

    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double end = 0;
        std::optional<double> start;
    };

    Tween& animateTarget(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double end);
    [[nodiscard]] bool isRunning() const;
    void wake();
    void wakeAfter(Seconds delay);
    void wakeOnStage();
    void step();
    void moveTo(Seconds elapsed);
    void apply(double progress);
    void stop();

    Lifetime m_owner;
    DisplayObject* m_target;
    Lifetime m_targetLifetime;
    Seconds m_startTime;
    Seconds m_duration;
    Easing m_easing;
    int m_repeatCount = 1;
    bool m_reverse = false;
    std::vector<Property> m_properties;
    std::function<void(double)> m_onUpdate;
    std::function<void()> m_onComplete;
    Scope m_schedule{lifetime()};
};

} // namespace gearwick
