/*
 * Drives tweens with the fixture's clock and checks the values they give a quad, their completion
 * calls and when the clock has nothing left to call. A tween is tied to a lifetime as well as to a
 * target, and one test ends either of them, or throws, in the midst of an update.
 */
#include "platform/display/Tween.h"

#include "platform/display/Quad.h"
#include "support/StageFixture.h"

namespace gearwick::test {
namespace {

class Tweens : public StageFixture {
protected:
    std::shared_ptr<Quad> quad = stage().addNew<Quad>(10, 10);
    int completions = 0;
    const std::function<void()> complete = [this] { ++completions; };
};

TEST_F(Tweens, FollowTheirEasingAndEndExactlyOnTime) {
    // x runs from -0.9 to 0.1, a distance of 1, so x + 0.9 is the eased share. EaseIn is cubic:
    // 0.25 cubed is 0.015625. EaseInOut gives 4 times that, 0.0625.
    const std::tuple<Easing, double, double> cases[] = {{Easing::Linear, 0.25, 0.75},
                                                        {Easing::EaseIn, 0.015625, 0.421875},
                                                        {Easing::EaseOut, 0.578125, 0.984375},
                                                        {Easing::EaseInOut, 0.0625, 0.9375}};
    for (const auto& [easing, atQuarter, atThreeQuarters] : cases) {
        quad->setX(-0.9);
        completions = 0;
        tween(lifetime(), *quad, 0.4s, easing).x(0.1).onComplete(complete);
        step(0.1s);
        EXPECT_NEAR(quad->x() + 0.9, atQuarter, 1e-9);
        step(0.2s);
        EXPECT_NEAR(quad->x() + 0.9, atThreeQuarters, 1e-9);
        EXPECT_EQ(completions, 0);
        step(0.1s);
        // Compared exactly: adding the distance 1.0 to -0.9 in doubles misses 0.1 by a rounding
        // error, so the end value itself must be set.
        EXPECT_EQ(quad->x(), 0.1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(clock().timeToNextCall(), std::nullopt);
    }
}

TEST_F(Tweens, SleepThroughTheirDelayAndStartFromTheValueAtItsEnd) {
    tween(lifetime(), *quad, 1s).width(100).delay(1s);
    step(0.5s);
    EXPECT_NEAR(clock().timeToNextCall()->count(), 0.5, 1e-6);
    quad->setWidth(50);
    step(1s);
    // Of the 1.5 s, 1 s was delay and 0.5 s tween: 50 + (100 - 50) / 2 = 75. Starting from the
    // width of 10 at creation would give 55.
    EXPECT_NEAR(quad->width(), 75, 1e-6);
}

TEST_F(Tweens, RepeatAndReverseAlsoAcrossALongFrame) {
    tween(lifetime(), *quad, 1s).x(100).repeat(4).reverse().onComplete(complete);
    step(1.25s);
    // Passes of 1 s alternate: at 1.25 s the second has run back from 100 to 75, at 2.25 s the
    // third is at 25, and the fourth ends at 0.
    EXPECT_NEAR(quad->x(), 75, 1e-6);
    stage().advance(1s);
    EXPECT_NEAR(quad->x(), 25, 1e-6);
    stage().advance(60s);
    EXPECT_EQ(quad->x(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ThatNeverEndLetTheClockRestWhileTheirTargetIsOffTheStage) {
    tween(lifetime(), *quad, 2s).x(100).repeat(Tween::FOREVER).reverse();
    quad->removeFromParent();
    step(10s);
    EXPECT_EQ(clock().timeToNextCall(), std::nullopt);
    stage().addChild(quad);
    step(0.5s);
    // Time off the stage counts too: 10.5 s are 5.25 passes, and the sixth runs backwards, so x is
    // 100 - 25 = 75.
    EXPECT_NEAR(quad->x(), 75, 1e-6);
}

TEST_F(Tweens, StopWithoutCompletingWhateverEndsThemInMidStep) {
    std::shared_ptr<Sprite> owner;
    // These run inside onUpdate, so the tween has to find out that it was ended before it goes on.
    // The step of 2 s outlasts the tween, so a wrong completion would show.
    const std::function<void()> endings[] = {
        [&] { owner.reset(); },
        [&] { owner->dispose(); },
        [&] { removeTweensOf(*quad); },
        [&] { quad->dispose(); },
        [&] { std::exchange(quad, nullptr)->removeFromParent(); },
        [] { throw std::runtime_error("oh"); },
    };
    for (const auto& end : endings) {
        owner = std::make_shared<Sprite>();
        quad = stage().addNew<Quad>();
        int updates = 0;
        tween(owner->lifetime(), *quad, 1s).x(100).onComplete(complete).onUpdate([&] {
            ++updates;
            end();
        });
        step(2s);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(clock().timeToNextCall(), std::nullopt);
    }
    EXPECT_EQ(takeUncaughtErrors(), QStringList{"oh"});
}

TEST_F(Tweens, MayStartTheNextFromTheirCompletion) {
    tween(lifetime(), *quad, 0s).x(10).onComplete([&] {
        EXPECT_FALSE(hasTweens(*quad));
        tween(lifetime(), *quad, 0.1s).x(20);
    });
    // Even a tween of 0 s waits for the next step before it changes its target.
    EXPECT_EQ(quad->x(), 0);
    step();
    EXPECT_EQ(quad->x(), 10);
    EXPECT_TRUE(hasTweens(*quad));
    step(0.1s);
    EXPECT_EQ(quad->x(), 20);
}

} // namespace
} // namespace gearwick::test
