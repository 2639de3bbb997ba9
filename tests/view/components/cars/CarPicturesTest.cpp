/*
 * Checks the pictures that leave the car view and those put behind the car: snapshots, the chosen
 * background and the camera mode. The fixture's constructor builds and draws one car of five
 * slots, and two lists collect the finished captures and the camera photos. Captures run over
 * simulated time, so the tests advance the clock and then look at the lists. Expected snapshots
 * are composed from the same artwork at scale 1, whatever the content scale of the view.
 */
#include "model/cars/CarBackground.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "tests/view/components/cars/CarViewFixture.h"

namespace gearwick::test {
namespace {

constexpr QRgb PLAIN = 0xFFFFFF;
constexpr QRgb RED = 0xE03020;
constexpr QRgb SCENE = 0xFF20A040;

// Frame 46, which a capture also takes, is left out so that an empty picture is covered. Frame 5
// is missing too, and turning to it shows frame 4.
const std::vector<int> FRAMES{0, 2, 4, 12, 20, 24, 38};
const Art SHADOW{{-20, 100, 980, 31}, 1, FRAMES};
const Art BODY{{33, 41, 150, 80}, 2, FRAMES};
const Art WHEELS{{-61, 80, 180, 40}, 3, FRAMES};
const Art MASK{{50, 90, 30, 30}, 4, FRAMES};
const Art NEON{{40, 110, 90, 30}, 5, FRAMES};

class CarPictures : public CarViewFixture {
protected:
    explicit CarPictures(int contentScale = 2) : CarViewFixture(contentScale) {
        // Packing and suspension are set before the slots are added and drawn. The 7 lifts the
        // body and the mask, while shadow, neon and wheels stay at 0.
        packed = true;
        car->suspension = 7;
        addSlot("shadow", 0, SHADOW);
        addSlot("neon", 1, NEON);
        addSlot("body", 2, BODY, RED);
        addSlot("disks", 3, WHEELS);
        addSlot("masks", 4, MASK)->selectedPart->maskForSlots = {"disks"};
        draw();
        host->addEventListener(CarView::SPNAPSHOT_FROM_CAMERA_CREATED, lifetime(),
                               [this](const QImage& photo) { photos.push_back(photo); });
    }

    void chooseBackground() {
        cdn.on("GET", "/scene.png", {.body = encodePng(solidImage({64, 36}, SCENE))});
        car->selectedBackground = std::make_shared<CarBackground>();
        // Without its scheme the address begins with two slashes, and the view has to complete it.
        car->selectedBackground->thumbnailUrl = cdn.url("/scene.png").remove("http:");
        view->updateBackground();
        settle();
    }

    void startCapture() {
        view->getSnapShotForFrame({lifetime(), [this](const CarSnapshots& taken) { captures.push_back(taken); }});
    }

    static QImage snapshotOf(int frame, bool withNeon = true) {
        Composition picture({1004, 373}, {52, 0}, 1);
        // The picture called "without neon" lacks the shadow as well.
        if (withNeon)
            picture.draw(SHADOW.layer(PLAIN, 0, frame)).draw(NEON.layer(PLAIN, 0, frame));
        picture.draw(BODY.layer(RED, 7, frame))
            .drawMasked({WHEELS.layer(PLAIN, 0, frame)}, MASK.layer(PLAIN, 7, frame));
        // Copying past the edge of a QImage fills in transparent pixels, so the last 50 of the
        // 1004 columns end up empty. The shadow shows this cut: it runs from -20 + 52 = 32 to
        // column 1011.
        return picture.image().copy(0, 0, 954, 373).copy(0, 0, 1004, 373);
    }

    std::vector<CarSnapshots> captures;
    std::vector<QImage> photos;
};

class CarSnapshotsAtScale : public CarPictures, public testing::WithParamInterface<int> {
protected:
    CarSnapshotsAtScale() : CarPictures(GetParam()) {}
};

TEST_P(CarSnapshotsAtScale, ShowTheWholeCarAtFullResolutionWhileTheViewStandsStill) {
    chooseBackground();
    view->rotateToFrame(2);
    advance(2s);
    // Zooms the view by 120 / 80 = 1.5, which must not show in the snapshots.
    pinch({120, 120}, 80, 120);
    const QImage before = screenshot();

    startCapture();
    // A request made during a capture brings no second result, as the count of one below confirms.
    startCapture();
    advance(1s);
    EXPECT_TRUE(imagesMatch(screenshot(), before));
    advance(3s);
    EXPECT_TRUE(imagesMatch(screenshot(), before, 0));

    ASSERT_EQ(captures.size(), 1U);
    const CarSnapshots& taken = captures.front();
    ASSERT_EQ(taken.frames.size(), 7U);
    EXPECT_TRUE(imagesMatch(taken.frames[0], snapshotOf(0), 3));
    EXPECT_TRUE(imagesMatch(taken.frames[5], snapshotOf(38), 3));
    EXPECT_TRUE(imagesMatch(taken.frames[6], solidImage({1004, 373}, 0))) << "frame 46 has no pictures";
    EXPECT_TRUE(imagesMatch(taken.withoutNeon, snapshotOf(0, false), 3));
    // Frame 2 is where the view was turned to before the capture; the numbered frames are taken
    // regardless of that.
    EXPECT_TRUE(imagesMatch(taken.currentFrame, snapshotOf(2), 3));
    EXPECT_TRUE(imagesMatch(taken.background, solidImage({64, 36}, SCENE)));
}

INSTANTIATE_TEST_SUITE_P(Scales, CarSnapshotsAtScale, testing::Values(1, 2, 4));

TEST_F(CarPictures, ACaptureEndsWithoutABackgroundThatIsNotChosenOrNotToBeHad) {
    startCapture();
    advance(3s);
    chooseBackground();
    // Comes after the background was chosen, since showing it needs the network. Only the
    // capture's own request for it fails.
    setOffline(true);
    startCapture();
    advance(3s);

    ASSERT_EQ(captures.size(), 2U);
    // With no background chosen, the picture of the current frame is left out as well.
    EXPECT_TRUE(captures[0].currentFrame.isNull());
    EXPECT_TRUE(captures[0].background.isNull());
    EXPECT_FALSE(captures[1].currentFrame.isNull());
    EXPECT_TRUE(captures[1].background.isNull());
}

TEST_F(CarPictures, TheCarKeepsItsShadowAndNeonWhileThePictureWithoutThemIsTaken) {
    // The tuning may be stored at any moment of a capture, when the application goes to the background.
    const auto shadow = car->getPossiblePartSlot("shadow");
    const auto neon = car->getPossiblePartSlot("neon");
    const auto shadowPart = shadow->selectedPart;
    const auto neonPart = neon->selectedPart;
    startCapture();
    // Looks at the model every 0.1 s for up to 5 s, so that a part taken away for a moment during
    // the capture is noticed.
    for (int step = 0; step < 50 && captures.empty(); ++step) {
        advance(0.1s);
        ASSERT_EQ(shadow->selectedPart, shadowPart) << step;
        ASSERT_EQ(neon->selectedPart, neonPart) << step;
    }
    ASSERT_EQ(captures.size(), 1U);
    EXPECT_TRUE(imagesMatch(captures.front().withoutNeon, snapshotOf(0, false), 3));
    EXPECT_TRUE(shows(sheet()
                          .draw(SHADOW.layer(PLAIN, 0, 0))
                          .draw(NEON.layer(PLAIN, 0, 0))
                          .draw(BODY.layer(RED, 7, 0))
                          .drawMasked({WHEELS.layer(PLAIN, 0, 0)}, MASK.layer(PLAIN, 7, 0))));
}

TEST_F(CarPictures, DisposingTheViewEndsItsCapture) {
    startCapture();
    advance(1s);
    view->dispose();
    // Together with the second before disposal this gives 4 s, the time in which the capture at
    // full length is complete above.
    advance(3s);
    EXPECT_TRUE(captures.empty());
    EXPECT_TRUE(shows(sheet()));
}

TEST_F(CarPictures, ABackgroundCoversTheViewWhereverTheCarStands) {
    chooseBackground();
    for (const double carY : {120.0, 70.0, 20.0}) {
        view->setCarY(carY);
        const QImage screen = screenshot();
        // Two opposite corners are probed. At scale 2, pixel 479 belongs to the last column or row
        // of 240 points.
        EXPECT_TRUE(colorsMatch(pixelAt(screen, 479, 0), SCENE)) << carY;
        EXPECT_TRUE(colorsMatch(pixelAt(screen, 0, 479), SCENE)) << carY;
    }
    car->selectedBackground = nullptr;
    view->updateBackground();
    EXPECT_TRUE(colorsMatch(pixelAt(screenshot(), 0, 479), STAGE_COLOR));
}

TEST_F(CarPictures, TheCameraShowsTheCarJustAsTheViewWouldAndAcceptingSendsThePhoto) {
    // Leaves out the right side of the screen, where the camera's buttons would differ from the
    // plain view.
    const QRect besideButtons(0, 0, 340, 480);
    // The camera picture has the colour of the background chosen at the end, so the two screens
    // can differ only in the car.
    camera->view = solidImage({32, 18}, SCENE);
    const auto hidden = std::make_shared<Sprite>();
    view->startCamera({hidden});
    EXPECT_TRUE(host->isLocked && view->locked);

    pinch({100, 120}, 80, 100);
    view->rotateToFrame(5);
    step(0.05s);
    EXPECT_EQ(view->currentFrame(), 0) << "the frame changes every 0.3 s at most";
    advance(3s);
    EXPECT_EQ(view->currentFrame(), 4);
    const QImage overCamera = screenshot().copy(besideButtons);

    tapNamed("cameraAccept");
    ASSERT_EQ(photos.size(), 1U);
    // The photo is the bare camera picture, without the car drawn over it.
    EXPECT_TRUE(imagesMatch(photos.front(), camera->view));
    EXPECT_EQ(host->restored, std::vector<CarViewHost::Views>{{hidden}});
    EXPECT_FALSE(host->isLocked || view->locked || camera->running);

    chooseBackground();
    EXPECT_TRUE(imagesMatch(screenshot().copy(besideButtons), overCamera));
}

TEST_F(CarPictures, CancellingOrAcceptingWithoutACameraSendsNothing) {
    const QImage before = screenshot();
    view->startCamera();
    // The camera has no picture yet, so accepting closes the mode and sends no photo.
    tapNamed("cameraAccept");
    camera->view = solidImage({32, 18}, SCENE);
    view->startCamera();
    tapText("Cancel");

    EXPECT_TRUE(photos.empty());
    EXPECT_EQ(host->restored.size(), 2U);
    EXPECT_TRUE(imagesMatch(screenshot(), before, 0));
}

TEST_F(CarPictures, DisposingTheViewEndsCameraMode) {
    camera->view = solidImage({32, 18}, SCENE);
    view->startCamera();
    view->dispose();
    EXPECT_FALSE(host->isLocked || camera->running);
    // The native layer lies outside the drawn stage, so the camera's view has to be removed from
    // it separately.
    EXPECT_EQ(stage().nativeLayer().numChildren(), 0);
}

} // namespace
} // namespace gearwick::test
