/*
 * Checks when a control is initialised, drawn and measured, and which touches reach it. Most tests
 * use a Probe whose hooks they replace, then call step() to run a frame and look at what the hooks
 * recorded. Invalidation gathers between frames, so the tests depend on what is changed before
 * each step. The last test concerns only the screen size.
 */
#include "ControlsFixture.h"
#include "platform/controls/FormFactor.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using ControlTest = ControlsFixture;

constexpr InvalidationFlag INVALID_TITLE{"title"};

// Turns the two protected hooks into functions a test can swap at any time. They start as empty
// lambdas because calling an unset std::function would throw.
class Probe : public Control {
public:
    using Control::setMeasuredSize;

    std::function<void()> onInitialize = [] {};
    std::function<void()> onDraw = [] {};

protected:
    void initialize() override { onInitialize(); }
    void draw() override { onDraw(); }
};

TEST_F(ControlTest, InitialisesOnceAndDrawsOncePerFrameWithWhatChanged) {
    QStringList log;
    const auto probe = std::make_shared<Probe>();
    probe->onInitialize = [&] { log << "initialize"; };
    // Asks for the flags inside draw(), while they still tell what caused it; the first draw finds
    // both set.
    probe->onDraw = [&] {
        log << QString("title %1 size %2").arg(probe->isInvalid(INVALID_TITLE)).arg(probe->isInvalid(Invalid::SIZE));
    };
    probe->addEventListener(Control::INITIALIZE, lifetime(), [&] { log << "announced"; });

    stage().addChild(probe);
    step(0.1s);
    probe->invalidate(INVALID_TITLE);
    // The repeated call must not lead to a second draw, so the log gains one "title 1 size 0"
    // entry.
    probe->invalidate(INVALID_TITLE);
    step(0.1s);
    probe->removeFromParent();
    // The change is made off the stage. It must wait there undrawn, then show up after "back" as
    // "title 0 size 1".
    probe->setWidth(10);
    step();
    log << "back";
    stage().addChild(probe);
    step();

    EXPECT_THAT(log,
                ElementsAre("initialize", "announced", "title 1 size 1", "title 1 size 0", "back", "title 0 size 1"));
    EXPECT_TRUE(isAtRest());
}

TEST_F(ControlTest, AChildThatItsParentLaysOutIsDrawnOnceInTheSameFrame) {
    const auto parent = stage().addNew<Probe>();
    const auto child = parent->addNew<Probe>();
    // Gets the first draw out of the way, so that widths records only the frame under test.
    step();
    std::vector<double> widths;
    parent->onDraw = [&] { child->setWidth(parent->actualWidth() / 2); };
    child->onDraw = [&] { widths.push_back(child->actualWidth()); };

    // The child is invalid before its parent, yet must be drawn after it: once, with 80 / 2 = 40,
    // and not first with its old width.
    child->invalidate();
    parent->setWidth(80);
    step();

    EXPECT_THAT(widths, ElementsAre(40));
}

TEST_F(ControlTest, FaultyControlsDoNotHoldUpTheOthers) {
    const auto throwing = stage().addNew<Probe>();
    throwing->onDraw = [] { throw std::runtime_error("broken"); };
    const auto restless = stage().addNew<Probe>();
    // Becomes invalid again in each draw, which must not keep the frame from ending.
    restless->onDraw = [&] { restless->invalidate(); };
    // A raw pointer, since a shared one held by the probe's own callback would keep the probe
    // alive for good.
    Probe* const vanishing = stage().addNew<Probe>().get();
    vanishing->onDraw = [vanishing] { vanishing->dispose(); };
    bool drawn = false;
    // Added last, so it is reached only if the three before it did not stop the pass.
    stage().addNew<Probe>()->onDraw = [&] { drawn = true; };

    step();

    EXPECT_TRUE(drawn);
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
}

TEST_F(ControlTest, AnExplicitSideHoldsOverTheMeasuredOneAndLeavesTheScaleAlone) {
    const auto probe = stage().addNew<Probe>();
    probe->onDraw = [&] { probe->setMeasuredSize(30, 20); };
    probe->setWidth(100);
    // Counting starts after setWidth(), which leaves two resizes: the measured height of 20 and
    // the return to the measured width of 30.
    const int& resizes = count(*probe, Control::RESIZE);
    step();

    EXPECT_EQ(probe->bounds(), QRectF(0, 0, 100, 20));
    EXPECT_EQ(probe->scaleX(), 1);
    probe->clearExplicitWidth();
    step();
    EXPECT_EQ(probe->width(), 30);
    EXPECT_EQ(resizes, 2);
}

TEST_F(ControlTest, TheTouchRectangleCanGrowOrBeReplaced) {
    const auto probe = place<Probe>({100, 100, 20, 10});
    // A control with nothing to show is not hit until it is told to count as a whole.
    EXPECT_NE(&stage().objectAt({110, 105}), probe.get());

    probe->setHitsAsWhole(true);
    probe->setMinTouchSize({0, 50});
    // The minimum height of 50 reaches 18 points above the control's top at 100. The 0 asks for no
    // extra width, so x = 95 still misses.
    EXPECT_EQ(&stage().objectAt({110, 82}), probe.get());
    EXPECT_NE(&stage().objectAt({95, 105}), probe.get());

    // The rectangle is in the control's own coordinates and replaces its bounds: x from -10 to 0
    // is 90 to 100 on the stage.
    probe->setTouchRect(QRectF(-10, 0, 10, 10));
    EXPECT_EQ(&stage().objectAt({95, 105}), probe.get());
    EXPECT_NE(&stage().objectAt({110, 105}), probe.get());
}

TEST_F(ControlTest, TellsTabletsFromPhones) {
    // Neither size nor shape decides alone: 2560 by 1440 has the most pixels but is a phone, and
    // 960 by 640 is a phone at a ratio of 1.5 while 1280 by 800 is a tablet at 1.6.
    const std::pair<QSize, bool> screens[] = {{{960, 640}, false}, {{1334, 750}, false}, {{2560, 1440}, false},
                                              {{1024, 768}, true}, {{1280, 800}, true},  {{1536, 2048}, true}};
    for (const auto& [size, tablet] : screens) {
        stage().setScreenSize(size);
        EXPECT_EQ(isTablet(), tablet) << size.width();
    }
}

} // namespace
} // namespace gearwick::test
