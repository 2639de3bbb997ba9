#include "platform/controls/WebView.h"
#include "support/AppSignInSteps.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"
#include "view/components/auth/ForgottenPasswordScreen.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/auth/RegisterScreen.h"
#include "view/components/tunings/TuningsListScreen.h"

#include <gmock/gmock.h>

namespace gearwick::test {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The closing $ keeps the patterns apart: without it, REGISTRATION would also match
// ".../accounts/signin", and SIGN_IN would match the sign-ins through a network below that path.
constexpr auto SIGN_IN = "POST .*/accounts/signin$";
constexpr auto REGISTRATION = "POST .*/accounts$";

/// Starts on the login screen, to which the garage button has led.
class SignIn : public AppFixture {
protected:
    SignIn() {
        start(Edition::Full);
        openLoginScreen(*this);
    }

    void openRegistration() {
        tapNamed("registerLink");
        waitFor<RegisterScreen>();
        waitForScreensToRest(*this);
    }

    // Relies on Return moving from one field to the next in this order. The password field keeps
    // the focus, so a further Return by the caller sends the form.
    void fillInAccount(const QString& email, const QString& username, const QString& password) {
        fillIn(*this, "email", email);
        pressKey(Qt::Key_Return);
        replaceText(*this, username);
        pressKey(Qt::Key_Return);
        replaceText(*this, password);
    }

    /// The icon, since the words of the agreement check open the agreement.
    void toggle(const QString& check) { tap(named(check)->localToGlobal({5, 5})); }

    // Makes sure that the request has reached the service before the test acts on the screens;
    // otherwise the answer would not be a late one. A failed ASSERT leaves only this helper, not
    // the calling test.
    void waitForStall() {
        ASSERT_TRUE(pumpUntil([this] { return service.stalledCount() > 0; }));
    }

    bool isAvailable(const QString& button) { return named(button)->touchable() && named(button)->alpha() == 1; }
    bool showsError(const QString& code) { return withText(text("errorCodes", code)) != nullptr; }
};

} // namespace

TEST_F(SignIn, LeadsToTheGarageAfterAWrongPasswordAndEndsWithTheLogout) {
    fillIn(*this, "username", StandIn::USERNAME);
    pressKey(Qt::Key_Return);
    // The first Return moves to the password, and this one tries to send the form without one.
    // That it sends nothing shows in the count of 1 below, which belongs to the wrong password.
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(isAvailable("loginButton"));

    type("wrong");
    tapNamed("loginButton");
    EXPECT_FALSE(isAvailable("loginButton"));
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "loading")));
    settle();
    EXPECT_THAT(alertTexts(), ElementsAre("Invalid email or username"));
    EXPECT_TRUE(isAvailable("loginButton"));
    EXPECT_EQ(service.count(SIGN_IN), 1);
    closeBox(*this);

    signIn(*this);
    waitFor<TuningsListScreen>();
    EXPECT_EQ(signedInName(), StandIn::USERNAME);
    EXPECT_EQ(WindowMediator::current().stackSize(), 2);

    waitForScreensToRest(*this);
    pressBack();
    logOut(*this);
    EXPECT_EQ(signedInName(), "");
    // Logging out must also remove the stored password, not just the name on display.
    EXPECT_FALSE(keychain->secret.contains(StandIn::PASSWORD));
}

TEST_F(SignIn, BackCancelsOnceAndALateAnswerLeavesOtherScreensAlone) {
    int cancellations = 0;
    facade().observe(Notifications::USER_LOGIN_CANCELLED, lifetime(), [&] { ++cancellations; });
    service.inject(SIGN_IN, Fault::stall());
    submitLogin(*this);
    waitForStall();

    pressBack();
    // The second press comes while the first is still taking effect and must not report another
    // cancellation.
    pressBack();
    advanceWithoutSettling(1s);
    EXPECT_EQ(cancellations, 1);
    EXPECT_THAT(alertTexts(), IsEmpty());

    // Puts another screen up before the answer is released, so that an answer which still closed a
    // screen or signed the user in would be noticed.
    facade().sendNotification(Notifications::DISPLAY_FORGOTTEN_PASSWORD_SCREEN);
    advanceWithoutSettling(1s);
    service.heal();
    advance(1s);
    EXPECT_TRUE(shown<ForgottenPasswordScreen>());
    EXPECT_EQ(signedInName(), "");
}

TEST_F(SignIn, TheBackKeyCancelsNothingWhileTheScreenFadesIn) {
    // Leaves the login screen that the fixture opened, so that it can be caught while fading in
    // again.
    pressBack();
    advance(1s);
    bool cancelled = false;
    facade().observe(Notifications::USER_LOGIN_CANCELLED, lifetime(), [&] { cancelled = true; });
    tapNamed("garageButton");
    waitFor<LoginScreen>();
    // Deliberately pressed without waiting for the screens to rest: the press has to fall into the
    // transition.
    pressBack();
    advance(1s);
    EXPECT_TRUE(shown<LoginScreen>());
    EXPECT_FALSE(cancelled);
}

// Unlike Back, opening the registration does not cancel the pending sign-in. Its answer therefore
// still counts and has to close the login screen as well as the one above it.
TEST_F(SignIn, AnAnswerThatFindsTheRegistrationOnTopTakesBothScreensAway) {
    service.inject(SIGN_IN, Fault::stall());
    submitLogin(*this);
    waitForStall();
    tap(*named("registerLink"));
    advanceWithoutSettling(1s);
    ASSERT_TRUE(shown<RegisterScreen>());

    service.heal();
    advance(2s);
    EXPECT_EQ(signedInName(), StandIn::USERNAME);
    EXPECT_FALSE(shown<LoginScreen>() || shown<RegisterScreen>());
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(SignIn, RegistrationShowsEachComplaintUnderItsFieldUntilTheFormIsRight) {
    openRegistration();
    EXPECT_FALSE(isAvailable("registerButton"));
    fillInAccount("nobody", "ada", "123");
    pressKey(Qt::Key_Return);
    advance(1s);
    ASSERT_TRUE(showsError("emailInvalid") && showsError("passwordTooShort"));
    // The complaint has to lie between the email field and the next one, which ties it to the
    // right field.
    const double errorY = centerOf(*withText(text("errorCodes", "emailInvalid"))).y();
    EXPECT_GT(errorY, centerOf(*named("email")).y());
    EXPECT_LT(errorY, centerOf(*named("username")).y());
    EXPECT_THAT(alertTexts(), IsEmpty());

    fillInAccount("ada@example.org", StandIn::USERNAME, "long enough");
    tapNamed("registerButton");
    advance(1s);
    EXPECT_TRUE(showsError("usernameTaken"));
    EXPECT_FALSE(showsError("emailInvalid") || showsError("passwordTooShort"));

    // Takes the agreement away, as the check starts out ticked. The form is otherwise right, so
    // only the missing agreement can stop it.
    toggle("agreeCheck");
    fillInAccount("ada@example.org", "ada", "long enough");
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_FALSE(isAvailable("registerButton"));
    // The two requests are the one with the bad email and short password and the one with the
    // taken name. The Return without the agreement added none.
    EXPECT_EQ(service.count(REGISTRATION), 2);

    toggle("agreeCheck");
    toggle("newsletterCheck");
    tapNamed("registerButton");
    waitFor<TuningsListScreen>();
    // The same size as after a plain sign-in, although the way led over one more screen: neither
    // form stays beneath the garage.
    EXPECT_EQ(WindowMediator::current().stackSize(), 2);
    EXPECT_EQ(signedInName(), "ada");
    // The newsletter check was toggled once and starts out ticked, so the form must carry "false".
    EXPECT_EQ(service.requests(REGISTRATION).back().form["newsLetter"], "false");
}

TEST_F(SignIn, ARefusalOffersTheButtonAgainWhateverTheFieldsHoldNow) {
    openRegistration();
    service.inject(REGISTRATION, Fault::stall());
    fillInAccount("ada@example.org", StandIn::USERNAME, "long enough");
    pressKey(Qt::Key_Return);
    waitForStall();
    EXPECT_FALSE(isAvailable("registerButton"));
    // Empties the password while the request is held. The refusal must bring the button back all
    // the same, although an empty password would normally disable it.
    tap(*named("password"));
    replaceText(*this, "");
    ASSERT_EQ(find<RegisterScreen>()->password(), "");
    service.heal();
    settle();
    EXPECT_TRUE(showsError("usernameTaken"));
    EXPECT_TRUE(isAvailable("registerButton"));
    fillIn(*this, "username", "ada");
    EXPECT_FALSE(isAvailable("registerButton")) << "the next change applies the rule of the fields";
}

TEST_F(SignIn, EveryOtherFailureOfARegistrationEndsInABoxAndCanBeRetried) {
    const QString tryAgain = text("mob_alertsAndOverlays", "tryAgainLater");
    // In order: a complaint about a parameter that the form has no field for, a refusal without
    // any parameter, a success whose body is a list, and a broken connection.
    const std::pair<Fault, QString> cases[]{
        {Fault::answer(400, R"({"age": {"param": "age", "msg": "tooYoung"}})"), "Unrecognized key: age"},
        {Fault::answer(400, R"({"message": "no"})"), tryAgain},
        {Fault::answer(200, "[]"), tryAgain},
        {Fault::cutShort(), tryAgain},
    };
    openRegistration();
    fillInAccount("ada@example.org", "ada", "long enough");
    for (const auto& [fault, message] : cases) {
        // The fault applies to one request only, so no heal() is needed between rounds. The
        // entries stay in the form, which is why it is filled in just once.
        service.injectOnce(REGISTRATION, fault);
        tapNamed("registerButton");
        settle();
        EXPECT_THAT(alertTexts(), ElementsAre(message));
        EXPECT_TRUE(isAvailable("registerButton"));
        closeBox(*this);
    }
    EXPECT_EQ(signedInName(), "");
}

// Back on the registration screen does not withdraw the request, in contrast to Back on the login
// screen: the account is created, and the user ends up signed in.
TEST_F(SignIn, ARegistrationThatIsAnsweredAfterGoingBackStillEndsTheSignIn) {
    openRegistration();
    service.inject(REGISTRATION, Fault::stall());
    fillInAccount("ada@example.org", "ada", "long enough");
    pressKey(Qt::Key_Return);
    waitForStall();
    pressBack();
    service.heal();
    advance(2s);
    EXPECT_EQ(signedInName(), "ada");
    EXPECT_FALSE(shown<LoginScreen>());
}

TEST_F(SignIn, TheAgreementOpensFromItsWordsAndLeavesTheCheckAlone) {
    openRegistration();
    tapNamed("agreementButton");
    const auto page = waitFor<WebView>();
    EXPECT_GT(page->plainText().size(), 100);
    // The check is still ticked, so the tap on the words did not toggle it as well.
    EXPECT_TRUE(shown<RegisterScreen>()->agree());

    tapNamed("closeButton");
    EXPECT_FALSE(page->isShown());
    EXPECT_FALSE(named("closeButton"));
}

TEST_F(SignIn, AResetMailsAPasswordThatSignsIn) {
    tapNamed("resetLink");
    waitFor<ForgottenPasswordScreen>();
    EXPECT_FALSE(isAvailable("sendButton"));
    fillIn(*this, "email", "nobody@example.org");
    tapNamed("sendButton");
    settle();
    EXPECT_THAT(alertTexts(), ElementsAre(text("errorCodes", "emailUnknown")));
    EXPECT_TRUE(isAvailable("sendButton"));
    closeBox(*this);

    fillIn(*this, "email", StandIn::EMAIL);
    pressKey(Qt::Key_Return);
    // Checked before any time passes, because the notice about the mail replaces this text within
    // the next second.
    EXPECT_THAT(alertTexts(), ElementsAre("Loading"));
    advance(1s);
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_signup", "checkEmail")));
    closeBox(*this);

    // Only the password from the mail is used here, which proves that the reset took effect at the
    // service.
    submitLogin(*this, StandIn::USERNAME, service.mailedPassword(StandIn::EMAIL));
    waitFor<TuningsListScreen>();
}

} // namespace gearwick::test
