/*
 * Drives the tuning settings pop-up as a user would, to choose, upload and delete car backgrounds
 * and to switch autoscroll. The fixture opens a car's editor; a test then opens the pop-up, taps
 * controls by name and waits for the outcome on the screen or at the service. Uploads are judged
 * by the picture in the recorded request, which covers the turning and scaling done before
 * sending. Signing in matters too: tests that upload while signed out meet the login form first.
 */
#include "journeys/GarageJourney.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/settings/SettingsProxy.h"
#include "platform/controls/PopUpManager.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/cars/CarView.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"

namespace gearwick::test {

namespace {

// The closing `$` leaves out requests to longer paths, so counts hold uploads only.
constexpr auto BACKGROUND_UPLOAD = "POST .*/backgrounds$";
constexpr QRgb LEFT_COLOR = 0x0000FF;
constexpr QRgb RIGHT_COLOR = 0xFF0000;

/// A JPEG that is `stored` in size with an EXIF orientation; upright, its left half is blue and its right half red.
QByteArray photo(QSize stored, int orientation) {
    // These two orientations are quarter turns, which swap width and height: a photo stored as
    // 1080 by 1920 with orientation 6 is 1920 by 1080 upright.
    const bool turned = orientation == 6 || orientation == 8;
    const QSize upright = turned ? stored.transposed() : stored;
    QImage picture(upright, QImage::Format_RGB32);
    picture.fill(QColor(LEFT_COLOR));
    for (int y = 0; y < upright.height(); ++y) {
        for (int x = upright.width() / 2; x < upright.width(); ++x)
            picture.setPixel(x, y, RIGHT_COLOR);
    }
    // What the camera would have stored, so that turning it by `orientation` brings it upright.
    if (orientation == 6)
        picture = picture.transformed(QTransform().rotate(-90));
    else if (orientation == 8)
        picture = picture.transformed(QTransform().rotate(90));
    // An APP1 segment with one IFD entry, Orientation (0x0112), as a SHORT.
    QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00");
    // The hex ends with the high byte of the big-endian value, and the orientation is its low
    // byte. Of the six zeros, two fill up the four-byte value field and four say that no further
    // IFD follows. That makes the 0x22 bytes the segment declares.
    exif += static_cast<char>(orientation) + QByteArray(6, '\0');
    // Offset 2 is right behind the two-byte marker that starts a JPEG, where the EXIF segment
    // belongs.
    return encodeJpeg(picture, 95).insert(2, exif);
}

// JPEG shifts colours a little, so each channel may be off by up to 23. The pure colours used here
// stay far apart even so.
bool isNear(const QColor& seen, QRgb expected) {
    const QColor wanted(expected);
    return std::abs(seen.red() - wanted.red()) < 24 && std::abs(seen.green() - wanted.green()) < 24 &&
           std::abs(seen.blue() - wanted.blue()) < 24;
}

class Backgrounds : public GarageJourney {
protected:
    Backgrounds() {
        start(Edition::Full);
        openCar(*this);
    }

    [[nodiscard]] TuningSettingsPopUp& settingsPopUp() const { return *shown<TuningSettingsPopUp>(); }

    void openSettings() {
        tapNamed("settingsButton");
        waitFor<TuningSettingsPopUp>();
        // The pop-up can be on screen before its backgrounds are, so the list has to be filled and
        // alerts gone before a test taps anything.
        waitUntil([&] { return alertTexts().isEmpty() && !settingsPopUp().carBackgrounds().empty(); },
                  "the backgrounds");
        advance(1s);
    }

    void waitForSettingsToClose() {
        waitUntil([&] { return !shown<TuningSettingsPopUp>(); }, "the settings to close");
        rest(*this);
    }

    /// Offers this file in the gallery and taps the upload button.
    void pick(const QByteArray& bytes) {
        // Returns right after the tap without waiting, because what follows differs: the login
        // form, an upload or a refusal.
        gallery->fileToPick = temporaryPath("picked.jpeg");
        ASSERT_TRUE(files().write(gallery->fileToPick, bytes));
        tapNamed("uploadBackgroundButton");
    }

    /// What the user sees in the top left corner of the car view, where no car is.
    [[nodiscard]] Rgb backdrop() { return colorAt(shown<CarView>()->localToGlobal({20, 60})); }

    [[nodiscard]] QImage uploadedPicture(int ordinal) const {
        return decodePicture(service.requests(BACKGROUND_UPLOAD).at(ordinal).body);
    }

    /// Null for a built-in background.
    [[nodiscard]] std::shared_ptr<DisplayObject> deleteButtonOf(const QString& id) const {
        // The delete buttons share one name, so the search is limited to the cell of this
        // background.
        const auto cell = std::dynamic_pointer_cast<Sprite>(named("background " + id));
        return find<DisplayObject>([](const DisplayObject& object) { return object.name() == "backgroundDelete"; },
                                   cell.get());
    }

    // Reads the stored settings and not the pop-up, whose switch may differ until it is closed.
    [[nodiscard]] static bool storedAutoscroll() {
        return facade().retrieveProxy<SettingsProxy>().currentSettings().autoscrollEnabled;
    }
};

} // namespace

TEST_F(Backgrounds, ChoosesOneAndGoesBackToNone) {
    openSettings();
    // With no background chosen, the default is already ticked and takes no tap.
    EXPECT_TRUE(named("defaultBackgroundCheck")->touchable() == false);
    tapNamed("background green");
    // Choosing closes the pop-up by itself; nothing here taps the close button.
    waitForSettingsToClose();
    ASSERT_TRUE(editor(*this).car()->selectedBackground);
    EXPECT_EQ(editor(*this).car()->selectedBackground->id, "green");
    EXPECT_TRUE(isNear(QColor(backdrop()), 0x00FF00));

    openSettings();
    tapNamed("defaultBackgroundCheck");
    waitForSettingsToClose();
    EXPECT_EQ(editor(*this).car()->selectedBackground, nullptr);
    EXPECT_FALSE(isNear(QColor(backdrop()), 0x00FF00));
}

TEST_F(Backgrounds, UploadsAGalleryPhotoUprightAfterSigningInAndRefusesBadOnes) {
    openSettings();
    // Upright this is 1920 by 1080, exactly the smallest size accepted. After the login the upload
    // goes on without a second tap.
    pick(photo({1080, 1920}, 6));
    // The pop-up waits out of the way of the login form, and then is modal again.
    signIn(*this);
    waitFor<TuningSettingsPopUp>();
    EXPECT_TRUE(PopUpManager::hasModalPopUp());
    waitUntil([&] { return service.count(BACKGROUND_UPLOAD) == 1; }, "the upload");
    const QImage uploaded = uploadedPicture(0);
    EXPECT_EQ(uploaded.size(), QSize(1920, 1080));
    // Points 100 pixels from the left and right edges. A photo turned the wrong way would have the
    // two colours swapped.
    EXPECT_TRUE(isNear(uploaded.pixelColor(100, 540), LEFT_COLOR));
    EXPECT_TRUE(isNear(uploaded.pixelColor(1820, 540), RIGHT_COLOR));
    waitForAlert(text("mob_saving", "uploaded"));
    // A copy of the prepared picture stays in the cache.
    const auto copy = files().read(temporaryPath("cache/bitmap2.png"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(decodePicture(*copy).size(), QSize(1920, 1080));

    // The new background is listed once the service has had time for its thumbnail.
    advance(9s);
    ASSERT_EQ(service.backgrounds().size(), 1);
    const QString id = service.backgrounds().at(0)["_id"].toString();
    EXPECT_TRUE(named("background " + id));
    // The user's own background is listed ahead of the built-in ones.
    EXPECT_TRUE(settingsPopUp().carBackgrounds().front()->isCustom);

    // The first two are one pixel short in width or height. The last begins with the two bytes of
    // a JPEG but holds no picture.
    const struct {
        QByteArray bytes;
        QString dialog;
    } refusals[] = {
        {photo({1919, 1080}, 1), text("mob_saving", "imageSizeValidation") + " 1920x1080."},
        {photo({1920, 1079}, 1), text("mob_saving", "imageSizeValidation") + " 1920x1080."},
        // Upright it is 1080 wide.
        {photo({1920, 1080}, 8), text("mob_saving", "imageSizeValidation") + " 1920x1080."},
        {"\xff\xd8 not a picture", "Could not load selected image."},
    };
    for (const auto& refusal : refusals) {
        pick(refusal.bytes);
        waitForAlert(refusal.dialog);
        closeBox(*this);
    }
    gallery->browsable = false;
    tapNamed("uploadBackgroundButton");
    waitForAlert("Browsing in camera roll is not supported.");
    closeBox(*this);
    // Still the one upload from the start, so no refused picture reached the service.
    EXPECT_EQ(service.count(BACKGROUND_UPLOAD), 1);
}

TEST_F(Backgrounds, UploadsACameraPhotoAndDeletesAnOwnBackground) {
    // Two own backgrounds, so that deleting the wrong one would show. The camera's upload makes
    // three, and the deletion leaves two.
    const QString kept = service.seedBackground(QImage(QSize(1920, 1080), QImage::Format_RGB32));
    const QString doomed = service.seedBackground(QImage(QSize(1920, 1080), QImage::Format_RGB32));
    signInThroughGate(*this);
    waitForEditor(*this);
    // The same 16 to 9 shape as the upload, which is three times as large: 640 * 3 = 1920 and 360
    // * 3 = 1080.
    QImage view(640, 360, QImage::Format_RGB32);
    view.fill(QColor(0x00FF00));
    camera->view = view;

    openSettings();
    tapNamed("cameraButton");
    waitUntil([&] { return named("cameraAccept") != nullptr; }, "the camera");
    advance(1s);
    tapNamed("cameraAccept");
    waitFor<TuningSettingsPopUp>();
    waitUntil([&] { return service.count(BACKGROUND_UPLOAD) == 1; }, "the upload");
    const QImage uploaded = uploadedPicture(0);
    EXPECT_EQ(uploaded.size(), QSize(1920, 1080));
    EXPECT_TRUE(isNear(uploaded.pixelColor(960, 540), 0x00FF00));
    advance(9s);
    EXPECT_EQ(service.backgrounds().size(), 3);

    // Each delete button deletes the background of its own cell, and only after a yes.
    tap(*deleteButtonOf(doomed));
    // Answering no must leave the button usable, as the same one is tapped again below.
    tapText(text("mob_alertsAndOverlays", "no"));
    advance(1s);
    tap(*deleteButtonOf(doomed));
    tapText(text("mob_alertsAndOverlays", "yes"));
    waitUntil([&] { return service.backgrounds().size() == 2; }, "the deletion");
    advance(2s);
    EXPECT_FALSE(named("background " + doomed));
    EXPECT_TRUE(named("background " + kept));
    EXPECT_TRUE(deleteButtonOf(kept));
    EXPECT_FALSE(deleteButtonOf("red"));
}

TEST_F(Backgrounds, KeepsTheAutoscrollSwitchOnlyWhenClosed) {
    ASSERT_FALSE(storedAutoscroll());
    openSettings();
    tapNamed("autoscrollCheck");
    // Choosing a background also closes the pop-up, but drops the changed switch. Only the close
    // button, tapped further down, stores it.
    tapNamed("background blue");
    waitForSettingsToClose();
    EXPECT_FALSE(storedAutoscroll());

    openSettings();
    EXPECT_FALSE(settingsPopUp().autoscrollEnabled());
    tapNamed("autoscrollCheck");
    tapNamed("closeButton");
    waitForSettingsToClose();
    EXPECT_TRUE(storedAutoscroll());

    openSettings();
    EXPECT_TRUE(settingsPopUp().autoscrollEnabled());
}

} // namespace gearwick::test

namespace gearwick::test {

TEST_F(Backgrounds, ACancelledSignInPicksNothingAndLeavesThePopUpAsItWas) {
    openSettings();
    // Nobody is signed in, so the tap leads to the login form before the gallery opens.
    pick(photo({1920, 1080}, 1));
    waitFor<LoginScreen>();
    waitForScreensToRest(*this);
    pressBack();
    waitUntil([&] { return !shown<LoginScreen>(); }, "the login screen to go");
    advance(1s);
    // The gallery was never opened, although a file was on offer.
    EXPECT_TRUE(gallery->browsedAt.empty());
    EXPECT_TRUE(isAvailable("uploadBackgroundButton"));
    tapNamed("closeButton");
    waitForSettingsToClose();
    EXPECT_EQ(service.count(BACKGROUND_UPLOAD), 0);
}

TEST_F(Backgrounds, ClosingDuringOrAfterAnUploadLeavesNothingBehind) {
    signInThroughGate(*this);
    waitForEditor(*this);
    openSettings();
    // Holds the upload at the service, so that the pop-up can be closed while the request is still
    // under way.
    service.inject(BACKGROUND_UPLOAD, Fault::stall());
    pick(photo({1920, 1080}, 1));
    ASSERT_TRUE(pumpUntil([&] { return service.stalledCount() > 0; }));
    tap(*named("closeButton"));
    advanceWithoutSettling(1s);
    // Now the held upload can finish with its pop-up gone. The ten seconds after it must bring
    // neither an alert nor the pop-up back.
    service.heal();
    advance(10s);
    EXPECT_TRUE(alertTexts().isEmpty());
    EXPECT_FALSE(shown<TuningSettingsPopUp>());

    openSettings();
    pick(photo({1920, 1080}, 1));
    waitForAlert(text("mob_saving", "uploaded"));
    tapNamed("closeButton");
    waitForSettingsToClose();
    // The upload test above finds the new background listed after nine seconds. Ten seconds run
    // past that moment with the pop-up closed.
    advance(10s);
    EXPECT_TRUE(alertTexts().isEmpty());
}

} // namespace gearwick::test
