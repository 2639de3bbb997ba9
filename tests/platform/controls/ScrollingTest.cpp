/*
 * Drags, throws and scripted scrolling move a strip of 300 over content 1000 wide, so positions
 * range from 0 to 700. How a drag ends decides what follows: released in motion it glides on, and
 * after a pause it stays where it is. The layout tests at the end need no stage and check computed
 * rectangles directly.
 */
#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;

/// A strip 300 wide over 1000 of content, all of which is one button.
class ScrollingTest : public ControlsFixture {
protected:
    ScrollingTest() {
        button->setSize(1000, 100);
        // The size of the content must be taken in before the first drag, or there would be no
        // range to scroll.
        step();
    }

    [[nodiscard]] double position() const { return strip->horizontalScrollPosition(); }

    const std::shared_ptr<ScrollContainer> strip = place<ScrollContainer>({0, 0, 300, 100});
    const std::shared_ptr<Button> button = strip->addNewItem<Button>();
    const int& triggers = count(*button, Button::TRIGGERED);
};

TEST_F(ScrollingTest, AShakyTapTriggersButADragOnlyScrolls) {
    // Four points across and three down make a movement of 5, still short enough for a tap.
    drag({200, 50}, {196, 53});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(position(), 0);

    press({200, 50});
    moveTo({150, 55});
    EXPECT_FALSE(button->isDown());
    // Read after the first move, as part of that may be spent on recognising the drag. From here
    // on the content follows the finger exactly, 50 for 50, and the 35 points downwards have no
    // effect.
    const double before = position();
    moveTo({100, 90});
    EXPECT_EQ(strip->scrollPosition(), QPointF(before + 50, 0));
    // Waiting with the finger down lets its speed die away, so the release doesn't throw.
    step(0.3s);
    release({100, 90});
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(position(), before + 50);
    EXPECT_EQ(triggers, 1);
}

TEST_F(ScrollingTest, AThrowGlidesOnAndAFingerStopsItWithoutTriggering) {
    drag({250, 50}, {150, 50});
    const double released = position();
    step(0.2s);
    const double caught = position();
    EXPECT_GT(caught, released + 50);

    // The finger stops the glide where it is, and the same touch must not count as a tap on the
    // button.
    tap({150, 50});
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(position(), caught);
    EXPECT_EQ(triggers, 0);
}

TEST_F(ScrollingTest, GivesSoftlyAtBothEndsAndComesBack) {
    press({50, 50});
    moveTo({250, 50});
    // The finger pulls 200 beyond the start, but the content gives way by less than half of that.
    EXPECT_THAT(position(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    release({250, 50});
    step(1s);
    EXPECT_EQ(position(), 0);

    double farthest = 0;
    // The overshoot passes during the step, so the farthest position is caught from the scroll
    // events. The throw must go beyond the end at 700 and come back to it.
    strip->addEventListener(Scroller::SCROLL, lifetime(), [&] { farthest = std::max(farthest, position()); });
    drag({290, 50}, {10, 50}, 0.1s);
    step(2s);
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(710), testing::Lt(800)));
    EXPECT_EQ(position(), 700);
    EXPECT_TRUE(isAtRest());
}

TEST_F(ScrollingTest, AnInterruptedDragStillComesToRestInRange) {
    // Removing the strip comes last, as it isn't put back. Even off the stage it must return from
    // beyond the start and stop scrolling.
    const std::function<void()> interruptions[] = {[] { stage().cancelTouches(); },
                                                   [this] { strip->removeFromParent(); }};
    for (const auto& interrupt : interruptions) {
        press({50, 50});
        moveTo({250, 50});
        interrupt();
        step(1s);
        EXPECT_EQ(position(), 0);
        EXPECT_FALSE(strip->isScrolling());
    }
}

TEST_F(ScrollingTest, TheProgramScrollsWithinRangeAndShrinkingContentPullsBack) {
    // The target is limited to (700, 0). Half the time covers more than half of that way, so the
    // movement is faster at its beginning.
    strip->scrollToPosition({5000, 40}, 0.3s);
    step(0.15s);
    EXPECT_THAT(position(), testing::AllOf(testing::Gt(350), testing::Lt(700)));
    step(0.15s);
    EXPECT_EQ(strip->scrollPosition(), QPointF(700, 0));

    // The range shrinks to 400 - 300 = 100, and the position follows it in the next step.
    button->setWidth(400);
    step();
    EXPECT_EQ(position(), 100);
    EXPECT_EQ(button->localToGlobal({}).x(), -100);
}

TEST_F(ScrollingTest, ThePolicyOffHoldsStill) {
    strip->setHorizontalScrollPolicy(ScrollPolicy::Off);
    drag({250, 50}, {50, 50});
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollingTest, NestedScrollersEachTakeTheDragsOfTheirDirection) {
    const auto column = strip->addNewItem<ScrollContainer>();
    column->setSize(300, 100);
    column->addNewItem<Quad>(300, 500);

    // Mostly downwards, 80 against 15, so the inner column takes it and the strip stays. The
    // second drag is mostly sideways and goes to the strip alone.
    drag({100, 90}, {85, 10}, 0.2s, 0.2s);
    EXPECT_GT(column->verticalScrollPosition(), 60);
    EXPECT_EQ(position(), 0);

    const QPointF columnPosition = column->scrollPosition();
    drag({200, 50}, {100, 35}, 0.2s, 0.2s);
    EXPECT_GT(position(), 80);
    EXPECT_EQ(column->scrollPosition(), columnPosition);
}

TEST_F(ScrollingTest, ClipsDrawingAndTouchesToTheViewUnlessToldNotTo) {
    button->setDefaultSkin(std::make_shared<Quad>(1, 1, 0xFF0000));
    strip->setPadding({10, 0, 20, 0});
    // The padding is given as left, top, right, bottom, which leaves 300 - 10 - 20 = 270. The tap
    // at 290 hits the right padding, where the button is clipped away.
    EXPECT_EQ(paintedArea(screenshot(), 0xFF000000), QRect(10, 0, 270, 100));
    tap({290, 50});
    EXPECT_EQ(triggers, 0);

    strip->setClipContent(false);
    // Beyond the strip's own width, but the button reaches this far once it isn't clipped.
    tap({400, 50});
    EXPECT_EQ(triggers, 1);
}

TEST_F(ScrollingTest, ALayoutPlacesItemsAndThoseOutOfViewCanBeHidden) {
    strip->disposeItems();
    strip->setLayout(HorizontalLayout{.gap = 5, .padding = {10, 10, 10, 10}, .verticalAlign = VerticalAlign::Middle});
    strip->setHidesItemsOutOfView(true);
    const auto first = strip->addNewItem<Quad>(300, 64);
    const auto second = strip->addNewItem<Quad>(400, 54);
    step();
    // Centred in a height of 100: (100 - 64) / 2 = 18 and (100 - 54) / 2 = 23. The second item
    // starts at 10 + 300 + 5 = 315, just out of view.
    EXPECT_EQ(first->position(), QPointF(10, 18));
    EXPECT_EQ(second->position(), QPointF(315, 23));
    // The content is 315 + 400 + 10 = 725 wide, less the view of 300.
    EXPECT_EQ(strip->maxScrollPosition(), QPointF(425, 0));
    EXPECT_FALSE(second->visible());

    strip->scrollToPosition({425, 0});
    step();
    EXPECT_FALSE(first->visible());
    EXPECT_TRUE(second->visible());
}

TEST(LayoutTest, AColumnAlignsAcrossAndPadsOnEachSide) {
    const VerticalLayout layout{.gap = 3, .padding = {1, 2, 3, 4}, .horizontalAlign = HorizontalAlign::Center};
    const Arrangement column = arrange(layout, {{20, 16}, {10, 20}}, {34, 0});
    // Padding leaves 34 - 1 - 3 = 30 across, so the items start at 1 + 10 / 2 = 6 and 1 + 20 / 2 =
    // 11. The content size counts the widest item and its padding, 1 + 20 + 3 = 24, not the width
    // on offer.
    EXPECT_THAT(column.places, ElementsAre(QRectF(6, 2, 20, 16), QRectF(11, 21, 10, 20)));
    EXPECT_EQ(column.contentSize, QSizeF(24, 45));
}

TEST(LayoutTest, AGridFillsCentredPagesRowByRow) {
    // Three columns take 320 of 340 and two rows 110 of 120, so a page holds six and has margins
    // of 10 and 5. The seventh cell stands in the middle of the second page: 340 + (340 - 100) / 2
    // = 460.
    const Arrangement grid = arrange(PagedGridLayout{10}, std::vector<QSizeF>(7, {100, 50}), {340, 120});
    EXPECT_EQ(grid.places[0], QRectF(10, 5, 100, 50));
    EXPECT_EQ(grid.places[5], QRectF(230, 65, 100, 50));
    EXPECT_EQ(grid.places[6], QRectF(460, 35, 100, 50)) << "alone on its page";
    EXPECT_EQ(grid.contentSize, QSizeF(680, 120));

    const Arrangement two = arrange(PagedGridLayout{10}, std::vector<QSizeF>(2, {100, 50}), {340, 120});
    EXPECT_THAT(two.places, ElementsAre(QRectF(65, 35, 100, 50), QRectF(175, 35, 100, 50)));
    const Arrangement five = arrange(PagedGridLayout{10}, std::vector<QSizeF>(5, {100, 50}), {340, 120});
    EXPECT_EQ(five.places[2], QRectF(230, 5, 100, 50));
    // The block of cells is centred as a whole, so a short second row starts at the left, at 10,
    // and its second cell is at 10 + 110 = 120.
    EXPECT_EQ(five.places[4], QRectF(120, 65, 100, 50));

    // Cells and a view without any size must still give a place, although no number of columns can
    // be worked out from them.
    EXPECT_EQ(arrange(PagedGridLayout{}, {{0, 0}}, {0, 0}).places.size(), 1);
}

} // namespace
} // namespace gearwick::test
