/*
 * Starts the application on simulated devices and checks what the start brings about: content
 * scale, splash, textures, sound, push subscription and sign-in by return URL. Tests that need a
 * particular screen or memory size build their own `AppDriver`, while the others share the
 * fixture. Results are observed through notifications on the facade, and the tests move time on
 * themselves with `advance` or `step`.
 */
#include "controller/AssetsScaleFinder.h"
#include "model/Notifications.h"
#include "model/assets/AssetsProxy.h"
#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "model/users/UsersProxy.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureRegistry.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/AppDriver.h"
#include "view/components/core/ClickLoop.h"

#include <QSet>

namespace gearwick::test {
namespace {

using Startup = AppFixture;

TEST(ContentScale, IsThatOfTheNearestReferenceScreen) {
    // Each row holds width, height and the expected scale. There is no scale 3: 1334 x 750 gives 2
    // and 1920 x 1080 already gives 4.
    const std::vector<std::array<int, 3>> cases{{480, 320, 1},  {720, 480, 1},   {1024, 768, 2},
                                                {1334, 750, 2}, {1920, 1080, 4}, {2048, 1536, 4}};
    for (const auto& [width, height, scale] : cases)
        EXPECT_EQ(AssetsScaleFinder::getContentScale(width, height), scale) << width << 'x' << height;
}

TEST_F(Startup, TheSplashStaysUntilTheTexturesAreLoaded) {
    launch();
    bool loaded = false;
    // The splash is looked up at the moment of the notification, so `loaded` becomes true only if
    // the splash has gone by then. The observer is added after `launch`, so the test also needs
    // the notification to come later than that.
    facade().observe(Notifications::ASSETS_LOADED, lifetime(), [&] { loaded = !named("splash"); });
    // It is there at once, and fills the screen's height.
    const auto splash = std::dynamic_pointer_cast<Image>(named("splash"));
    // The cast gives null if nothing is named so or if it is no image, and the assertion then
    // stops the test before the pointer is used.
    ASSERT_TRUE(splash && splash->texture());
    EXPECT_EQ(splash->boundsIn(nullptr).height(), stage().stageHeight());
    advance(0.1s);
    EXPECT_TRUE(loaded);
    // The stage is measured in points: 667 x 375 is 1334 x 750 at scale 2, rounded to no fraction.
    EXPECT_EQ(QSize(constants().STAGE_WIDTH, constants().STAGE_HEIGHT), QSize(667, 375));
}

// A screen is laid out in points, so a texture must have the same size in points at every content scale; the
// backdrops have one file for all scales and stretch to the screen.
TEST(Textures, EveryOneLoadsAtEveryContentScaleInOneSize) {
    const QStringList oneFileForAllScales{"carBackground", "carBackground2", "glow2"};
    // Lives across all screens, so that sizes found at one scale can be compared with those at the
    // next.
    std::map<QString, QSizeF> sizes;
    // By the table of the first test, these screens select the scales 1, 2 and 4.
    for (const QSize screen : {QSize(480, 320), QSize(1334, 750), QSize(2048, 1536)}) {
        AppDriver app({.screenSize = screen});
        app.launch();
        bool loaded = false;
        facade().observe(Notifications::ASSETS_LOADED, app.lifetime(), [&] { loaded = true; });
        app.advance(0.1s);
        ASSERT_TRUE(loaded) << screen.width() << 'x' << screen.height();

        const auto& textures = *facade().retrieveProxy<AssetsProxy>().assetManager();
        for (const QString name : AssetsProxy::textureNames()) {
            const auto texture = textures.getTexture(name);
            // A file shared by all scales keeps its pixels while its size in points depends on the
            // scale, so it is compared in pixels.
            const QSizeF size = oneFileForAllScales.contains(name) ? QSizeF(texture->pixelSize()) : texture->size();
            EXPECT_FALSE(size.isEmpty()) << name.toStdString();
            // The first screen inserts the size. On later screens `try_emplace` leaves the entry
            // alone and returns it, so the new size is compared with the first one.
            EXPECT_EQ(sizes.try_emplace(name, size).first->second, size)
                << name.toStdString() << " at scale " << textures.scaleFactor();
        }
    }
    // Counts distinct names, so it must be changed along with the list of textures. A name listed
    // twice would count once.
    EXPECT_EQ(sizes.size(), 80);
}

TEST_F(Startup, AMissingTextureEndsTheStartWithItsName) {
    // The hook fails the file for each kind of access, since it looks only at the path. The rest
    // of the path is free, so the file fails at whichever scale is loaded.
    files().setFaultHook({lifetime(), [](FileAccess, const QString& path) { return path.endsWith("/logout.png"); }});
    start();
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts().first().contains("2x/logout.png"));
    EXPECT_EQ(service.count(), 0);
}

TEST(WeakDevice, ShowsFewerAngles) {
    // The two values lie on either side of the limit: 1023 MB gives a step of 5 between frames,
    // 1024 MB a step of 2. A larger step leaves fewer angles.
    for (const int megabytes : {1023, 1024}) {
        AppDriver app({.totalMemoryMegabytes = megabytes});
        app.launch();
        EXPECT_EQ(*Car::stepOfFrameIndex_global, megabytes < 1024 ? 5 : 2);
    }
}

TEST_F(Startup, SeveralClicksDuringOnePassSoundOnce) {
    launch();
    ClickLoop::playAlertSound();
    ClickLoop::playAlertSound();
    // After 3.5 clip lengths, passes have begun at 0, 1, 2 and 3, hence four volumes. Both clicks
    // fall into the first pass and make only the second one audible.
    step(FakeSoundOutput::CLIP_DURATION * 3.5);
    EXPECT_EQ(sound->volumes, (std::vector<double>{0, 1, 0, 0}));
}

TEST_F(Startup, SubscribesForPushWhereTheDeviceHasIt) {
    push->styles = QStringList{"alert"};
    launch();
    runtime().setActive(false);
    // Coming back to the front subscribes again, which is why two equal subscriptions are
    // expected.
    runtime().setActive(true);
    push->dispatchEvent(PushService::TOKEN, "AB12");
    push->dispatchEvent(PushService::NOTIFICATION, {});
    // The device already has "alert", yet the full list is asked for each time.
    EXPECT_EQ(push->subscriptions, std::vector(2, QStringList{"alert", "badge", "sound"}));
    // The token is kept in lower case.
    EXPECT_EQ(facade().retrieveProxy<UsersProxy>().tokenId, "ab12");
    EXPECT_EQ(push->badgeNumber, 0);
}

/// In a URL, "FB" stands for the scheme of the Facebook sign-in, "VK" for that of VK, and "STATE" for the state that
/// went out with the hand-off.
TEST_F(Startup, AReturnUrlIsReadByThePendingModeAndCountsOnlyFromItsOwnHandOff) {
    struct Case {
        QString mode;
        // No value and an empty list are different cases: with no value the pending mode ends,
        // with an empty list it stays.
        std::optional<QStringList> arguments;
        // The fields of the sign-in joined by spaces, or empty if no sign-in may be announced.
        QString sent;
        bool staysPending = false;
    };
    // The first row checks that %2F is decoded and that the user id ends at the comma. Facebook's
    // token counts only after a "#", and a VK sign-in without a user id is refused. The later rows
    // change the scheme or the state of an otherwise acceptable URL.
    const std::vector<Case> cases{
        {"typeOfSN_VK", {{"VK://authorize#access_token=a%2Fb&state=STATE&user_id=7,more#x=1"}}, "7 a/b"},
        {"typeOfSN_VK", {{"VK://authorize#access_token=a&state=STATE"}}, ""},
        {"typeOfSN_FB", {{"FB://authorize#access_token=t&state=STATE#user_id=9"}}, "t"},
        {"typeOfSN_FB", {{"FB://authorize?access_token=t&state=STATE"}}, ""},
        {"typeOfSN_FB", {{"FB://authorize#garbage"}}, ""},
        {"typeOfSN_TW", {{"gearwick://twitter?oauth_token=o&oauth_verifier=v"}}, "o v"},
        {"typeOfSN_TW", QStringList(), "", true},
        {"typeOfSN_TW", std::nullopt, ""},
        {"typeOfSN_none", {{"FB://authorize#access_token=t&state=STATE"}}, ""},
        // What another page or app may hand over while a hand-off is pending.
        {"typeOfSN_FB", {{"javascript://authorize#access_token=t&state=STATE"}}, ""},
        {"typeOfSN_FB", {{"mailto:me#access_token=t&state=STATE"}}, ""},
        {"typeOfSN_FB", {{"x-evil://authorize#access_token=t&state=STATE"}}, ""},
        {"typeOfSN_FB", {{"VK://authorize#access_token=t&state=STATE"}}, ""},
        {"typeOfSN_VK", {{"FB://authorize#access_token=t&user_id=7&state=STATE"}}, ""},
        {"typeOfSN_TW", {{"x-evil://twitter?oauth_token=o&oauth_verifier=v"}}, ""},
        {"typeOfSN_FB", {{"FB://authorize#access_token=t"}}, ""},
        {"typeOfSN_FB", {{"FB://authorize#access_token=t&state="}}, ""},
        {"typeOfSN_FB", {{"FB://authorize#access_token=t&state=0123456789abcdef0123456789abcdef"}}, ""},
        {"typeOfSN_VK", {{"VK://authorize#access_token=t&user_id=7&state=STATEx"}}, ""},
    };
    launch();
    auto& users = facade().retrieveProxy<UsersProxy>();
    QString sent;
    facade().observe(Notifications::SN_USER_LOGGED_IN, lifetime(), [&](const Notifications::SocialSignIn& body) {
        // Fields that a network does not fill leave only spaces at the ends, which are trimmed: VK
        // gives "7 a/b", Twitter "o v".
        sent = QStringList{body.user_id, body.access_token, body.oauth_token, body.oauth_verifier}.join(' ').trimmed();
    });
    QSet<QString> states;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.value_or(QStringList()).join(' ').toStdString());
        // The observer serves all rows, so a sign-in from the row before must be wiped or it would
        // pass for this one.
        sent.clear();
        // Each row begins a new hand-off, which also replaces the one that an earlier row left
        // pending.
        const QString page = users.beginHandOff(c.mode, "https://example.com/dialog?client_id=1");
        const QString state = users.handOffState();
        EXPECT_EQ(page, "https://example.com/dialog?client_id=1&state=" + state);
        EXPECT_EQ(state.size(), 32);
        states.insert(state);
        std::optional<QStringList> arguments = c.arguments;
        if (arguments) {
            arguments->replaceInStrings("FB", "fb" + constants().FACEBOOK_APP_ID);
            arguments->replaceInStrings("VK", "vk" + constants().VK_API_ID);
            // The state goes in last, so that no letters within it can be taken for "FB" or "VK"
            // and replaced.
            arguments->replaceInStrings("STATE", state);
        }
        runtime().invoke({arguments});
        EXPECT_EQ(sent, c.sent);
        // A refused URL ends the hand-off just as an accepted one does, so a second URL cannot
        // answer it.
        EXPECT_EQ(users.loginThroughSN(), c.staysPending ? c.mode : "typeOfSN_none");
    }
    // A set drops duplicates, so equal counts mean that no state was used twice.
    EXPECT_EQ(states.size(), cases.size());
}

} // namespace
} // namespace gearwick::test
