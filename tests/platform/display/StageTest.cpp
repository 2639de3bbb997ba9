/*
 * Checks the stage as a whole: starting and stopping, when it asks for a frame, how much of a
 * frame it redraws, and how it copes with lost contexts and closed windows. The tests change a few
 * objects, let the stage draw and then read its counters and pixels. For partial redraws,
 * offscreenFrame() is what the stage has built up over several frames, and screenshot() is the
 * picture it must equal exactly. StageStart and StageLifetime run their own StageDriver, because
 * they need a stage that has not started or does not exist yet.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "support/ExposeCount.h"
#include "support/StageFixture.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

namespace gearwick::test {
namespace {

constexpr QRgb RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLACK = 0xFF000000;

using StageTest = StageFixture;

TEST(StageStart, ShowsTheNativeLayerInPixelsBeforeAndAboveAllElse) {
    StageDriver driver({101, 60});
    Scope scope;
    // Half of 101 is rounded down to 50 units. The root's 50 by 30 quad must nevertheless cover
    // the odd last column, as the checks for green show.
    stage().setContentScale(2);
    EXPECT_EQ(stage().localBounds(), QRectF(0, 0, 50, 30));
    const auto splash = stage().nativeLayer().addNew<Quad>(10, 20, RED);
    splash->setPosition(80, 30);

    stage().createRoot<Sprite>();
    // createRoot() merely records what to create. The root appears with start(), so a listener
    // added in between is still in time.
    stage().addEventListener(Stage::ROOT_CREATED, scope.lifetime(),
                             [] { stage().root()->addNew<Quad>(50, 30, GREEN); });
    EXPECT_FALSE(stage().root());
    driver.step();
    EXPECT_EQ(paintedArea(driver.screenshot(), BLACK), QRect(80, 30, 10, 20));

    stage().start();
    EXPECT_EQ(paintedArea(driver.screenshot(), GREEN), QRect(80, 30, 10, 20));
    // The capture leaves out the native layer: the red splash is missing from it.
    EXPECT_TRUE(imagesMatch(stage().capture(), solidImage({101, 60}, GREEN)));
    // Hit testing takes stage units even for the native layer. The point (42, 20) is about pixel
    // (84, 40), inside the splash.
    EXPECT_EQ(&stage().objectAt({42, 20}), splash.get());
}

TEST_F(StageTest, AsksForAFrameOnlyWhenSomethingVisibleChanged) {
    const auto shown = stage().addNew<Quad>(10, 10);
    const auto hidden = stage().addNew<Sprite>();
    hidden->setVisible(false);
    const auto inHidden = hidden->addNew<Quad>(10, 10);
    int wakes = 0;
    stage().setWakeHandler({lifetime(), [&] { ++wakes; }});

    // The rows run in order on the same objects and build on each other: "hide" needs "show"
    // before it, and "fade in" needs "fade out".
    const std::tuple<const char*, bool, std::function<void()>> changes[] = {
        {"same position", false, [&] { shown->setX(0); }},
        {"move while hidden", false, [&] { inHidden->setX(5); }},
        {"add while hidden", false,
         [&] {
             hidden->addNew<Image>(Texture::fromImage(solidImage({1, 1}, RED)));
         }},
        {"capture", false, [&] { std::ignore = stage().capture(); }},
        {"move", true, [&] { shown->setPosition(1, 1); }},
        {"resize", true, [&] { shown->setWidth(3); }},
        {"tint", true, [&] { shown->setColor(RED); }},
        {"darken", true, [&] { shown->setBrightnessAdjustment(-0.5); }},
        {"fade out", true, [&] { shown->setAlpha(0); }},
        {"fade in", true, [&] { shown->setAlpha(1); }},
        {"show", true, [&] { hidden->setVisible(true); }},
        {"reorder", true, [&] { stage().addChild(shown); }},
        {"hide", true, [&] { hidden->setVisible(false); }},
        {"remove", true, [&] { shown->removeFromParent(); }},
    };
    for (const auto& [name, redraws, change] : changes) {
        // Draws what the previous row left over, so that the flag and the count below belong to
        // this change alone. A visible change wakes the handler once, even if it sets two
        // coordinates.
        drawIfNeeded();
        ASSERT_EQ(stage().timeToNextFrame(), std::nullopt);
        wakes = 0;
        change();
        EXPECT_EQ(stage().needsRedraw(), redraws) << name;
        EXPECT_EQ(wakes, redraws ? 1 : 0) << name;
    }
}

TEST_F(StageTest, RedrawsOnlyTheAreasOfObjectsThatChangedInPlace) {
    stage().addNew<Quad>(480, 320, 0x405060);
    const auto group = stage().addNew<Sprite>();
    // Fractions in position and scale put the edges between pixels, where an area rounded too
    // tightly would leave a stale rim.
    group->setPosition(100.5, 40.25);
    group->setScale(1.7);
    group->setClipRect(QRectF(0, 0, 60, 30));
    const auto glow = group->addNew<Image>(Texture::fromImage(imageOf({{RED, GREEN}, {GREEN, 0x80000080}})));
    glow->setSize(50, 40);
    // Additive light shows whether the area is rebuilt from the bottom: adding the glow over the
    // old frame would make it brighter than the reference.
    glow->setBlendMode(BlendMode::ADD);
    const auto cover = stage().addNew<Quad>(40, 30, GREEN);
    cover->setPosition(120, 50);
    const auto badge = stage().nativeLayer().addNew<Quad>(12, 12, RED);
    badge->setPosition(300, 200);
    drawIfNeeded();

    // Counts pixels, not units, so it still holds after the content scale changes. The glow covers
    // about 86 by 52 of them, far below the quarter allowed.
    const qint64 screen = qint64{480} * 320;
    // The flag tells whether the change may be drawn in place. Moving an object or changing the
    // scale is expected to cost the whole screen.
    const std::tuple<const char*, bool, std::function<void()>> changes[] = {
        {"fade the glow", true, [&] { glow->setAlpha(0.3); }},
        {"brighten the group", true, [&] { group->setBrightnessAdjustment(0.4); }},
        {"hide what covers the glow", true, [&] { cover->setVisible(false); }},
        {"show it again", true, [&] { cover->setVisible(true); }},
        {"another blend mode", true, [&] { glow->setBlendMode(BlendMode::NORMAL); }},
        {"fade the native layer's badge", true, [&] { badge->setAlpha(0.5); }},
        {"fade two at once", true,
         [&] {
             glow->setAlpha(0.8);
             badge->setAlpha(0.2);
         }},
        {"fade and move", false,
         [&] {
             glow->setAlpha(0.6);
             cover->setX(130);
         }},
        {"a finer screen", false, [&] { stage().setContentScale(2); }},
        {"fade at the finer scale", true, [&] { glow->setAlpha(0.1); }},
    };
    for (const auto& [name, inPlace, change] : changes) {
        change();
        ASSERT_TRUE(drawIfNeeded()) << name;
        if (inPlace)
            EXPECT_LT(stage().redrawnPixels(), screen / 4) << name;
        else
            EXPECT_EQ(stage().redrawnPixels(), screen) << name;
        EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0)) << name;
    }
}

// While just the glow changes, the stage may keep a copy of what lies beneath it and reuse that.
// Each row first gets the reuse going, then changes something else in the same frame as the glow,
// which must drop the copy, and then pulses the glow alone again to show that no outdated copy
// comes back.
TEST_F(StageTest, KeepsWhatLiesBeneathAPulsingObjectOnlyWhileNothingThereChanges) {
    const auto floor = stage().addNew<Quad>(480, 320, 0x405060);
    const auto under = stage().addNew<Image>(Texture::fromImage(imageOf({{RED, 0x80008000}, {GREEN, BLACK}})));
    under->setSize(70, 50);
    under->setPosition(90.5, 30);
    const auto group = stage().addNew<Sprite>();
    group->setPosition(100.5, 40.25);
    group->setScale(1.7);
    const auto glow = group->addNew<Image>(Texture::fromImage(imageOf({{RED, GREEN}, {GREEN, 0x80000080}})));
    glow->setSize(50, 40);
    glow->setBlendMode(BlendMode::ADD);
    const auto cover = stage().addNew<Quad>(40, 30, 0x80800080);
    cover->setPosition(120, 50);
    drawIfNeeded();

    double alpha = 0.1;
    const auto pulse = [&] {
        glow->setAlpha(alpha += 0.1);
        // A failure here leaves just this lambda, and the test goes on.
        ASSERT_TRUE(drawIfNeeded());
    };
    // Each change is followed by the glow alone, as before it.
    const std::tuple<const char*, std::function<void()>> changes[] = {
        {"beneath fades with the glow", [&] { under->setAlpha(0.4); }},
        {"beneath brightens with the glow", [&] { floor->setBrightnessAdjustment(0.3); }},
        {"beneath is tinted", [&] { floor->setColor(0x208020); }},
        {"beneath moves", [&] { under->setX(95); }},
        {"the glow's group brightens", [&] { group->setBrightnessAdjustment(-0.2); }},
        {"what covers the glow fades", [&] { cover->setAlpha(0.5); }},
        {"beneath hides", [&] { under->setVisible(false); }},
    };
    for (const auto& [name, change] : changes) {
        // Several frames in which nothing but the glow changes, so that reuse has set in by the
        // third.
        pulse();
        pulse();
        pulse();
        EXPECT_GT(stage().reusedPixels(), 0) << name << ": the glow alone reuses what lies beneath it";
        EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0)) << name;
        change();
        pulse();
        EXPECT_EQ(stage().reusedPixels(), 0) << name;
        EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0)) << name;
        for (int again = 0; again < 2; ++again) {
            pulse();
            EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0)) << name << ", then the glow alone";
        }
        // A row takes six pulses, from 0.2 to 0.7. Starting over keeps alpha below 1 and still
        // makes the next pulse a real change, from 0.7 to 0.2.
        alpha = 0.1;
    }
}

TEST_F(StageTest, StandsStillWhileStopped) {
    const auto quad = stage().addNew<Quad>(10, 10);
    tween(lifetime(), *quad, 1s).x(100);
    step(0.5s);
    stage().stop();
    // These two seconds must not count for the tween. It stands at 50 and after the restart goes
    // on from there, reaching 75 a quarter of a second later instead of jumping to its end.
    step(2s);
    EXPECT_NEAR(quad->x(), 50, 1e-6);
    EXPECT_FALSE(stage().needsRedraw());
    EXPECT_EQ(stage().timeToNextFrame(), std::nullopt);

    stage().start();
    step(0.25s);
    EXPECT_NEAR(quad->x(), 75, 1e-6);
}

TEST_F(StageTest, ValidatesBeforeDrawingAndHitTesting) {
    const auto quad = stage().addNew<Quad>(10, 10, RED);
    // Each validation moves the quad by 100, so its position tells how many have run: one before
    // the pixel is read, one before the hit test, and none in the last step, which nobody
    // requested.
    stage().addEventListener(Stage::VALIDATE, lifetime(), [&] { quad->setX(quad->x() + 100); });
    stage().requestValidation();
    EXPECT_EQ(colorAt({105, 5}), 0xFF0000U);
    stage().requestValidation();
    EXPECT_EQ(&stage().objectAt({205, 5}), quad.get());
    step();
    EXPECT_EQ(quad->x(), 200);
}

TEST_F(StageTest, ComesBackFromALostContext) {
    const QImage picture = solidImage({1, 1}, GREEN);
    const auto show = [](std::shared_ptr<Texture> texture, int x) {
        stage().addNew<Image>(std::move(texture))->setX(x);
    };
    // Made without a reload callback, this texture has to bring its picture back by itself.
    show(Texture::fromImage(picture), 0);
    int reloads = 0;
    const Callback<void()> countReload{lifetime(), [&] { ++reloads; }};
    const auto reloading = Texture::fromImage(picture, 1, countReload);
    show(reloading, 1);
    auto droppedMeanwhile = Texture::fromImage(picture, 1, countReload);

    stage().loseContext();
    // Dropped while the context is gone, it must neither fail nor be asked to reload later.
    droppedMeanwhile.reset();
    // Created during the loss, this one has its picture uploaded on return and needs no reload
    // yet.
    show(Texture::fromImage(picture, 1, countReload), 2);
    EXPECT_FALSE(drawIfNeeded());
    stage().restoreContext();
    // Just the second texture is asked. It stays empty until setImage() is called, hence the black
    // pixel between the green ones.
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(drawIfNeeded());
    EXPECT_TRUE(imagesMatch(screenshot().copy(0, 0, 3, 1), imageOf({{GREEN, BLACK, GREEN}})));

    reloading->setImage(picture);
    EXPECT_TRUE(drawIfNeeded());
    EXPECT_EQ(colorAt({1, 0}), 0x00FF00U);
    stage().loseContext();
    stage().restoreContext();
    // The second loss asks both living textures that have a callback: 1 + 2 = 3.
    EXPECT_EQ(reloads, 3);
}

TEST(StageLifetime, TexturesAndObjectsMayComeBeforeAndOutliveAStage) {
    const auto image = std::make_shared<Image>(Texture::fromImage(solidImage({1, 1}, RED)));
    const auto holder = std::make_shared<Sprite>();
    holder->addChild(image);
    // The same objects are drawn under two stages in turn, so what they hold for the first must
    // not be relied on in the second.
    for (int run = 0; run < 2; ++run) {
        StageDriver driver({8, 8});
        EXPECT_EQ(pixelAt(stage().drawToImage(*holder, {1, 1}), 0, 0), RED);
    }
    EXPECT_THROW(stage(), std::logic_error);
}

TEST_F(StageTest, PresentsTheSamePictureInAWindowAndSurvivesItsClosing) {
    const auto clipped = stage().addNew<Sprite>();
    clipped->setClipRect(QRectF(0, 0, 30, 12));
    // Red lies above green and the clip ends just below their border, so a frame shown upside down
    // would not match.
    clipped->addNew<Image>(Texture::fromImage(imageOf({{RED}, {GREEN}})))->setSize(40, 20);

    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    // Must be set before the window is shown, since the format is fixed when the native window is
    // created.
    window.setFormat(Stage::surfaceFormat());
    window.resize(stage().screenSize());
    window.show();
    ASSERT_TRUE(stepUntil([&] { return window.isExposed(); }));
    QImage expected;
    const auto shown = [&] { return window.screen()->grabWindow(window.winId()).toImage(); };
    ExposeCount exposes(window);
    // The second time only a part has changed, which is drawn over the frame before. Tests that run side by side
    // share one display, where another's window may lie on top for a moment: then an expose follows, and only a
    // whole frame mends the window.
    for (const double alpha : {1.0, 0.5}) {
        clipped->setAlpha(alpha);
        expected = screenshot();
        const int exposed = exposes.count;
        bool tried = false;
        bool partialFrameShown = false;
        EXPECT_TRUE(stepUntil([&] {
            window.raise();
            // The first try must do without a whole frame. Later ones ask for it, to mend what
            // another window may have covered.
            const bool isFirstTry = !std::exchange(tried, true);
            if (!isFirstTry)
                stage().invalidateWindow();
            stage().present(window);
            const bool matches = imagesMatch(shown(), expected);
            if (isFirstTry && alpha < 1) {
                EXPECT_LT(stage().redrawnPixels(), qint64{expected.width()} * expected.height() / 4);
                partialFrameShown = matches;
            }
            return matches;
        })) << imagesMatch(shown(), expected).message();
        if (alpha < 1) {
            // A wrong first picture is excused only if the window was exposed again in the
            // meantime.
            EXPECT_TRUE(partialFrameShown || exposes.count > exposed) << "the partial frame showed another picture";
        }
    }

    // Destroys the native window while the QWindow object lives on. Presenting to it must do no
    // harm, and the stage must still be able to draw.
    window.destroy();
    stage().present(window);
    EXPECT_TRUE(imagesMatch(screenshot(), expected));
}

TEST_F(StageTest, DrawsAWholeFrameForAWindowThatDidNotShowTheLastOne) {
    stage().addNew<Quad>(20, 10, GREEN)->setPosition(40, 30);
    const auto fading = stage().addNew<Quad>(10, 10, RED);
    const auto windowOfItsOwn = [] {
        auto window = std::make_unique<QWindow>();
        window->setSurfaceType(QSurface::OpenGLSurface);
        window->setFormat(Stage::surfaceFormat());
        window->resize(stage().screenSize());
        // Away from the corner where other tests' windows come up.
        window->setPosition(1280, 800);
        window->show();
        return window;
    };
    const auto first = windowOfItsOwn();
    ASSERT_TRUE(stepUntil([&] { return first->isExposed(); }));

    // Only the fading square changes, but the other window never showed the frame before. Another test's window may
    // lie on top for a moment on a shared display, so each try has a window of its own.
    testing::AssertionResult match = testing::AssertionFailure();
    // A window that is not exposed in time uses up an attempt too. The match starts as a failure,
    // so the test cannot pass without a comparison.
    for (int attempt = 0; attempt < 5 && !match; ++attempt) {
        const auto other = windowOfItsOwn();
        if (!stepUntil([&] { return other->isExposed(); }))
            continue;
        // The first window takes the frame before, leaving the fading square as the sole change.
        // Its alpha differs in each attempt, from 0.9 down to 0.5, so there is always something to
        // redraw. A partial frame would lack the green quad in the new window.
        stage().present(*first);
        fading->setAlpha(0.9 - 0.1 * attempt);
        stage().present(*other);
        match = imagesMatch(other->screen()->grabWindow(other->winId()).toImage(), screenshot());
    }
    EXPECT_TRUE(match) << match.message();
}

} // namespace
} // namespace gearwick::test
