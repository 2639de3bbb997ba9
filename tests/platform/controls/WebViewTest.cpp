/*
 * Loads HTML into a web view, with pictures and pages from a local test server, and checks the
 * drawn pixels, the plain text and the requests that arrive. Loading finishes later than the call
 * that starts it, so the tests go through a helper that steps until completion. The viewport and
 * the pictures drawn from it are measured in pixels, whereas touches and sampled colours use
 * points, half as many at this content scale.
 */
#include "platform/controls/WebView.h"

#include "ControlsFixture.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "support/TestServer.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;

constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb RED = 0xFFFF0000;

/// One pixel that is red for 0.2 s and then blue for 0.2 s, over and over.
QByteArray blinkingGif() {
    // fromHex() skips the spaces, which merely group the bytes.
    return QByteArray::fromHex("474946383961 01000100 800000 ff0000 0000ff"
                               "21ff0b 4e45545343415045322e30 0301000000"
                               "21f9040014000000 2c000000000100010000 0202440100"
                               "21f9040014000000 2c000000000100010000 02024c0100 3b");
}

/// A view of 200 by 100 points at (20, 20), at content scale 2.
class WebViewTest : public ControlsFixture {
protected:
    WebViewTest() : ControlsFixture(2) {
        // Pixels: twice the position and size in points.
        view->setViewport({40, 40, 400, 200});
        view->setShown(true);
    }

    void load(const QString& html) {
        // Remembers the count so that one test can load several pages. Completion must not be
        // announced from within loadString(), or an owner would hear of it before the call
        // returns.
        const int before = completions;
        view->loadString(html);
        EXPECT_EQ(completions, before);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return completions > before; }));
    }

    // Declared before the view and so destroyed after it, which keeps the server there for as long
    // as the view may ask it for something.
    TestServer server;
    const std::shared_ptr<WebView> view = std::make_shared<WebView>();
    const int& completions = count(*view, WebView::COMPLETE);
};

TEST_F(WebViewTest, SizesRemotePicturesAndDrawsThemAlsoWhileHidden) {
    server.on("GET", "/banner", {.body = encodePng(solidImage({40, 10}, RED))});
    view->setShown(false);
    // The picture is 40 by 10 points, 80 by 20 pixels. One given dimension scales the other: 100%
    // of 200 points is 400 by 100 pixels, and a height of 20 points gives 160 by 40, with
    // max-width disregarded. The ">" within the quoted alt must not end the tag.
    const std::pair<const char*, QSize> cases[] = {{"", {80, 20}},
                                                   {"style='width:100%; display:inline-block'", {400, 100}},
                                                   {"WIDTH=50% alt='a > b'", {200, 50}},
                                                   {"height=\"20\" style='max-width:1px'", {160, 40}}};
    for (const auto& [attributes, size] : cases) {
        load(QString("<div><img src=\"%1\" %2></div>").arg(server.url("/banner?a&amp;b"), attributes));
        const QImage picture = view->drawViewportToImage();
        EXPECT_EQ(picture.size(), QSize(400, 200));
        EXPECT_EQ(paintedArea(picture, WHITE).size(), size) << attributes;
    }
    // The entity in the address is decoded before the request is sent.
    EXPECT_EQ(server.requests().back().target, "/banner?a&b");
    // The hidden view was drawn into images above, but nothing of it may be on the screen.
    EXPECT_EQ(colorAt({25, 25}), 0x000000);
}

TEST_F(WebViewTest, AGifPlaysOnlyWhileTheViewIsShown) {
    server.on("GET", "/blink.gif", {.body = blinkingGif()});
    load("<img width=50 src='" + server.url("/blink.gif") + "'>");
    // Moves to the middle of the first colour, so the samples at 0.1, 0.3, 0.5 and 0.7 s stay well
    // away from the changes.
    step(0.1s);
    std::vector<Rgb> colors;
    for (int i = 0; i < 4; ++i) {
        colors.push_back(colorAt({40, 40}));
        step(0.2s);
    }
    EXPECT_THAT(colors, ElementsAre(0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF));

    view->setShown(false);
    // Hiding also stops the animation, which would otherwise keep the stage busy.
    EXPECT_TRUE(isAtRest());
}

TEST_F(WebViewTest, ItsOwnerMayCancelALinkWhichIsLoadedOtherwise) {
    server.on("GET", "/next", {.body = "<p>Next page"});
    QStringList asked;
    view->addEventListener(WebView::LOCATION_CHANGING, lifetime(), [&](const LocationChange& change) {
        asked << change.url();
        // The first request to follow the link is refused, the second one goes through.
        if (asked.size() == 1)
            change.cancel();
    });
    load("<a href='" + server.url("/next") + "'>A link to tap</a>");

    // Misses the link, so it must not ask at all. The next tap asks and is cancelled, and neither
    // may reach the server.
    tap({200, 100});
    tap({30, 27});
    device.settle();
    EXPECT_EQ(server.requestCount(), 0);
    tap({30, 27});
    device.settle();
    EXPECT_THAT(asked, ElementsAre(server.url("/next"), server.url("/next")));
    EXPECT_EQ(view->plainText(), "Next page");
}

TEST_F(WebViewTest, ALongPageScrollsWithoutFollowingLinksUnlessItsOverflowIsHidden) {
    const int& changes = count(*view, WebView::LOCATION_CHANGING);
    const QString page = QString("<p><a href='http://a.test'>A line that is a link</a></p>").repeated(30);
    load(page);
    const QImage top = screenshot();
    drag({30, 27}, {30, -29}, 0.2s, 0.2s);
    // The finger travels 56 points, which is 112 pixels at this scale; the position is in pixels.
    // The drag starts on a link, and that must not count as a tap on it.
    EXPECT_EQ(view->verticalScrollPosition(), 100);
    EXPECT_FALSE(imagesMatch(screenshot(), top));
    EXPECT_EQ(changes, 0);

    load("<style>body { margin: 0; overflow: hidden }</style>" + page);
    drag({200, 100}, {200, 30});
    EXPECT_EQ(view->verticalScrollPosition(), 0);
}

TEST_F(WebViewTest, ReadsNoLocalFileAndShowsNoScript) {
    const QString file = device.temporaryPath("secret.png");
    // The picture has to exist, or its absence would explain the empty page.
    ASSERT_TRUE(solidImage({50, 50}, RED).save(file));
    // A plain path, a file address, a stray quote within the tag, a page background and a script.
    // The page with the background has a blank as its content, so that nothing but the background
    // could paint.
    for (const QString markup : {"<img src='%1'>", "<img src='file://%1'>", "<img src='%1' alt=it's>",
                                 "<body background='%1'>&nbsp;", "<script>document.write('%1')</script>"}) {
        load(markup.arg(file));
        EXPECT_TRUE(paintedArea(view->drawViewportToImage(), WHITE).isEmpty()) << markup.toStdString();
    }
}

TEST_F(WebViewTest, BrokenHtmlShowsAsFarAsItGoes) {
    // Wrong and missing end tags, a picture that the server doesn't have, and a tag cut off at the
    // end. Loading must still complete, with the list items and the paragraph on lines of their
    // own.
    load("<h1>Terms</h2><ul><li>One<li><b>Two</ul></div><p>Three <img src=\"" + server.url("/missing") + "\"><a href=");
    EXPECT_THAT(view->plainText().toStdString(), testing::HasSubstr("Terms"));
    EXPECT_THAT(view->plainText().toStdString(), testing::HasSubstr("One\nTwo\nThree"));
}

} // namespace
} // namespace gearwick::test
