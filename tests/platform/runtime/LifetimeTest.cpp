/*
 * Checks that callbacks end with the lifetime they are tied to, that the clock makes calls in
 * order of due time, and that number conversions give a defined result for odd input. The clock
 * tests move time by hand: advance() makes the calls that have come due, and the scopes decide
 * which are still wanted.
 */
#include "platform/runtime/Lifetime.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/UncaughtErrors.h"

#include <gtest/gtest.h>

namespace gearwick {
namespace {

struct Owner : LifetimeOwner {
    Owner() { touch(); }
    ~Owner() override { EXPECT_FALSE(touch); }

    int touches = 0;
    Callback<void()> touch{lifetime(), [this] { ++touches; }};
    Scope scope{lifetime()};
};

TEST(Lifetime, LastsFromTheConstructorToJustBeforeTheDestructor) {
    auto owner = std::make_shared<Owner>();
    EXPECT_EQ(owner->touches, 1);
    const auto touch = owner->touch;
    owner.reset();
    touch();
}

TEST(Lifetime, ACallbackMayDestroyItsOwnerAndItself) {
    auto owner = std::make_shared<Owner>();
    Callback<int()> callback;
    // `self` is used after owner.reset(), and the lambda runs on after `callback` is emptied, so
    // the call under way has to keep both alive until it returns.
    callback = {owner->scope.lifetime(), [&, self = owner.get()] {
                    owner.reset();
                    callback = {};
                    return ++self->touches;
                }};
    EXPECT_EQ(callback(), 2);
}

TEST(Clock, MakesDueCallsInOrderAndDropsTheCancelled) {
    Scope scope;
    Scope cancelled;
    std::string calls;
    addUncaughtErrorHandler({scope.lifetime(), [&](const QString& message) { calls += message.toStdString(); }});
    clock().delayCall(scope.lifetime(), 0.4s, [&] { calls += "b"; });
    clock().delayCall(cancelled.lifetime(), 0.3s, [&] { calls += "never"; });
    // Runs at 0.2 s: it cancels the call due at 0.3 s, and its error reaches the handler as "a"
    // before "b" at 0.4 s. "c" has no delay, yet waits for the next advance().
    clock().delayCall(scope.lifetime(), 0.2s, [&] {
        cancelled.cancel();
        clock().delayCall(scope.lifetime(), 0s, [&] { calls += "c"; });
        throw std::runtime_error("a");
    });

    clock().advance(0.5s);
    EXPECT_EQ(calls, "ab");
    clock().advance(0s);
    EXPECT_EQ(calls, "abc");
    EXPECT_FALSE(clock().timeToNextCall());
}

TEST(Clock, ACallAddedWhileTheDriverSleepsCountsFromThen) {
    Scope scope;
    Seconds lag = 10s;
    Seconds animated{};
    bool called = false;
    clock().setLagSource({scope.lifetime(), [&] { return lag; }});
    clock().delayCall(scope.lifetime(), 1s, [&] { called = true; });
    clock().everyFrame(scope.lifetime(), [&](Seconds elapsed) { animated += elapsed; });

    // The calls were added 10 s into the driver's sleep, so 10.5 s counts as 0.5 s for them.
    clock().advance(std::exchange(lag, 0s) + 0.5s);
    EXPECT_FALSE(called);
    EXPECT_EQ(animated, 0.5s);
    clock().advance(0.5s);
    EXPECT_TRUE(called);
}

TEST(Numbers, AreDefinedForEveryInput) {
    EXPECT_EQ(truncateToInt(-2.9), -2);
    EXPECT_EQ(truncateToInt(NAN), 0);
    EXPECT_EQ(truncateToInt(1e300), INT_MAX);
    // std::round would give -3.
    EXPECT_EQ(roundToInt(-2.5), -2);
    EXPECT_EQ(parseLeadingInt(u" -17in"), -17);
    EXPECT_EQ(parseLeadingInt(u"0xFf"), 255);
    EXPECT_EQ(parseLeadingInt(u"99999999999999999999"), INT_MAX);
    EXPECT_EQ(parseLeadingInt(u"in"), std::nullopt);
}

} // namespace
} // namespace gearwick
