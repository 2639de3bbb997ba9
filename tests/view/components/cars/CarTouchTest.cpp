/*
 * Drives the car view with simulated fingers and checks the frame it turns to, its zoom and the
 * slot that a tap selects. Gestures go through the stage, then step() or advance() moves time on
 * so that turning, zooming and delayed taps can take effect. The fixture collects the names of
 * selected slots in one string, which slotAt() reads and empties. Frames wrap around at 50.
 */
#include "tests/view/components/cars/CarViewFixture.h"
#include "view/components/cars/CarTile.h"

namespace gearwick::test {
namespace {

const QPointF MIDDLE{120, 120};
const QRect BOX{20, 40, 4, 4};

class CarTouch : public CarViewFixture {
protected:
    CarTouch() {
        // Names are appended, so a slot selected twice by mistake would read "bodybody" and fail
        // the comparison.
        view->addEventListener(CarView::PART_SLOT_SELECTED, lifetime(),
                               [this](const std::shared_ptr<PartSlot>& slot) { m_selected += slot->name(); });
    }

    void drawAllAround(int frameStep = 1) {
        packed = true;
        car->stepOfFrameIndex = frameStep;
        addSlot("body", 1, {BOX, 1, framesUpTo(PartSlot::FRAMES)});
        draw();
    }

    /// The slot that a single tap on a pixel selects.
    std::string slotAt(int x, int y) {
        tap(pointOf(x, y));
        // The selection does not come at once with the tap, so it gets 0.4 s to arrive.
        advance(0.4s);
        return std::exchange(m_selected, {}).toStdString();
    }

private:
    QString m_selected;
};

TEST_F(CarTouch, TheTurntableEasesToItsTargetAndThenRests) {
    drawAllAround();
    view->rotateToFrame(10);
    step();
    EXPECT_EQ(view->currentFrame(), 1);
    step();
    // The values fit a tenth of the remaining way per step: 0 goes to 1, then to 1.9, shown as 2.
    // Below, 124 goes to 122.6, shown as 23, and 126 to 129.4, shown as 29.
    EXPECT_EQ(view->currentFrame(), 2);
    advance(2s);
    EXPECT_EQ(view->currentFrame(), 10);

    drawIfNeeded();
    // At rest, neither the stage, the clock nor the timers may have anything left to wake up for.
    EXPECT_EQ(stage().timeToNextFrame(), std::nullopt);
    EXPECT_EQ(clock().timeToNextCall(), std::nullopt);
    EXPECT_EQ(timers().timeToNextCall(), std::nullopt);

    // Showing a frame leaves the angle as it is.
    view->showFrame(30);
    EXPECT_EQ(view->currentFrame(), 30);
    step();
    EXPECT_EQ(view->currentFrame(), 10);

    // From 124 the way to frame 10 leads down to 110, from 126 up to 160.
    view->rotateToFrame(124);
    advance(5s);
    view->rotateToFrame(10);
    step();
    EXPECT_EQ(view->currentFrame(), 23);
    advance(5s);
    view->rotateToFrame(26);
    advance(5s);
    view->rotateToFrame(10);
    step();
    EXPECT_EQ(view->currentFrame(), 29);
}

TEST_F(CarTouch, PositionsSnapToTheFrameStepAndWrap) {
    drawAllAround(2);
    // The results fit cutting towards zero to a multiple of 2, then wrapping at 50: -3 becomes -2
    // and so 48, 103 becomes 102 and so 2.
    for (const auto& [position, frame] : {std::pair{7, 6}, {-3, 48}, {-1, 0}, {50, 0}, {103, 2}, {-100, 0}}) {
        view->showFrame(position);
        EXPECT_EQ(view->currentFrame(), frame) << position;
    }
}

TEST_F(CarTouch, AnAngleWithoutPicturesShowsTheNearestThatHasSome) {
    const Art art{{20, 40, 30, 30}, 1, {3, 20}};
    addSlot("body", 1, art);
    draw();
    EXPECT_TRUE(shows(sheet().draw(art.layer(0xFFFFFF, 0, 3))));
    // Distance is measured around the circle. Frame 11 is 8 from 3 and 9 from 20; frame 37 is 17
    // from 20 but 16 from 3 across the end.
    for (const auto& [position, frame] : {std::pair{11, 3}, {12, 20}, {36, 20}, {37, 3}}) {
        view->showFrame(position);
        EXPECT_EQ(view->currentFrame(), frame) << position;
    }
}

TEST_F(CarTouch, ADragTurnsTheCarFromAnywhereEvenWhileLocked) {
    drawAllAround();
    view->locked = true;
    drag({100, 220}, {200, 220});
    step(2s);
    // 100 points turn the car by 15 frames. The 200 points back give 15 - 30 = -15, which wraps to
    // 35.
    EXPECT_EQ(view->currentFrame(), 15);
    drag({220, 20}, {20, 20});
    step(2s);
    EXPECT_EQ(view->currentFrame(), 35);
}

TEST_F(CarTouch, APinchZoomsAboutTheMiddleAndADoubleTapResets) {
    const Art art{{160, 200, 60, 60}, 1, {0, 1, 49}};
    addSlot("body", 1, art);
    draw();
    pinch(MIDDLE, 50, 100);
    EXPECT_FALSE(view->zooming());
    step(1s);
    // The first factor is the zoom, which moves the origin away from the middle; the second turns
    // points into pixels.
    const QPointF origin = (MIDDLE + (ORIGIN - MIDDLE) * 2) * 2;
    EXPECT_TRUE(shows(Composition(VIEW_SIZE * 2, origin, 2).fill(STAGE_COLOR).draw(art.layer())));

    view->locked = true;
    doubleTap(MIDDLE);
    step(1s);
    EXPECT_NEAR(view->carScale(), 2, 1e-9);
    view->locked = false;
    // Turning off the selection of parts must not turn off the reset by double tap, whereas the
    // lock above does.
    view->canTouchParts = false;
    doubleTap(MIDDLE);
    step(1s);
    EXPECT_EQ(view->carScale(), 1);
}

TEST_F(CarTouch, FingersOnOneSpotAndTheLastFingerOfAPinchDoNothing) {
    drawAllAround();
    press(MIDDLE, 0);
    press(MIDDLE, 1);
    // The pinch began with a distance of 0, which gives no ratio to zoom by, so the scale has to
    // stay 1.
    moveTo(MIDDLE + QPointF(40, 0), 1);
    moveTo(MIDDLE, 1);
    release(MIDDLE, 1);
    // As a drag these 100 points would turn the car by 15 frames, but this finger is left over
    // from a pinch.
    moveTo(MIDDLE + QPointF(100, 0), 0);
    EXPECT_TRUE(view->zooming());
    stage().cancelTouches();
    EXPECT_FALSE(view->zooming());
    step(1s);
    EXPECT_EQ(view->carScale(), 1);
    EXPECT_EQ(view->currentFrame(), 0);
}

TEST_F(CarTouch, ATapSelectsOnlyThroughOpaquePixelsOfEditableParts) {
    addSlot("body", 1, {{0, 0, 100, 100}, 1, {0, 1}, true});
    // In its first rows this picture is opaque up to x = 29, soft up to 34 and clear up to 39.
    const auto vinyls = addSlot("aerography", 2, {{20, 20, 40, 40}, 0, {0, 1}}, 0x112233);
    addSubpart(*vinyls->selectedPart, PartSubposition::ABOVE_PARENT_LAYER, {{0, 0, 200, 100}, 1, {0}, true});
    // Lies on top of everything and is opaque, but cannot be edited, so taps have to pass through
    // it.
    addSlot("black", 5, {{0, 0, 200, 100}, 1, {0}, true})->isEditable = false;
    draw();

    EXPECT_EQ(slotAt(29, 22), "aerography");
    EXPECT_EQ(view->saveSelectedPart, vinyls->selectedPart);
    EXPECT_EQ(view->saveSelectedColor->value, 0x112233U);
    EXPECT_EQ(slotAt(30, 22), "body");
    EXPECT_EQ(view->saveSelectedPart, nullptr);
    EXPECT_EQ(slotAt(37, 22), "body");
    // Only the subpart and the "black" slot reach this far, and neither can be selected.
    EXPECT_EQ(slotAt(150, 22), "");

    view->showFrame(1);
    // The hit masks are not there right after a change of frame; the time given below lets them be
    // made.
    EXPECT_EQ(find<CarTile>([](const CarTile& tile) { return tile.hasHitMask(); }), nullptr);
    advance(0.4s);
    EXPECT_EQ(slotAt(37, 22), "body");

    view->locked = true;
    EXPECT_EQ(slotAt(5, 5), "");
    view->locked = false;
    view->canTouchParts = false;
    EXPECT_EQ(slotAt(5, 5), "");
}

TEST_F(CarTouch, ATouchThatTurnedTheCarOrWasCancelledIsNoTap) {
    addSlot("body", 1, {{0, 0, 300, 100}, 1, framesUpTo(10), true});
    draw();
    // 90 points are enough to turn the car, so letting go must not select the body.
    drag(pointOf(10, 10), pointOf(100, 10));
    advance(2s);
    press(pointOf(10, 10));
    stage().cancelTouches();
    // A selection left over from the drag or the cancelled press would be joined to this one.
    EXPECT_EQ(slotAt(10, 10), "body") << "and only this once";
}

} // namespace
} // namespace gearwick::test
