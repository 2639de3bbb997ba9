#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/EncryptedStore.h"
#include "support/AppSignInSteps.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/tunings/TuningsListScreen.h"

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first request precedes the browser; the other two follow the return from it. Tests inject
// faults by these patterns and count the requests that match them.
constexpr auto REQUEST_TOKEN = "GET /twitter/oauth/request_token";
constexpr auto ACCESS_TOKEN = "GET /twitter/oauth/access_token";
constexpr auto TIME = "GET /gettime.php";

// The button to tap, and the request by which the app signs in at the service once the network has
// agreed.
struct Network {
    QString button;
    QString signInPattern;
};

const Network FACEBOOK{"faceBookButton", "POST .*/accounts/signin/facebook$"};
const Network VK{"vkButton", "POST .*/accounts/signin/vk$"};
const Network TWITTER{"twButton", "POST .*/accounts/signin/twitter$"};

/// Starts on the login screen, to which the garage button has led.
class SocialSignIn : public AppFixture {
protected:
    SocialSignIn() {
        start(Edition::Full);
        openLoginScreen(*this);
    }

    /// Waits for the garage that the sign-in leads to, and signs out on the home screen.
    void leaveSignedIn() {
        waitFor<TuningsListScreen>();
        EXPECT_NE(signedInName(), "");
        waitForScreensToRest(*this);
        pressBack();
        logOut(*this);
        // Ends where the fixture began, so that the next tap on a network can follow directly.
        openLoginScreen(*this);
    }

    /// Follows the page that the browser opened to the return URL, without coming back yet.
    QString allowInBrowser() {
        waitUntil([&] { return !browser->openedUrls.isEmpty(); }, "the browser");
        // Takes the URL off the list, so that the next wait sees only a page opened later and a
        // check for an empty list stays meaningful.
        return service.consent(browser->openedUrls.takeLast());
    }

    bool isAvailable(const QString& button) { return named(button)->touchable() && named(button)->alpha() == 1; }

    QStringList encryptedItemNames() {
        QStringList names;
        // The store answers through a callback that fills `names`, so settle() has to run before
        // the list is returned. Only the names of the items are compared, not their contents.
        runtime().encryptedStore().read({lifetime(), [&](const auto& items) { names = items.value().keys(); }});
        settle();
        return names;
    }
};

TEST_F(SocialSignIn, FacebookAndVkSignInThroughTheBrowserOnceAndThenFromTheirRecords) {
    for (const Network& network : {FACEBOOK, VK}) {
        SCOPED_TRACE(network.button.toStdString());
        tapNamed(network.button);
        consentInBrowser(*this);
        leaveSignedIn();

        tapNamed(network.button);
        leaveSignedIn();
        EXPECT_THAT(browser->openedUrls, IsEmpty());
        // One request came after the browser and one from the record, which is why the browser has
        // no page left while the count is 2.
        EXPECT_EQ(service.count(network.signInPattern), 2);
    }
    // The last request is the one made from the record, so the user's id must have been stored
    // along with the token.
    EXPECT_EQ(service.requests(VK.signInPattern).back().form["userId"], "7002");
}

/// Any page may hand the app a URL while the user is in the browser, with a token that the network gave a stranger.
TEST_F(SocialSignIn, AReturnToAnotherSchemeOrHandOffSignsInNobodyAndStoresNothing) {
    using Forgery = StandIn::Forgery;
    for (const Network& network : {FACEBOOK, VK}) {
        // Taken anew for each network, because the genuine sign-in at the end of the previous
        // round may have added items.
        const QStringList secrets = encryptedItemNames();
        for (const Forgery forgery : {Forgery::OtherScheme, Forgery::OtherState, Forgery::NoState}) {
            SCOPED_TRACE(network.button.toStdString() + ' ' + std::to_string(static_cast<int>(forgery)));
            tapNamed(network.button);
            waitUntil([&] { return !browser->openedUrls.isEmpty(); }, "the browser");
            returnFromBrowser(*this, service.forgedReturn(browser->openedUrls.takeLast(), forgery));
            advance(1s);
            // Can be 0 only before the genuine sign-in below, so the forgeries have to come first.
            // Each network has a pattern of its own, so the earlier network does not disturb the
            // count.
            EXPECT_EQ(service.count(network.signInPattern), 0);
            EXPECT_EQ(encryptedItemNames(), secrets);
            EXPECT_EQ(facade().retrieveProxy<UsersProxy>().loginThroughSN(), UsersProxy::typeOfSN_none);
            EXPECT_TRUE(shown<LoginScreen>() && isAvailable(network.button));
            EXPECT_THAT(alertTexts(), IsEmpty());
        }
        tapNamed(network.button);
        consentInBrowser(*this);
        leaveSignedIn();
    }
}

TEST_F(SocialSignIn, ARefusedRecordGivesWayToTheBrowserWhileAFailedOneIsKept) {
    tapNamed(FACEBOOK.button);
    consentInBrowser(*this);
    leaveSignedIn();

    // A server error says nothing about the token, so the record must survive it. The next tap
    // proves that: it reaches the service with the record instead of opening the browser.
    service.inject(FACEBOOK.signInPattern, Fault::fail());
    tapNamed(FACEBOOK.button);
    closeBox(*this);
    service.heal();
    // Now the service rejects the token itself. That attempt still ends in a box, and only the tap
    // after it goes to the browser again.
    service.revokeTokens();
    tapNamed(FACEBOOK.button);
    closeBox(*this);
    EXPECT_THAT(browser->openedUrls, IsEmpty()) << "the record outlived the failure";
    EXPECT_TRUE(isAvailable(FACEBOOK.button));

    tapNamed(FACEBOOK.button);
    consentInBrowser(*this);
    leaveSignedIn();
    // The four requests are the first sign-in, the failed one, the refused one and the one after
    // the new consent.
    EXPECT_EQ(service.count(FACEBOOK.signInPattern), 4);
}

TEST_F(SocialSignIn, AHandOffThatNoBrowserTakesEndsInAMessage) {
    browser->refuses = true;
    for (const Network& network : {FACEBOOK, VK, TWITTER}) {
        SCOPED_TRACE(network.button.toStdString());
        tapNamed(network.button);
        waitUntil([&] { return !alertTexts().isEmpty(); }, "the message");
        EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "no browser could open the page")));
        EXPECT_EQ(facade().retrieveProxy<UsersProxy>().loginThroughSN(), UsersProxy::typeOfSN_none);
        closeBox(*this);
        EXPECT_TRUE(shown<LoginScreen>() && isAvailable(network.button));
    }
}

TEST_F(SocialSignIn, TwitterSignsInThroughItsThreeStepsOnceForTwoQuickTaps) {
    // Holding the first request back keeps the attempt open, so that the second tap falls into it.
    // The count of 1 below shows that this tap started nothing.
    service.inject(REQUEST_TOKEN, Fault::stall());
    tapNamed(TWITTER.button);
    tap(*named(TWITTER.button));
    EXPECT_THAT(alertTexts(), ElementsAre(text("mob_alertsAndOverlays", "loading")));
    service.heal();

    const QString returned = allowInBrowser();
    EXPECT_TRUE(returned.startsWith("gearwick://twitter?oauth_token=")) << returned.toStdString();
    returnFromBrowser(*this, returned);
    waitFor<TuningsListScreen>();
    EXPECT_EQ(service.count(REQUEST_TOKEN), 1);
    const auto form = service.requests(TWITTER.signInPattern).at(0).form;
    // The service gets the token with its secret and the user's name and id; the check below makes
    // sure that none of them is blank.
    EXPECT_EQ(form.keys(), QStringList({"secret", "token", "user[screen_name]", "user[user_id]"}));
    EXPECT_FALSE(form.values().contains(""));
    EXPECT_EQ(facade().retrieveProxy<UsersProxy>().loginThroughSN(), UsersProxy::typeOfSN_none);
}

/// A restart forgets the request token, and a later tap replaces it: a return for another token asks for nothing.
TEST_F(SocialSignIn, ATwitterReturnForAnotherRequestTokenEndsTheAttemptQuietly) {
    tapNamed(TWITTER.button);
    const QString beforeRestart = allowInBrowser();
    kill();
    start(Edition::Full);
    openLoginScreen(*this);
    // The login button is available only with both fields filled, and the loop uses it to see that
    // the screen is usable again.
    fillIn(*this, "username", "someone");
    fillIn(*this, "password", "something");
    // The first attempt returns when the new run has no request token at all, the second when it
    // holds a different one because of the tap just before.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) {
            tapNamed(TWITTER.button);
            // The new return URL is dropped on purpose; only the opened page has to be taken off
            // the list.
            allowInBrowser();
        }
        returnFromBrowser(*this, beforeRestart);
        advance(1s);
        EXPECT_EQ(service.count(TIME) + service.count(ACCESS_TOKEN), 0);
        EXPECT_THAT(alertTexts(), IsEmpty());
        EXPECT_TRUE(shown<LoginScreen>() && isAvailable("loginButton"));
        EXPECT_EQ(facade().retrieveProxy<UsersProxy>().loginThroughSN(), UsersProxy::typeOfSN_none);
    }

    // After two ignored returns a matching one must still work.
    tapNamed(TWITTER.button);
    returnFromBrowser(*this, allowInBrowser());
    waitFor<TuningsListScreen>();
}

TEST_F(SocialSignIn, TheTwitterOverlayLeavesWithTheScreen) {
    service.inject(REQUEST_TOKEN, Fault::stall());
    tapNamed(TWITTER.button);
    ASSERT_TRUE(pumpUntil([this] { return service.stalledCount() > 0; }));
    pressBack();
    advance(1s);
    EXPECT_THAT(alertTexts(), IsEmpty());
    // Releases the answer after the screen has gone: it must not open the browser for an attempt
    // that the user has left.
    service.heal();
    advance(1s);
    EXPECT_THAT(browser->openedUrls, IsEmpty());
}

TEST_F(SocialSignIn, EachFailingStepOfTwitterEndsInItsMessageAndCanBeRetried) {
    struct Case {
        QString pattern;
        Fault fault;
        QString message;
    };
    // The cases follow the order of the steps. An empty message means that the attempt ends
    // without any text, as with an answer that lacks the token's secret or a usable time.
    const Case cases[]{
        {REQUEST_TOKEN, Fault::answer(401, "The signature is wrong."),
         "token twitter request error:The signature is wrong."},
        {REQUEST_TOKEN, Fault::answer(200, "oauth_token=only"), ""},
        {TIME, Fault::answer(200, R"({"date": "today"})"), ""},
        {ACCESS_TOKEN, Fault::answer(401, "The verifier is wrong."),
         "token twitter onRequestError2 error:The verifier is wrong."},
        {TWITTER.signInPattern, Fault::fail(), "The request failed. Code: 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.toStdString());
        service.inject(c.pattern, c.fault);
        tapNamed(TWITTER.button);
        // A failed request token ends the attempt before any page opens, so there is nothing to
        // return from.
        if (c.pattern != REQUEST_TOKEN)
            returnFromBrowser(*this, allowInBrowser());
        settle();
        EXPECT_EQ(alertTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_THAT(browser->openedUrls, IsEmpty());
        // Only the failure of the final sign-in shows a box that must be closed. The other
        // messages have to vanish by themselves within the ten seconds that follow.
        if (c.pattern == TWITTER.signInPattern)
            closeBox(*this);
        advance(10s);
        EXPECT_THAT(alertTexts(), IsEmpty());
        service.heal();
    }
    // After all the failures, the whole way must still succeed on the same screen.
    tapNamed(TWITTER.button);
    returnFromBrowser(*this, allowInBrowser());
    waitFor<TuningsListScreen>();
}

} // namespace
} // namespace gearwick::test
