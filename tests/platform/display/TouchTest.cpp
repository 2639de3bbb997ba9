/*
 * Feeds touches to a stage and checks which display objects hear of them, in what order and in
 * which phase. Listeners write short entries to a shared log, first for the object under the
 * finger and then for its ancestors, and the tests compare that log with what they expect. Taking
 * the log also empties it, so a comparison covers just what happened since the last one.
 */
#include "platform/display/Quad.h"
#include "support/StageFixture.h"

namespace gearwick::test {
namespace {

/// A list that holds two cells side by side, each 50 points wide.
class Touches : public StageFixture {
protected:
    Touches() : StageFixture({400, 200}, 2) {
        right->setX(50);
        watch(*list, "list");
        watch(*left, "left");
        watch(*right, "right");
    }

    /// Notes each event as the name and a letter for the phase of each touch on the object.
    void watch(DisplayObject& object, const QString& name) {
        onTouch(object, [this, &object, name](const TouchEvent& event) {
            QString entry = name + ":";
            // The phase serves as an index into the letters, so they must keep the order of the
            // TouchPhase values.
            for (const Touch& touch : event.touchesOn(object))
                entry += "BMSEC"[static_cast<int>(touch.phase)];
            log.append(entry);
        });
    }
    void onTouch(DisplayObject& object, std::function<void(const TouchEvent&)> handler) {
        object.addEventListener(DisplayObject::TOUCH, lifetime(), std::move(handler));
    }
    std::string takeLog() { return std::exchange(log, {}).join(' ').toStdString(); }

    std::shared_ptr<Sprite> list = stage().addNew<Sprite>();
    std::shared_ptr<Quad> left = list->addNew<Quad>(50, 50);
    std::shared_ptr<Quad> right = list->addNew<Quad>(50, 50);
    QStringList log;
};

TEST_F(Touches, StayWithTheObjectTheyBeganOn) {
    Touch last;
    onTouch(*right, [&](const TouchEvent& event) { last = event.touches.front(); });
    // The stage takes pixels and has a scale of 2: (120, 20) becomes (60, 10), which is (10, 10)
    // within the right cell at x 50. The move to (20, 15) lies over the left cell, yet the right
    // one still gets it.
    stage().processTouches({{7, TouchPhase::Began, {120, 20}}, {7, TouchPhase::Moved, {40, 30}}});
    EXPECT_EQ(last.position, QPointF(20, 15));
    EXPECT_EQ(right->globalToLocal(last.previousPosition), QPointF(10, 10));
    release({20, 15}, 7);
    moveTo({25, 15}, 7);
    EXPECT_EQ(takeLog(), "right:B list:B right:M list:M right:E list:E");
}

TEST_F(Touches, OfTwoFingersReachASharedAncestorInOneEvent) {
    pinch({50, 10}, 20, 60, FRAME);
    EXPECT_EQ(takeLog(), "left:B right:B list:BB left:M right:M list:MM left:E right:E list:EE");

    press({10, 10}, 0);
    press({60, 10}, 1);
    release({10, 10}, 0);
    moveTo({70, 10}, 1);
    // While the second finger lands, the first rests and shows as S; once lifted, it is gone from
    // the next event.
    EXPECT_EQ(takeLog(), "left:B list:B right:B list:SB left:E list:ES right:M list:M");
}

TEST_F(Touches, CountQuickTapsOnOneSpot) {
    std::vector<int> counts;
    onTouch(stage(), [&](const TouchEvent& event) {
        if (const auto touch = event.touchOn(stage(), TouchPhase::Ended))
            counts.push_back(touch->tapCount);
    });
    doubleTap({10, 10});
    tap({12, 12});
    step(0.4s);
    tap({10, 10});
    tap({90, 10});
    step(0.4s);
    drag({10, 10}, {90, 10}, 0.1s);
    tap({90, 10});
    // The third tap is 2 points off and still counts on. After a pause of 0.4 s, at a spot 80
    // points away or after a drag, the count starts again at 1.
    EXPECT_EQ(counts, (std::vector{1, 2, 3, 1, 1, 1, 1}));
}

TEST_F(Touches, ClaimedByAContainerAreCancelledForWhatIsInside) {
    // The list's log listener was added earlier, so it notes the move before the claim makes left
    // hear C.
    onTouch(*list, [&](const TouchEvent& event) {
        if (const auto touch = event.touchOn(*list, TouchPhase::Moved))
            stage().claimTouch(touch->id, *list);
    });
    watch(stage(), "stage");
    press({10, 10});
    takeLog();
    moveTo({20, 10});
    EXPECT_EQ(stage().touchClaimant(0), list.get());
    moveTo({30, 10});
    release({30, 10});
    EXPECT_EQ(takeLog(), "left:M list:M left:C stage:M list:M stage:M list:E stage:E");
    EXPECT_EQ(stage().touchClaimant(0), nullptr);
}

TEST_F(Touches, AreCancelledWhenTheyCannotEnd) {
    press({10, 10});
    left->removeFromParent();
    release({10, 10});
    // left is off the stage by the release, so it hears of a cancelling instead, while list gets
    // the end.
    EXPECT_EQ(takeLog(), "left:B list:B left:C list:E");

    // A second press with the same id cancels the touch that was still open.
    press({60, 10});
    press({60, 10});
    EXPECT_EQ(takeLog(), "right:B list:B right:C list:C right:B list:B");

    stage().stop();
    release({60, 10});
    tap({60, 10});
    EXPECT_EQ(takeLog(), "right:C list:C");
}

TEST_F(Touches, SurviveAHandlerThatDestroysItsSenderAndParentOrThrows) {
    // The event under way still has to reach list and stage after the handler has dropped the
    // list; the weak pointer shows that nothing keeps the list afterwards.
    const std::weak_ptr<Sprite> weakList = list;
    onTouch(*left, [&](const TouchEvent&) {
        stage().removeChild(list);
        left.reset();
        list.reset();
        throw std::runtime_error("oh");
    });
    watch(stage(), "stage");
    tap({10, 10});
    EXPECT_TRUE(weakList.expired());
    EXPECT_EQ(takeLog(), "left:B list:B stage:B stage:E");
    EXPECT_EQ(takeUncaughtErrors(), QStringList{"oh"});
}

} // namespace
} // namespace gearwick::test
