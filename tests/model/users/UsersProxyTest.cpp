/*
 * Drives the account flows of UsersProxy against scripted server answers and compares the
 * notifications each one sends. signIn() and renew() start a request and return the names that
 * outcome() collects, so an exact list also rules out extra notifications. An answer scripted for
 * a path stays in force until a test replaces it, which is how one test moves from success to
 * failure. Checks made after restart() can pass only on what was stored, and encryptedItems()
 * reads that store back directly.
 */
#include "model/users/UsersProxy.h"

#include "../ScriptedService.h"
#include "model/users/UserStore.h"
#include "platform/runtime/storage/EncryptedStore.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QDirIterator>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto ANN = R"({"_id":"u1","username":"ann"})";
// The & and = would break up a form body that was not escaped, so reading this field back intact
// also checks the encoding.
constexpr auto PASSWORD = "s3cr&t=w0rd";

class UsersProxyTest : public ScriptedService {
protected:
    // The pattern covers both sign-in under accounts/signin and registration under accounts, so
    // tests script an answer only when they need another one.
    UsersProxyTest() { answer("POST", "accounts*", ANN); }

    static UsersProxy& users() { return proxy<UsersProxy>(); }

    QStringList signIn() {
        users().login("ann", PASSWORD);
        return outcome();
    }

    QStringList renew() {
        users().extendSession();
        return outcome();
    }

    // The callback writes into a local through a reference, so settle() must deliver the result
    // before the function returns.
    EncryptedStore::Items encryptedItems() {
        EncryptedStore::Items found;
        runtime().encryptedStore().read({lifetime(), [&](const auto& items) { found = items.value(); }});
        settle();
        return found;
    }
};

TEST_F(UsersProxyTest, ASignInOutlastsTheRunAndIsRenewedFromTheEncryptedStore) {
    EXPECT_THAT(signIn(), ElementsAre("UserLoggedIn", "UserAuthenticated"));
    EXPECT_FALSE(model->lastBody(Notifications::USER_AUTHENTICATED).wasAlreadyAuthenticated);
    EXPECT_TRUE(client().isUserSigned);
    // A stored value starts with its length in two bytes, high byte first: 0003 for the three
    // bytes of "ann".
    EXPECT_EQ(encryptedItems()["username"], QByteArray::fromHex("0003") + "ann");

    restart();
    ASSERT_TRUE(users().currentUser());
    EXPECT_EQ(users().currentUser()->id, "u1");
    EXPECT_EQ(users().currentUser()->username, "ann");
    // Nobody has called login() in this run, so the path and password of the request below can
    // only come from the store.
    EXPECT_THAT(renew(), ElementsAre("UserSessionExtented"));
    EXPECT_EQ(lastRequest().path, "/api/v1/accounts/signin");
    EXPECT_EQ(lastRequest().field("password"), PASSWORD);

    // Looks through every file of the run, hidden ones and subfolders included, for the password
    // in plain text.
    for (QDirIterator file(temporaryPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        EXPECT_FALSE(files().read(file.next()).value().contains(PASSWORD));
}

TEST_F(UsersProxyTest, SocialFieldsAreRenewedExactlyUntilThereIsAPassword) {
    // The token holds both separators, a text that already looks escaped and a lone percent sign,
    // so escaping once too often or too seldom would change it.
    users().login({}, {}, {{"token", "a=b&c%3D%"}, {"userId", "7 ü"}}, "accounts/signin/vk");
    settle();
    // A copy, because lastRequest() will describe the renewal by the time the two are compared.
    const TestServer::Request first = lastRequest();
    // Only the characters that would confuse a later split are escaped: = becomes %3D, & becomes
    // %26 and % becomes %25, so "c%3D%" is stored as "c%253D%25". The space and the ü stay as they
    // are. mid(2) skips the length.
    EXPECT_EQ(encryptedItems()["params"].mid(2), "token=a%3Db%26c%253D%25&userId=7 ü");

    restart();
    EXPECT_THAT(renew(), ElementsAre("UserSessionExtented"));
    EXPECT_EQ(lastRequest().path, first.path);
    EXPECT_EQ(lastRequest().body, first.body);

    // A sign-in by password takes over from the stored social fields, so the next renewal sends
    // the username.
    signIn();
    renew();
    EXPECT_EQ(lastRequest().field("username"), "ann");
}

TEST_F(UsersProxyTest, ASecondSignInReplacesTheUser) {
    signIn();
    answer("POST", "accounts*", R"({"_id":"u2","username":"bob"})");
    signIn();
    EXPECT_EQ(users().currentUser()->id, "u2");
}

TEST_F(UsersProxyTest, AFailedOrUnreadableSignInIsExplainedAndLeavesNothing) {
    // A refusal with an error code, PORTAL_PAGE and an object without a user must all end alike:
    // no user, no signed client and nothing in the encrypted store.
    for (const auto& response : {TestServer::Response{400, R"({"error":101})"}, PORTAL_PAGE, {.body = "{}"}}) {
        // The count of two below is for one response: one alert for the sign-in and one for the
        // registration.
        model->shownErrors.clear();
        answer("POST", "accounts*", response);
        EXPECT_THAT(signIn(), ElementsAre("UserLoginFailed"));
        users().registerUser("a@b.c", "ann", PASSWORD, false);
        EXPECT_THAT(outcome(), ElementsAre("UserRegistrationFailed"));
        // Without a list of field errors the body is a plain text, whereas the next test gets an
        // array it can index.
        EXPECT_TRUE(model->lastBody(Notifications::USER_REGISTRATION_FAILED).isString());
        EXPECT_EQ(model->shownErrors.size(), 2);
        EXPECT_FALSE(users().currentUser() || client().isUserSigned);
        EXPECT_TRUE(encryptedItems().isEmpty());
    }
}

TEST_F(UsersProxyTest, RegistrationSignsInOrHandsOverTheFieldErrors) {
    users().registerUser("a@b.c", "ann", "pw", true);
    EXPECT_THAT(outcome(), ElementsAre("UserRegistred", "UserAuthenticated"));
    EXPECT_EQ(lastRequest().body, "email=a%40b.c&username=ann&password=pw&newsLetter=true");
    // Registration stores what a renewal needs, although login() was never called.
    EXPECT_THAT(renew(), ElementsAre("UserSessionExtented"));

    // An array of field errors is handed on as the notification's body, and then no alert is
    // shown.
    answer("POST", "accounts", {400, R"([{"param":"email","msg":"taken"}])"});
    users().registerUser("a@b.c", "ann", "pw", true);
    EXPECT_THAT(outcome(), ElementsAre("UserRegistrationFailed"));
    EXPECT_EQ(model->lastBody(Notifications::USER_REGISTRATION_FAILED)[0]["msg"], "taken");
    EXPECT_THAT(model->shownErrors, IsEmpty());
}

TEST_F(UsersProxyTest, APasswordResetIsConfirmedOrFails) {
    const std::pair<TestServer::Response, const char*> cases[] = {
        {{}, "PasswordReset"}, {{.status = 404}, "PasswordResettingFailed"}, {PORTAL_PAGE, "PasswordResettingFailed"}};
    for (const auto& [response, expected] : cases) {
        answer("POST", "accounts/resetPassword", response);
        users().sendForgottenPassword("a@b.c");
        EXPECT_THAT(outcome(), ElementsAre(expected));
    }
    EXPECT_EQ(lastRequest().field("email"), "a@b.c");
}

TEST_F(UsersProxyTest, OnlyARefusalEndsTheStoredSignInAndNoRenewalShowsAnAlert) {
    signIn();
    // One sign-in serves all three cases. After the 400 the next renewal is still sent and ends in
    // "UserSessionExtendingFailed", so the proxy has kept what it needs to try again.
    const std::pair<TestServer::Response, const char*> cases[] = {{{.status = 400}, "UserSessionExtendingNotPossible"},
                                                                  {PORTAL_PAGE, "UserSessionExtendingFailed"},
                                                                  {{.status = 500}, "UserSessionExtendingFailed"}};
    for (const auto& [response, expected] : cases) {
        answer("POST", "accounts/signin", response);
        EXPECT_THAT(renew(), ElementsAre(expected));
    }
    EXPECT_THAT(model->shownErrors, IsEmpty());
}

TEST_F(UsersProxyTest, NothingIsRenewedWithoutACompleteSignInOrAKeychain) {
    runtime().encryptedStore().setItem("params", QByteArray::fromHex("0003") + "a=b");
    // The length says 255 bytes but only nine follow, so the path cannot be read. The intact
    // "params" is not enough on its own, and no request is sent.
    runtime().encryptedStore().setItem("path", QByteArray::fromHex("00ff") + "cut short");
    EXPECT_THAT(renew(), ElementsAre("UserSessionExtendingNotPossible"));
    EXPECT_EQ(server.requestCount(), 0);

    keychain->available = false;
    restart();
    // Without a keychain the sign-in itself still works, but there is nothing to renew it from.
    EXPECT_THAT(signIn(), ElementsAre("UserLoggedIn", "UserAuthenticated"));
    EXPECT_THAT(renew(), ElementsAre("UserSessionExtendingNotPossible"));
}

TEST_F(UsersProxyTest, LogoutForgetsTheAccountButNotTheCache) {
    signIn();
    users().setLoginThroughSN(UsersProxy::typeOfSN_TW);
    users().checkedTranslate();
    users().setSaveDefCar(true, "car");
    UsersProxy::saveNameOfImage("a0001_2_3.png", "/frame");
    // An item that is not part of the sign-in; logout must remove its own keys and leave this one.
    runtime().encryptedStore().setItem("fbdata", "kept");
    settle();
    // Shows that the network type was stored and not just held in memory. The second restart below
    // does the same for what logout cleared.
    restart();
    EXPECT_EQ(users().loginThroughSN(), "typeOfSN_TW");

    users().logoutCurrentUser();
    EXPECT_THAT(outcome(), ElementsAre("UserLoggedOut"));
    EXPECT_FALSE(users().currentUser() || client().isUserSigned);

    restart();
    EXPECT_FALSE(users().currentUser());
    EXPECT_EQ(users().loginThroughSN(), "typeOfSN_none");
    // Logout takes back the checkedTranslate() from above, while the saved car choice and image
    // name survive.
    EXPECT_TRUE(users().needCheckTranslate());
    EXPECT_THAT(encryptedItems().keys(), ElementsAre("fbdata"));
    EXPECT_TRUE(users().saveDefCar("car"));
    EXPECT_EQ(UsersProxy::nameOfImageByNativePath("/frame"), "a0001_2_3.png");
}

TEST_F(UsersProxyTest, TheNextAccountCarriesNoCookieOfTheLastOne) {
    answer("POST", "accounts*", {.body = ANN, .headers = {{"Set-Cookie", "session=ann"}}});
    signIn();
    // The cookie arrives with the answer to the sign-in, so the first request that can carry it is
    // the next one.
    renew();
    ASSERT_EQ(lastRequest().header("Cookie"), "session=ann");

    users().logoutCurrentUser();
    // This answer sets no cookie, so one in the following request could only be left from the
    // first account.
    answer("POST", "accounts*", R"({"_id":"u2","username":"bob"})");
    signIn();
    EXPECT_EQ(lastRequest().header("Cookie"), "");
}

TEST_F(UsersProxyTest, TheRatingPromptIsDueFourTimesUnlessAnsweredForGood) {
    // Counts 140 launches from a reset counter, giving the same answer each time the prompt is
    // due. The answer goes through users() and must still steer this counter, so both have to work
    // on the same stored state.
    const auto dueLaunches = [](RateAnswer answer) {
        LaunchCounter counter(userStore());
        counter.reset();
        std::vector<int> due;
        for (int launch = 1; launch <= 140; ++launch) {
            if (counter.countLaunch()) {
                due.push_back(launch);
                users().answerRateBox(answer);
            }
        }
        return due;
    };
    // "Later" puts the prompt off by 7, 20 and then 100 launches: 3, 10, 30, 130. The loop runs
    // past 130 but cannot show what happens beyond 140.
    EXPECT_THAT(dueLaunches(RateAnswer::Later), ElementsAre(3, 10, 30, 130));
    EXPECT_THAT(dueLaunches(RateAnswer::Rated), ElementsAre(3));
    EXPECT_THAT(dueLaunches(RateAnswer::No), ElementsAre(3));
}

TEST_F(UsersProxyTest, AnAdIsAskedForByDeviceAndCarAndFailsQuietly) {
    std::vector<std::optional<QJsonObject>> ads;
    const auto ask = [&](UsersProxy::TypeOfAds type, const QString& brand) {
        users().ads(type, brand, "Coupe", {lifetime(), [&](const auto& ad) { ads.push_back(ad); }});
        settle();
        // Drops everything from "&r=" on and undoes the percent-encoding, so that the rest can be
        // compared as readable text.
        return QUrl::fromPercentEncoding(lastRequest().target.section("&r=", 0, 0).toUtf8());
    };
    // With an empty brand the model "Coupe" is left out of the tags too. No answer is scripted
    // yet, so this request yields the nullopt checked below.
    EXPECT_EQ(ask(UsersProxy::TypeOfAds::Main, {}), "/ads/ad?width=1334&height=750&placement=main&tags=[android]");
    server.on("GET", "/ads/ad", {.body = R"({"type":"image"})"});
    // The region is the part after the hyphen, "DE"; the first request had no region parameter at
    // all.
    Language::setCurrent({.code = "de-DE"});
    EXPECT_EQ(ask(UsersProxy::TypeOfAds::Tuning, "Alder"),
              "/ads/ad?width=1334&height=750&placement=tuning&region=DE&tags=[android,Alder,Coupe]");
    EXPECT_THAT(ads, ElementsAre(std::nullopt, QJsonObject{{"type", "image"}}));
    EXPECT_THAT(model->shownErrors, IsEmpty());
}

} // namespace
} // namespace gearwick::test
