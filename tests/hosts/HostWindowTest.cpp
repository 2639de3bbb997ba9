/*
 * Sends Qt events straight to a real window and checks what the stage makes of them: touches,
 * keys, redrawn areas and activation. The fixture starts the stage, records its touch events in a
 * list and shows the window, and a test begins once a first frame is drawn. Since time is real,
 * tests wait by pumping the event loop until a condition holds.
 */
#include "hosts/desktop/HostWindow.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/PerRun.h"
#include "support/ExposeCount.h"
#include "support/Pixels.h"
#include "support/RuntimeFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QScreen>

namespace gearwick::test {
namespace {

/// The host's own loop runs here, so time is real.
class HostWindowTest : public RuntimeFixture {
protected:
    HostWindowTest() {
        stage().start();
        stage().addEventListener(Stage::TOUCH, lifetime(),
                                 [this](const TouchEvent& event) { events.push_back(event); });
        window->show();
        EXPECT_TRUE(pumpUntil([] { return stage().frameCount() > 0; }));
    }
    // The window goes while `events` is still alive. Members die in reverse order, so without this
    // reset the list would go first, though the touch listener writes to it.
    ~HostWindowTest() override {
        resetPerRunValues();
        window.reset();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) const {
        QMouseEvent event(type, at, at, button, held, {});
        QCoreApplication::sendEvent(window.get(), &event);
    }

    // The loop keeps running meanwhile, so the window can still draw. A failed ASSERT here leaves
    // only this helper, not the test that called it.
    void wait(Seconds time) {
        bool over = false;
        timers().delayCall(lifetime(), time, [&] { over = true; });
        ASSERT_TRUE(pumpUntil([&] { return over; }));
    }

    // Declared before the window, so it is made first and destroyed last. The pixel counts and the
    // expose region below rely on its 320 by 200.
    const std::shared_ptr<Stage> ownStage = std::make_shared<Stage>(QSize(320, 200));
    std::unique_ptr<HostWindow> window = std::make_unique<HostWindow>();
    std::vector<TouchEvent> events;
};

// The hover and the right click leave no event, so the first one recorded is the left press. The
// move names no button of its own; the held left button makes it a drag.
TEST_F(HostWindowTest, OnlyTheLeftButtonIsAFinger) {
    mouse(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {30, 20}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {30, 20}, Qt::LeftButton, Qt::NoButton);

    std::vector<TouchPhase> phases;
    for (const TouchEvent& event : events)
        phases.push_back(event.touches.at(0).phase);
    ASSERT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(events[1].touches[0].position, QPointF(30, 20));
}

TEST_F(HostWindowTest, TheWheelPinchesAndTapsNothing) {
    const QPointF cursor(100, 100);
    QWheelEvent wheel(cursor, cursor, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);

    ASSERT_GE(events.size(), 3U);
    const auto spread = [&](int event) {
        return QLineF(events[event].touches.at(0).position, events[event].touches.at(1).position).length();
    };
    // One wheel step widens the distance between the two fingers by a tenth, as from 100 to 110.
    EXPECT_NEAR(spread(1) / spread(0), 1.1, 1e-6);
    for (const TouchEvent& event : events)
        EXPECT_FALSE(event.touchOn(stage(), TouchPhase::Ended));

    // A press at the same spot right after has one finger and a tap count of 1, so the pinch
    // neither leaves a finger behind nor counts as the first half of a double tap.
    mouse(QEvent::MouseButtonPress, cursor, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(events.back().touches.size(), 1U);
    EXPECT_EQ(events.back().touches[0].tapCount, 1);
}

TEST_F(HostWindowTest, EscapeIsOneBackKeyHoweverLongItIsHeld) {
    std::vector<int> keys;
    stage().keyboard().addKeyHandler(
        {lifetime(), [&](const KeyEvent& event) { return keys.push_back(event.key), true; }});
    // One real press and two auto-repeats, as a held key sends them.
    for (const bool repeats : {false, true, true}) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {}, {}, repeats);
        QCoreApplication::sendEvent(window.get(), &escape);
    }
    EXPECT_EQ(keys, std::vector<int>{Qt::Key_Back});
}

TEST_F(HostWindowTest, DrawsAChangeAndThenRests) {
    stage().setColor(0x00FF00);
    ASSERT_TRUE(
        pumpUntil([&] { return window->screen()->grabWindow(window->winId()).toImage().pixel(9, 9) == 0xFF00FF00; }));
    // The window system may send a late expose, which rightly draws once more, so the rest is awaited: a view that
    // kept drawing would never hold still for a whole quarter of a second.
    int frames = -1;
    // Starting from -1 makes sure of at least one wait. The loop ends when two counts a quarter of
    // a second apart agree, or gives up after 20 rounds, about five seconds, and then the
    // expectation below fails.
    for (int round = 0; round < 20 && stage().frameCount() != frames; ++round) {
        frames = stage().frameCount();
        wait(250ms);
    }
    EXPECT_EQ(stage().frameCount(), frames);
}

TEST_F(HostWindowTest, ShowsTheAreasThatFadedKeepsTheRestAndDrawsAllAfterAnExpose) {
    stage().addNew<Quad>(320, 200, 0x405060);
    const auto left = stage().addNew<Quad>(40, 40, 0xFF8000);
    left->setPosition(20, 20);
    const auto right = stage().addNew<Quad>(40, 40, 0x00FF00);
    right->setPosition(200, 100);
    const auto shown = [&] { return window->screen()->grabWindow(window->winId()).toImage(); };
    QImage expected = stage().screenshot();
    ASSERT_TRUE(pumpUntil([&] { return static_cast<bool>(imagesMatch(shown(), expected)); }));
    // Other tests' windows on the shared display may cover this one for a moment, and the expose that follows
    // rightly draws all.
    ExposeCount exposes(*window);

    for (const double alpha : {0.5, 0.1, 0.8}) {
        // Both counts are taken before the change, so the frame awaited below is a later one, and
        // an expose in between is noticed.
        const int frames = stage().frameCount();
        const int exposed = exposes.count;
        left->setAlpha(alpha);
        right->setAlpha(1 - alpha);
        expected = stage().screenshot();
        ASSERT_TRUE(pumpUntil([&] { return stage().frameCount() > frames; }));
        if (exposes.count == exposed) {
            // The quads cover 2 * 40 * 40 = 3200 of 64000 pixels. The limit of 16000 fails a full
            // redraw and also a single box around both quads, which would be 220 * 120 = 26400.
            EXPECT_LT(stage().redrawnPixels(), 320 * 200 / 4);
        }
        EXPECT_TRUE(pumpUntil([&] { return static_cast<bool>(imagesMatch(shown(), expected)); }))
            << imagesMatch(shown(), expected).message();
    }

    // What the window showed may be gone after an expose, as when something covered it.
    QExposeEvent expose(QRegion(0, 0, 320, 200));
    QCoreApplication::sendEvent(window.get(), &expose);
    // Read with no pumping in between, so the drawing has to happen while the expose event is
    // handled.
    EXPECT_EQ(stage().redrawnPixels(), 320 * 200);
}

TEST_F(HostWindowTest, HidingDeactivatesAndTheFrameClockMissesThatTime) {
    runtime().addEventListener(Runtime::DEACTIVATE, lifetime(), [] { stage().stop(); });
    runtime().addEventListener(Runtime::ACTIVATE, lifetime(), [] { stage().start(); });
    // The finger is still down when the window hides, so hiding has to cancel the touch.
    mouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);

    window->hide();
    ASSERT_TRUE(pumpUntil([] { return !runtime().isActive(); }));
    EXPECT_EQ(events.back().touches.at(0).phase, TouchPhase::Cancelled);
    // How far the frame clock already lags behind the timers. Subtracting it below leaves the time
    // missed while hidden: at least 250 of the 300 ms waited.
    const Seconds missedBefore = timers().now() - clock().now();
    wait(300ms);
    window->show();
    ASSERT_TRUE(pumpUntil([] { return runtime().isActive(); }));

    EXPECT_GT(timers().now() - clock().now() - missedBefore, 250ms);
}

TEST_F(HostWindowTest, ACallAddedWhileTheLoopSleepsIsNotEarly) {
    QElapsedTimer realTime;
    realTime.start();
    // A clock that still held its reading from 200 ms ago would count the 100 ms from there and
    // call at once.
    ASSERT_TRUE(pumpUntil([&] { return realTime.elapsed() > 200; }));

    bool called = false;
    realTime.restart();
    clock().delayCall(lifetime(), 100ms, [&] { called = true; });
    ASSERT_TRUE(pumpUntil([&] { return called; }));
    // The timer answers in whole milliseconds, hence 99 and not 100.
    EXPECT_GE(realTime.elapsed(), 99);
}

} // namespace
} // namespace gearwick::test
