/*
 * Exercises the window's stack of screens and its pop-ups through `WindowMediator`. `ScreenStack`
 * wires a facade of its own with the commands for going back and removing a pop-up, and
 * `mediatorFor` supplies a mediator for each control that is shown. The tests push pages or
 * pop-ups, let fades and slides run with `step`, and then compare the stack, the registered
 * mediators and what is on the stage. Checks placed before a `step` look at the state in
 * mid-transition.
 */
#include "view/components/core/Window.h"

#include "com/utils/FlurryAds.h"
#include "controller/NavigationCommands.h"
#include "model/core/http/HttpClient.h"
#include "model/languages/LanguagesProxy.h"
#include "model/languages/Multilingual.h"
#include "model/parts/PartSlotsProxy.h"
#include "model/settings/SettingsProxy.h"
#include "support/ViewDriver.h"
#include "view/components/core/PopUp.h"
#include "view/core/PopUpMediator.h"
#include "view/core/StackedScreenMediator.h"

namespace gearwick::test {
namespace {

using namespace Notifications;

struct Page : StackedScreen {
    void initialize() override { initializeBackButton(); }
};

/// Records the languages that it is given.
struct TextPage : Page, Multilingual {
    void updateWithLanguage(const Language& language) override { applied.push_back(language.code); }
    QStringList applied;
};

// Raises an alert that bears the mediator's name, so that the alerts on show tell which pages
// still have theirs.
struct BusyPageMediator : StackedScreenMediator {
    using StackedScreenMediator::StackedScreenMediator;
    void onRegister() override {
        StackedScreenMediator::onRegister();
        showLastingAlert(mediatorName());
    }
};

struct Banner : AdControl {
    void show() override { visible = true; }
    void hide() override { visible = false; }
    // Starts as true, so that a false value proves that `hide` was called.
    bool visible = true;
};

std::shared_ptr<Mediator> mediatorFor(const std::shared_ptr<Control>& control) {
    // Pop-ups must be sorted out first, because the cast below is unchecked and takes whatever
    // remains for a screen.
    if (const auto popUp = std::dynamic_pointer_cast<PopUp>(control))
        return std::make_shared<PopUpMediator>(popUp);
    return std::make_shared<BusyPageMediator>(std::static_pointer_cast<StackedScreen>(control));
}

struct ScreenStack : ViewFixture {
    // The members declared below are initialized before this body runs, so `window` already exists
    // here.
    ScreenStack() {
        hub.registerProxy(std::make_shared<PartSlotsProxy>());
        hub.registerCommand<DisplayPreviousScreenCommand>(DISPLAY_PREVIOUS_SCREEN);
        hub.registerCommand<RemovePopUpCommand>(REMOVE_POP_UP);
        hub.registerMediator(window);
    }

    // The default wait outlasts the fade. A wait of one `FRAME` returns while the fade is still
    // running.
    std::shared_ptr<Page> push(Seconds thenWait = 0.3s) {
        auto page = std::make_shared<Page>();
        window->pushScreen(page);
        step(thenWait);
        return page;
    }

    std::shared_ptr<PopUp> addPopUp() {
        auto popUp = std::make_shared<PopUp>();
        popUp->setSize(200, 120);
        window->addPopUp(popUp);
        return popUp;
    }

    Facade hub;
    std::shared_ptr<WindowMediator> window = std::make_shared<WindowMediator>(
        std::static_pointer_cast<Window>(stage().root()), std::make_shared<HttpClient>(), mediatorFor);
};

TEST_F(ScreenStack, GoesBackByButtonKeyAndLevelAndTakesTheMediatorsAlong) {
    push();
    // The first screen has nothing to go back to: it shows no button, and the back key leaves it
    // in place.
    EXPECT_FALSE(named("backButton"));
    pressBack();
    EXPECT_EQ(window->stackSize(), 1);

    const auto second = push();
    push();
    // Levels count from 0, so level 1 is the second page. Going back from the fourth page
    // therefore skips the third.
    push()->backLevel = 1;
    pressBack();
    // The pages leave the stack only when the fade is over.
    EXPECT_EQ(window->stackSize(), 4);
    step(0.3s);
    EXPECT_EQ(shown<Page>(), second);
    // The alerts of both removed pages went with their mediators.
    EXPECT_EQ(alertTexts(), (QStringList{"Screen_0", "Screen_1"}));

    tapNamed("backButton");
    step(0.3s);
    EXPECT_EQ(window->stackSize(), 1);
    EXPECT_FALSE(hub.retrieveMediator("Screen_1"));
}

TEST_F(ScreenStack, DropsRequestsDuringAFadeAndSkipsItAfterASignIn) {
    push();
    push(FRAME);
    // The fade to the second page is still running, so neither this push nor the pop after it
    // takes effect. Two pages remain.
    const auto dropped = push(FRAME);
    window->popScreen();
    step(1s);
    EXPECT_EQ(window->stackSize(), 2);
    EXPECT_FALSE(hub.retrieveMediator(dropped->screenName()));

    hub.sendNotification(USER_LOGGED_IN);
    // No time passes after the sign-in, so the stack must shrink at once and without a fade.
    EXPECT_EQ(window->stackSize(), 1);
    EXPECT_FALSE(window->inTransition());
}

TEST_F(ScreenStack, APopUpSlidesInAndLeavesOnce) {
    const auto banner = std::make_shared<Banner>();
    push();
    push();
    FlurryAds::ourAdsButton = banner;
    FlurryAds::showTmpBlocker = true;

    const auto popUp = addPopUp();
    // The pop-up starts just below the stage, which is 375 high, and stops in the middle: (375 -
    // 120) / 2 = 127.5.
    EXPECT_EQ(popUp->y(), 375);
    EXPECT_FALSE(banner->visible);
    step(0.4s);
    EXPECT_NEAR(popUp->y(), 127.5, 0.5);
    // The pop-up covers the page, so this tap must not go back. The stack size at the end confirms
    // it.
    tap(*named("backButton"));

    int removals = 0;
    hub.observe(REMOVE_POP_UP, lifetime(), [&] { ++removals; });
    // The double tap and the back key all ask the same pop-up to close, but only one removal may
    // follow.
    doubleTap(centerOf(*named("closeButton")));
    pressBack();
    // The banner returns as soon as closing begins, while the mediator stays until the pop-up has
    // slid out.
    EXPECT_TRUE(banner->visible);
    EXPECT_TRUE(hub.retrieveMediator(popUp->popUpName()));
    step(0.4s);
    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(popUp->isOnStage() || hub.retrieveMediator(popUp->popUpName()));
    EXPECT_EQ(window->stackSize(), 2);
}

TEST_F(ScreenStack, TheBackKeyClosesTheTopPopUpAndSparesTheScreen) {
    push();
    push();
    const auto lower = addPopUp();
    const auto upper = addPopUp();
    // One press closes one pop-up, the one added last.
    pressBack();
    step(0.4s);
    EXPECT_TRUE(lower->isOnStage());
    EXPECT_FALSE(upper->isOnStage());
    EXPECT_EQ(window->stackSize(), 2);
}

TEST_F(ScreenStack, AScreenWhoseLanguageIsNotLoadedKeepsItsTexts) {
    hub.registerProxy(std::make_shared<SettingsProxy>());
    hub.registerProxy(std::make_shared<LanguagesProxy>(std::make_shared<HttpClient>()));
    // The setting and the cached texts name the same language, but `LanguagesProxy` has not loaded
    // it. Neither showing the page nor a change notice may then apply texts.
    hub.retrieveProxy<SettingsProxy>().update({.selectedLanguageCode = "de-DE"});
    // The texts that an earlier run left in the cache, as the home screen reads them at start-up.
    Language::setCurrent({.code = "de-DE", .dictionaries{{"mob_signup", QJsonObject{{"login", "Anmelden"}}}}});

    const auto page = std::make_shared<TextPage>();
    window->pushScreen(page);
    step(0.3s);
    EXPECT_TRUE(page->applied.isEmpty());
    hub.sendNotification(LANGUAGE_CHANGED);
    EXPECT_TRUE(page->applied.isEmpty());
}

TEST_F(ScreenStack, TheStageStandsStillInTheBackground) {
    QString told;
    hub.observe(APPLICATION_WENT_BACKGROUND, lifetime(), [&] { told += "away "; });
    hub.observe(APPLICATION_BECAME_ACTIVE, lifetime(), [&] { told += "back "; });
    // Both are set away from what the background requires, so that the checks below can see them
    // change.
    runtime().setIdleMode(IdleMode::KeepAwake);
    runtime().setExecuteInBackground(true);

    runtime().setActive(false);
    EXPECT_FALSE(stage().isStarted() || runtime().executeInBackground());
    EXPECT_EQ(runtime().idleMode(), IdleMode::Normal);
    runtime().setActive(true);
    EXPECT_TRUE(stage().isStarted());
    // One string records order and number: each notice came once, and in this order.
    EXPECT_EQ(told, "away back ");
}

} // namespace
} // namespace gearwick::test
