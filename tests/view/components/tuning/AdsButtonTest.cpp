/*
 * Puts an advertising banner on the fixture's screen and checks what it draws, what a tap opens
 * and what it leaves behind. A local server supplies a green picture, and the banner is registered
 * with FlurryAds before it joins the screen. A still picture is drawn without a web view, while an
 * animation or a page goes through one that must follow the banner's place and visibility.
 */
#include "view/components/tuning/AdsButton.h"

#include "PanelFixture.h"
#include "platform/controls/WebView.h"
#include "support/TestServer.h"

#include <QBuffer>

namespace gearwick::test {
namespace {

class AdBanner : public PanelFixture {
protected:
    static constexpr Rgb GREEN = 0x00FF00;

    AdBanner() {
        QImage picture(64, 10, QImage::Format_RGB32);
        picture.fill(QColor(GREEN));
        QBuffer file;
        picture.save(&file, "PNG");
        TestServer::Response response;
        response.body = file.data();
        server.on("GET", "/banner*", response);
    }

    // The banner spans 40 to 360 across and 10 to 60 down. Its 320 by 50 has the proportions of
    // the 64 by 10 picture, which can so fill it undistorted.
    std::shared_ptr<AdsButton> show(const QString& type, const QString& body, const QString& link = {}) {
        auto banner = std::make_shared<AdsButton>(QJsonObject{{"type", type}, {"body", body}, {"link", link}}, "d1");
        banner->setSize(320, 50);
        banner->setPosition(40, 10);
        FlurryAds::ourAdsButton = banner;
        screen->addChild(banner);
        advance(0.2s);
        return banner;
    }

    TestServer server;
};

TEST_F(AdBanner, APictureFillsTheBannerAndOpensItsLink) {
    // The picture's address goes in without its scheme and the link without its colon; both must
    // still work.
    const auto banner = show("image", server.url("/banner.png").sliced(QString("http:").size()), "http//shop.test/a");
    EXPECT_EQ(colorAt({44, 14}), GREEN);
    EXPECT_EQ(colorAt({356, 56}), GREEN);
    EXPECT_FALSE(shown<WebView>());
    tap(*banner);

    banner->setTouchable(false);
    banner->createHandler(*screen);
    banner->setY(100);
    tap(*banner);
    banner->setVisible(false);
    tap(*banner);
    EXPECT_EQ(browser->openedUrls, QStringList(2, "http://shop.test/a"));

    EXPECT_TRUE(FlurryAds::showTmpBlocker);
    banner->dispose();
    EXPECT_FALSE(FlurryAds::showTmpBlocker);
    EXPECT_TRUE(FlurryAds::ourAdsButton->expired());
    EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(AdBanner, AnAnimationIsLiveAndItsAddressesCannotInjectMarkup) {
    // Put into the page unescaped, this would close the attribute and the link, and its middle
    // word would show up as page text.
    const QString markup = R"("></a>injected<a href=")";
    const auto banner = show("image", server.url("/banner.GIF?" + markup), "http://shop.test/?" + markup);
    ASSERT_TRUE(shown<WebView>());
    EXPECT_FALSE(shown<WebView>()->plainText().contains("injected"));

    tap(*banner);
    ASSERT_EQ(browser->openedUrls.size(), 1);
    EXPECT_TRUE(browser->openedUrls.first().contains("injected"));
}

TEST_F(AdBanner, APageFollowsTheBannerOnAndOffTheScreen) {
    const auto banner = show("html", "Hello {deviceid}");
    ASSERT_TRUE(shown<WebView>());
    EXPECT_EQ(shown<WebView>()->plainText(), "Hello d1");
    // Twice the banner's own rectangle of 40, 10, 320 and 50.
    EXPECT_EQ(shown<WebView>()->viewport(), QRectF(80, 20, 640, 100));

    banner->setY(-50);
    EXPECT_FALSE(find<WebView>());
    banner->setY(10);
    EXPECT_TRUE(find<WebView>());
    FlurryAds::hide();
    // After hide, a move to a visible place must not bring the page back.
    banner->setY(10);
    EXPECT_FALSE(find<WebView>());

    banner->show();
    banner->removeFromParent();
    EXPECT_FALSE(find<WebView>());
}

TEST_F(AdBanner, AHandedOverSlotShowsAndOpensNothing) {
    // Set beforehand, so that the check below proves it was cleared.
    FlurryAds::showTmpBlocker = true;
    const auto banner = show("html", "flurry", "http://shop.test/");
    advance(6s);
    tap(*banner);
    EXPECT_EQ(*AdsButton::CURRENT_TYPE, AdsButton::Type::Flurry);
    EXPECT_FALSE(FlurryAds::showTmpBlocker);
    EXPECT_FALSE(find<WebView>());
    EXPECT_EQ(browser->openedUrls, QStringList());
}

} // namespace
} // namespace gearwick::test
