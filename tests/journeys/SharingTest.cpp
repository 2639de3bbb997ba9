#include "model/users/UsersProxy.h"
#include "support/AppEditorSteps.h"
#include "support/AppSignInSteps.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using testing::IsEmpty;

/// Whether the logo lies multiplied into the bottom-right corner, 10 pixels in and scaled by the content scale over 8:
/// its dark strokes have darkened the picture, and its clear parts have left it as it was.
bool carriesWatermark(const QImage& picture, int contentScale) {
    // With a content scale of 2, a mark of 400 x 80 shrinks to 100 x 20; in a picture of 1024 x
    // 768 its top-left corner then lies at (914, 738).
    constexpr int MARGIN = 10;
    constexpr int DARK = 64;
    const QImage mark = LoginScreen::LOGO_CLASS_4();
    const QImage logo = mark.scaled(mark.size() * contentScale / 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QPoint origin(picture.width() - MARGIN - logo.width(), picture.height() - MARGIN - logo.height());
    double strokes = 0;
    double clear = 0;
    int strokeCount = 0;
    int clearCount = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb stamp = logo.pixel(x, y);
            const int shade = qGray(picture.pixel(origin + QPoint(x, y)));
            // Only the unambiguous pixels count: opaque dark ones as strokes, fully transparent
            // ones as clear. Smooth scaling leaves half-transparent edges, which would blur the
            // two averages.
            if (qAlpha(stamp) == 255 && qGray(stamp) < DARK)
                strokes += shade, ++strokeCount;
            else if (qAlpha(stamp) == 0)
                clear += shade, ++clearCount;
        }
    }
    // Multiplying by a shade below 64 leaves less than about a quarter of the brightness, so 200
    // drops to 49 at most. The limit of one half leaves room for a picture that is not equally
    // bright under strokes and gaps. The counts are tested first, which also keeps the divisions
    // from a zero.
    return strokeCount > 0 && clearCount > 0 && strokes / strokeCount < 0.5 * clear / clearCount;
}

/// Starts in the editor of the full edition, with the Coupe loaded.
class Sharing : public AppFixture {
protected:
    Sharing() {
        start(Edition::Full);
        openCar(*this);
    }

    void chooseNetwork(const QString& button) {
        rest(*this);
        tapNamed("shareButton");
        tapNamed(button);
    }

    // The pop-up must be on its way already, either after a consent or with a token that is still
    // held.
    void enterMessage(const QString& message) {
        waitFor<TuningSharingPopUp>();
        fillIn(*this, "promptInput", message);
        tapNamed("confirmButton");
    }

    // The button has to exist, since the result of named() is used unchecked.
    bool isAvailable(const QString& button) { return named(button)->touchable() && named(button)->alpha() == 1; }

    // Counts all posts since the start of the test, not those since the last call. More than
    // `count` also satisfies it, so a test that forbids extra posts must compare the size itself.
    void waitForPosts(size_t count) {
        waitUntil([&] { return service.posts().size() >= count; }, "the post");
    }
};

TEST_F(Sharing, AWatermarkedPictureAndItsMessageReachBothNetworks) {
    chooseNetwork("faceBookButton");
    consentInBrowser(*this);
    enterMessage("Look!");
    waitForPosts(1);
    waitUntil([&] { return alertTexts() == QStringList{text("mob_saving", "done")}; }, "the outcome");

    chooseNetwork("vkButton");
    consentInBrowser(*this);
    EXPECT_EQ(waitFor<TuningSharingPopUp>()->title(), "VK");
    enterMessage("");
    waitForPosts(2);

    // No consent this time: the second Facebook share has to manage with the token from the first.
    chooseNetwork("faceBookButton");
    enterMessage("Again");
    waitForPosts(3);
    EXPECT_THAT(browser->openedUrls, IsEmpty()) << "the token of the run is held";

    const auto posts = service.posts();
    EXPECT_EQ(posts[0].network, "facebook");
    EXPECT_EQ(posts[0].message, "Look!");
    EXPECT_EQ(posts[1].network, "vk");
    // An entry left empty arrives as two spaces.
    EXPECT_EQ(posts[1].message, "  ");
    for (const auto& post : posts) {
        EXPECT_EQ(post.picture.size(), screenshot().size());
        EXPECT_TRUE(carriesWatermark(post.picture, stage().contentScale()));
    }
}

TEST_F(Sharing, AHandOffThatNoBrowserTakesEndsInAMessage) {
    browser->refuses = true;
    for (const QString button : {"faceBookButton", "vkButton"}) {
        SCOPED_TRACE(button.toStdString());
        chooseNetwork(button);
        waitUntil([&] { return !alertTexts().isEmpty(); }, "the message");
        EXPECT_EQ(alertTexts(), QStringList{text("mob_alertsAndOverlays", "no browser could open the page")});
        // The network chosen for the hand-off must be forgotten again, or the app would still
        // count as being in the middle of a login.
        EXPECT_EQ(facade().retrieveProxy<UsersProxy>().loginThroughSN(), UsersProxy::typeOfSN_none);
        closeBox(*this);
    }

    // The refusals must leave nothing behind that blocks a normal share afterwards.
    browser->refuses = false;
    chooseNetwork("faceBookButton");
    consentInBrowser(*this);
    enterMessage("Now");
    waitForPosts(1);
}

/// Any page may hand the app a URL while the user is in the browser, with a token that the network gave a stranger.
TEST_F(Sharing, AReturnToAnotherSchemeOrHandOffKeepsNoTokenAndPostsNothing) {
    using Forgery = StandIn::Forgery;
    // Number of genuine posts so far: each network adds one after its three forgeries, so the
    // waits are for 1 and then 2.
    size_t posts = 0;
    for (const QString button : {"faceBookButton", "vkButton"}) {
        for (const Forgery forgery : {Forgery::OtherScheme, Forgery::OtherState, Forgery::NoState}) {
            SCOPED_TRACE(button.toStdString() + ' ' + std::to_string(static_cast<int>(forgery)));
            chooseNetwork(button);
            waitUntil([&] { return !browser->openedUrls.isEmpty(); }, "the browser");
            returnFromBrowser(*this, service.forgedReturn(browser->openedUrls.takeLast(), forgery));
            advance(1s);
            EXPECT_FALSE(shown<TuningSharingPopUp>());
            // Holds for VK only because its genuine share comes after its forgeries, and VK comes
            // last in the list. That share asks for an upload server, and the count would stay
            // above 0 for any network tested after it.
            EXPECT_EQ(service.count("photos.getWallUploadServer"), 0);
        }
        chooseNetwork(button);
        consentInBrowser(*this);
        enterMessage("Mine");
        waitForPosts(++posts);
        waitUntil([&] { return alertTexts() == QStringList{text("mob_saving", "done")}; }, "the outcome");
    }
}

TEST_F(Sharing, EachFailingStepEndsInItsMessageWithTheButtonsUsableAgain) {
    // One failing request: `pattern` selects it, `fault` is the answer it gets, and `message` is
    // the text that the user must see.
    struct Case {
        QString network;
        QString pattern;
        Fault fault;
        QString message;
    };
    const QString failed = text("mob_saving", "uploadingFailed");
    const Case cases[]{
        {"faceBookButton", "/me/photos", Fault::fail(), failed},
        {"faceBookButton", "/me/photos", Fault::garbage(), failed},
        {"vkButton", "photos.getWallUploadServer", Fault::answer(200, R"({"error": {"error_code": 5}})"), "error!!!!"},
        {"vkButton", "photos.getWallUploadServer", Fault::answer(200, R"({"response": {}})"), "error!!!!"},
        {"vkButton", "/vk-upload/", Fault::cutShort(), failed},
        {"vkButton", "/vk-upload/", Fault::garbage(), failed},
        {"vkButton", "photos.saveWallPhoto", Fault::answer(200, R"({"response": []})"), failed},
        {"vkButton", "wall.post", Fault::answer(200, R"({"error": {"error_code": 100}})"), failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.network + ' ' + c.pattern).toStdString());
        service.inject(c.pattern, c.fault);
        chooseNetwork(c.network);
        // Every round consents in the browser again, even for the same network, unlike the
        // repeated share in the first test, which follows a successful one.
        consentInBrowser(*this);
        // The upload server is requested before the pop-up appears, so a failure there leaves no
        // message to enter and shows a box that has to be closed. The other requests follow the
        // confirmation.
        if (c.message != "error!!!!")
            enterMessage("Look!");
        waitUntil([&] { return alertTexts().contains(c.message); }, c.message);
        if (c.message == "error!!!!")
            closeBox(*this);
        advance(2s);
        EXPECT_TRUE(isAvailable("shareButton") && isAvailable("saveTunning") && isAvailable("backButton"));
        // Removes the fault, so that the next case meets only its own.
        service.heal();
    }
    EXPECT_TRUE(service.posts().empty());
}

TEST_F(Sharing, OnePopUpSendsOneMessage) {
    chooseNetwork("faceBookButton");
    consentInBrowser(*this);
    waitFor<TuningSharingPopUp>();
    fillIn(*this, "promptInput", "Once");
    pressKey(Qt::Key_Return);
    tap(*named("confirmButton"));
    pressKey(Qt::Key_Return);
    waitForPosts(1);
    // waitForPosts() returns at the first post; the extra time lets a second one arrive, so that
    // the exact count below means something.
    advance(2s);
    EXPECT_EQ(service.posts().size(), 1u);
    EXPECT_TRUE(isShown(*named("shareButton")) && isAvailable("shareButton"));
}

} // namespace
} // namespace gearwick::test
