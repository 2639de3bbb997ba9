/*
 * Puts single controls on a stage and checks how they take touches and where they draw. The switch
 * and the share menu are judged by the events they send, the titles by the pixels of a screenshot,
 * and the drawer by the height that its frame gives up to the menu. Most effects are animated, so
 * the tests step time before they look at the result.
 */
#include "support/ViewDriver.h"
#include "view/ShareMenuButton.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/FormScreen.h"
#include "view/components/core/FramedMenuScreen.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/core/TextInputView.h"

namespace gearwick::test {
namespace {

using CommonControls = ViewFixture;

TEST_F(CommonControls, TheSwitchFlipsOnceOnArrival) {
    const auto toggle = stage().addNew<MultilingualToggleSwitch>(true);
    toggle->setSize(200, 30);
    std::vector<bool> changes;
    toggle->addEventListener(Control::CHANGE, lifetime(), [&] { changes.push_back(toggle->leftIsSelected()); });

    tap(*toggle);
    // This tap comes while the knob is still moving, so it must not count as a second flip; the
    // value changes when the knob arrives.
    tap(*toggle);
    EXPECT_TRUE(toggle->leftIsSelected());
    step(0.5s);
    // Five points beyond the right and bottom edges of a switch of 200 by 30: the touch area is
    // larger than the control.
    tap({205, 35});
    step(0.5s);
    EXPECT_EQ(changes, (std::vector{false, true}));
}

TEST_F(CommonControls, TheShareMenuBlocksTheScreenUntilAChoice) {
    const auto below = ButtonFactory::circleButton("photoButton");
    const auto share = ButtonFactory::menuOfShareButton("shareButton");
    stage().addChild(below);
    stage().addChild(share);
    share->setPosition(300, 10);
    QString taps;
    below->addEventListener(Button::TRIGGERED, lifetime(), [&] { taps += "below "; });
    share->addEventListener(ShareMenuButton::VK_CHOSEN, lifetime(), [&] { taps += "vk "; });

    share->openMenu();
    // The open menu must swallow this tap, so "below" is missing before "vk" in the result.
    tap(*below);
    tapNamed("vkButton");
    // One of these two taps may reach the button, so the edge of its touch area crosses the
    // diagonal between 34 and 36.
    tap({34, 34});
    tap({36, 36});
    EXPECT_EQ(taps, "vk below ");
    EXPECT_FALSE(share->open_b());
}

/// The left edge of what is painted in a band of the screen, in stage points.
double paintedLeft(const QImage& screen, QRectF band) {
    // Pixels per stage point, the same as the content scale that ViewFixture uses by default.
    constexpr double SCALE = 2;
    const QImage part = screen.copy(QRect((band.topLeft() * SCALE).toPoint(), (band.size() * SCALE).toSize()));
    // The first pixel of the band serves as the background, so a band has to begin left of the
    // paint. Paint that starts 40 pixels into a band at x = 40 gives 40 + 40 / 2 = 60.
    return band.x() + paintedArea(part, pixelAt(part, 0, 0)).left() / SCALE;
}

struct TitledForm : FormScreen {
    void draw() override {
        FormScreen::draw();
        scrollContainer()->setSize(actualWidth(), actualHeight());
    }
};

TEST_F(CommonControls, TitlesStartFlushWithTheBoxOrLineBelowThem) {
    const Language english{.code = "en-US"};
    const auto form = std::make_shared<TitledForm>();
    form->setTitle("REGISTER");
    form->setSize(320, 100);
    stage().addChild(form);
    const auto field = stage().addNew<TextInputView>();
    field->setPosition(400, 100);
    field->setWidth(200);
    field->setTitle("USER NAME");
    field->updateWithLanguage(english);
    step();
    const QImage screen = screenshot();

    const double underline = paintedLeft(screen, {40, 34, 100, 3});
    EXPECT_EQ(underline, 60);
    // Half a point is one pixel here, which leaves room for the soft edge of a letter.
    EXPECT_NEAR(paintedLeft(screen, {40, 10, 100, 15}), underline, 0.5);
    const double box = paintedLeft(screen, {390, 115, 100, 26});
    EXPECT_EQ(box, 400);
    EXPECT_NEAR(paintedLeft(screen, {390, 100, 100, 10}), box, 0.5);
}

struct DrawerScreen : FramedMenuScreen {
    std::shared_ptr<Texture> handleTexture() const override { return assetManager().getTexture("customizationHandle"); }
    int menuHeight() const override { return 100; }
    void menuShown() override { reports += "shown "; }
    void menuHidden() override { reports += "hidden "; }

    // Asked for anew before each touch, because the handle moves with the frame.
    QPointF handle() const { return handleBarImage()->bounds().center(); }
    // How far the drawer is open: 0 when closed, and 100 when a screen of 375 has a frame of 275.
    double pulled() const { return actualHeight() - frameImage()->height(); }

    QString reports;
};

struct Drawer : ViewFixture {
    Drawer() {
        screen->setSize(667, 375);
        step();
    }
    // Lets the slide end first, since a height read during it would be somewhere in between.
    double pulledAtRest() {
        step(0.4s);
        return screen->pulled();
    }
    // Initialised before the constructor body that sizes it, and after the ViewFixture base, whose
    // stage it needs.
    std::shared_ptr<DrawerScreen> screen = stage().addNew<DrawerScreen>();
};

TEST_F(Drawer, ATapNearTheHandleToggles) {
    // 30 points above the handle is too far to count; 15 points is near enough.
    tap(screen->handle() - QPointF(0, 30));
    EXPECT_EQ(pulledAtRest(), 0);
    tap(screen->handle() - QPointF(0, 15));
    EXPECT_EQ(pulledAtRest(), 100);

    screen->menuAlwaysOpen = true;
    tap(screen->handle());
    EXPECT_EQ(pulledAtRest(), 100);
    screen->menuAlwaysOpen = false;
    tap(screen->handle());
    EXPECT_EQ(pulledAtRest(), 0);
    // One report for each real change: the tap that menuAlwaysOpen blocked adds none.
    EXPECT_EQ(screen->reports, "shown hidden ");
}

TEST_F(Drawer, FollowsADragAndSettlesByWhereItEnds) {
    press(screen->handle());
    moveTo({300, 20});
    // The finger goes far above the menu's height, but the drawer stops at 100.
    EXPECT_EQ(screen->pulled(), 100);
    moveTo({300, 324.5});
    // Ending at 324.5 closes the drawer and at 323 opens it. The turning point is near half of the
    // menu, 375 - 50 = 325.
    release({300, 324.5});
    EXPECT_EQ(pulledAtRest(), 0);

    drag(screen->handle(), {300, 323});
    EXPECT_EQ(pulledAtRest(), 100);

    press(screen->handle());
    moveTo(screen->handle() + QPointF(0, 20));
    // A cancelled touch settles like a released one: pulled down by 20 of 100, the drawer returns
    // to fully open.
    stage().cancelTouches();
    EXPECT_EQ(pulledAtRest(), 100);
}

} // namespace
} // namespace gearwick::test
