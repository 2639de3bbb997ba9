/*
 * Checks how a navigator fades from one screen to the next and how modal pop-ups shield what lies
 * beneath them. Steps of chosen length stop in the middle of a fade or run past its end, and a
 * live counter of completed transitions tells which changes happened at once. The pop-up tests use
 * a button in the corner, outside the pop-up, to see whether touches get through.
 */
#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/PopUpManager.h"
#include "platform/controls/ScreenNavigator.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;

class NavigatorTest : public ControlsFixture {
protected:
    NavigatorTest() { navigator->showScreen("home"); }

    std::shared_ptr<Screen> addScreen(const QString& id) {
        auto screen = std::make_shared<Screen>();
        // Covers the stage of 480 by 320, so the screen has something that can be touched
        // anywhere.
        screen->addNew<Quad>(480, 320);
        screen->setBackButtonHandler({lifetime(), [this, id] { backRequests << id; }});
        navigator->addScreen(id, screen);
        return screen;
    }

    QStringList backRequests;
    // The order of the members matters: addScreen() uses the navigator, so that must exist before
    // the two screens. The constructor's body shows home after all of them are ready, and the
    // counter sees it.
    const std::shared_ptr<ScreenNavigator> navigator = stage().addNew<ScreenNavigator>();
    const std::shared_ptr<Screen> home = addScreen("home");
    const std::shared_ptr<Screen> garage = addScreen("garage");
    const int& completions = count(*navigator, ScreenNavigator::TRANSITION_COMPLETE);
};

TEST_F(NavigatorTest, CrossFadesAndGivesInputToTheArrivingScreenOnly) {
    // The first screen has nothing to fade from and completes without a step.
    EXPECT_EQ(completions, 1);
    navigator->showScreen("garage");
    step(ScreenNavigator::FADE_DURATION / 2);
    for (const auto& screen : {home, garage}) {
        EXPECT_TRUE(screen->isOnStage());
        EXPECT_THAT(screen->alpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    }
    // With the arriving screen out of the way, the touch falls through to the stage itself and not
    // to the leaving screen.
    garage->setTouchable(false);
    EXPECT_EQ(&stage().objectAt({10, 10}), &stage());
    pressBack();
    EXPECT_THAT(backRequests, ElementsAre("garage"));
    EXPECT_EQ(completions, 1);

    // Half the fade is still to go, so a full duration takes it past the end.
    step(ScreenNavigator::FADE_DURATION);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(home->isOnStage());
    EXPECT_FALSE(home->isDisposed());
    EXPECT_EQ(garage->alpha(), 1);
    EXPECT_TRUE(isAtRest());
}

TEST_F(NavigatorTest, TheSkipFlagWaitsForAChangeAndServesOnlyThatOne) {
    navigator->setSkipNextTransition(true);
    // Home is already shown, so this is no change and must not use up the flag. The next call uses
    // it and completes within the call, and the one after that fades again.
    navigator->showScreen("home");
    navigator->showScreen("garage");
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(home->isOnStage());

    navigator->showScreen("home");
    EXPECT_EQ(completions, 2);
}

TEST_F(NavigatorTest, AChangeDuringAFadeCompletesThatFadeFirst) {
    navigator->showScreen("garage");
    step();
    navigator->showScreen("home");
    // The interrupted fade is completed within the call, before the new one starts.
    EXPECT_EQ(completions, 2);
    step(1s);
    EXPECT_THAT(navigator->children(), ElementsAre(home));
    EXPECT_EQ(home->alpha(), 1);
}

TEST_F(NavigatorTest, AScreenThatFailsToBuildDoesNotBlockLaterChanges) {
    garage->addEventListener(Control::INITIALIZE, lifetime(), [] { throw std::runtime_error("broken"); });
    navigator->showScreen("garage");
    step(1s);
    EXPECT_EQ(completions, 2);
    // An error while building is collected and the transition still completes, whereas an unknown
    // id throws straight to the caller.
    EXPECT_THAT(takeUncaughtErrors(), ElementsAre("broken"));
    EXPECT_THROW(navigator->showScreen("nowhere"), std::invalid_argument);
}

TEST_F(NavigatorTest, ScreensFillTheStageFromTheirInitialisationOn) {
    QSizeF initialSize;
    // The size is read during initialisation, within showScreen(), so the screen must be sized
    // before it builds its content.
    garage->addEventListener(Control::INITIALIZE, lifetime(), [&] { initialSize = garage->actualSize(); });
    navigator->showScreen("garage");
    EXPECT_EQ(initialSize, QSizeF(480, 320));

    stage().setScreenSize({600, 400});
    step();
    EXPECT_EQ(garage->actualSize(), QSizeF(600, 400));
}

class PopUpTest : public ControlsFixture {
protected:
    PopUpTest() {
        stage().setColor(0xFFFFFF);
        // Sized before it is added, so that it can be centred: (480 - 200) / 2 = 140 and (320 -
        // 120) / 2 = 100.
        popUp->setSize(200, 120);
        PopUpManager::addPopUp(popUp);
    }

    const std::shared_ptr<Button> below = place<Button>({0, 0, 50, 50});
    const int& tapsBelow = count(*below, Button::TRIGGERED);
    const std::shared_ptr<Control> popUp = std::make_shared<Control>();
};

TEST_F(PopUpTest, IsCentredAndChangesItsModalityInPlace) {
    EXPECT_EQ(popUp->position(), QPointF(140, 100));
    tap(*below);
    EXPECT_EQ(tapsBelow, 0);

    // Adding the same pop-up again switches its modality in both directions, without taking it off
    // the stage in between.
    const int& removals = count(*popUp, DisplayObject::REMOVED_FROM_STAGE);
    PopUpManager::addPopUp(popUp, PopUpManager::Modality::NonModal);
    tap(*below);
    EXPECT_EQ(tapsBelow, 1);
    PopUpManager::addPopUp(popUp);
    tap(*below);
    EXPECT_EQ(tapsBelow, 1);
    EXPECT_EQ(removals, 0);
}

TEST_F(PopUpTest, TheOverlayGoesWithItsPopUpHoweverThatGoes) {
    const auto second = std::make_shared<Control>();
    PopUpManager::addPopUp(second);
    PopUpManager::removePopUp(*popUp);
    // Removing a pop-up twice, or an object that never was one, changes nothing.
    PopUpManager::removePopUp(*popUp);
    PopUpManager::removePopUp(*below);
    second->dispose();

    EXPECT_THAT(stage().children(), ElementsAre(below));
    EXPECT_FALSE(PopUpManager::isPopUp(*second));
}

TEST_F(PopUpTest, TheShadeLiftsAsThePopUpSlidesOut) {
    EXPECT_LT(colorAt({5, 5}), 0xC0C0C0);
    // 320 is the bottom edge of the stage, so the pop-up is wholly outside. The shade follows its
    // position at once, without a step.
    popUp->setY(320);
    EXPECT_EQ(colorAt({5, 5}), 0xFFFFFF);
}

} // namespace
} // namespace gearwick::test
