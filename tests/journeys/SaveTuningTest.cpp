/*
 * Saves a tuning from the car editor and checks both what reaches the service and what the user
 * sees. The fixture opens a car in its constructor, and save() then leads through the button, the
 * sign-in where it is needed and the name. After that the application uploads its pictures and
 * reports the outcome by a notification, which the tests count to know when to look. Each uploaded
 * picture carries a trailer behind its encoded bytes, so the helpers cut it off before they
 * measure the image and check it separately.
 */
#include "journeys/GarageJourney.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/tunings/Tuning.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

#include <QtEndian>

namespace gearwick::test {

using testing::UnorderedElementsAreArray;

namespace {

constexpr auto BLOB_UPLOAD = "PUT .*/blobs/";
// The sum of the fields that expectTrailer() reads: 15 and 10 bytes for the two texts, then three
// numbers of 4 bytes each.
constexpr int TRAILER_SIZE = 37;
constexpr QSize SNAPSHOT{1004, 373};
/// The watermark's place, from the picture's bottom right corner.
constexpr QPoint WATERMARK_INSET{27, 12};

/// One picture as the blob storage received it.
struct Blob {
    QString name;
    QByteArray bytes;

    // Leaves out the trailer, so the blob has to hold at least TRAILER_SIZE bytes.
    [[nodiscard]] QByteArray encoded() const { return bytes.left(bytes.size() - TRAILER_SIZE); }
    [[nodiscard]] QImage picture() const { return QImage::fromData(encoded()); }
    [[nodiscard]] bool isPng() const { return bytes.startsWith("\x89PNG"); }
    [[nodiscard]] bool isJpeg() const { return bytes.startsWith("\xff\xd8"); }
};

// Lists the uploads in the order of their requests and names each by the last part of its path:
// one that ends in "/blobs/custom.png" becomes "custom.png".
std::vector<Blob> uploadedBlobs(const StandIn& service) {
    std::vector<Blob> blobs;
    for (const auto& request : service.requests(BLOB_UPLOAD))
        blobs.push_back({request.path.section('/', -1), request.body});
    return blobs;
}

qint32 bigEndianAt(const QByteArray& bytes, qsizetype offset) {
    return qFromBigEndian<qint32>(bytes.constData() + offset);
}

/// What follows the encoded picture: two texts, its size and the length of all before the last field.
void expectTrailer(const Blob& blob, QSize size) {
    const QByteArray trailer = blob.bytes.right(TRAILER_SIZE);
    // Each text follows its length in two bytes, here 13 for "a new picture". The size is passed
    // along because the leading zero byte would otherwise end the string. The literal is split
    // because the "a" is a hexadecimal digit too and would be read as part of the escape before
    // it.
    EXPECT_EQ(trailer.left(15), QByteArray("\0\x0d"
                                           "a new picture",
                                           15))
        << blob.name.toStdString();
    EXPECT_EQ(trailer.mid(15, 10), QByteArray("\0\x08"
                                              "gearwick",
                                              10))
        << blob.name.toStdString();
    EXPECT_EQ(bigEndianAt(trailer, 25), size.width()) << blob.name.toStdString();
    EXPECT_EQ(bigEndianAt(trailer, 29), size.height()) << blob.name.toStdString();
    // The last field counts the encoded picture and the 33 trailer bytes before the field itself.
    // For 1000 encoded bytes the blob has 1037 and the field says 1033.
    EXPECT_EQ(bigEndianAt(trailer, 33), blob.encoded().size() + 33) << blob.name.toStdString();
}

/// The watermark darkens or covers the corner, which the car never reaches.
bool hasWatermark(const QImage& picture) {
    const QImage mark = LoginScreen::WATERMARK_FOR_SNAPSHOTS();
    const QRect corner(picture.width() - WATERMARK_INSET.x() - mark.width(),
                       picture.height() - WATERMARK_INSET.y() - mark.height(), mark.width(), mark.height());
    // The pixel two to the left and two above the mark's place serves as the reference, so the
    // check works on a transparent picture as well as on a coloured background.
    const QColor plain = picture.pixelColor(corner.topLeft() - QPoint(2, 2));
    // The right and bottom of a QRect are its last column and row, so both loops include them.
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            const QColor seen = picture.pixelColor(x, y);
            // One pixel that differs by more than 40 in alpha or lightness is enough. Smaller
            // differences, such as those of JPEG compression, do not count.
            if (std::abs(seen.alpha() - plain.alpha()) > 40 || std::abs(seen.lightness() - plain.lightness()) > 40)
                return true;
        }
    }
    return false;
}

/// The smallest rectangle that holds all that is not transparent, watermark aside.
QRect carBounds(const QImage& picture) {
    const QImage mark = LoginScreen::WATERMARK_FOR_SNAPSHOTS();
    const int markLeft = picture.width() - WATERMARK_INSET.x() - mark.width();
    // Starts as a null rectangle, which takes on the first pixel united with it. A picture with
    // nothing in it leaves it null, and the caller's check for containment then fails.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        // Stops at the left edge of the watermark over the whole height, since the mark's own
        // pixels would stretch the bounds.
        for (int x = 0; x < markLeft; ++x) {
            if (qAlpha(picture.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class SaveTuning : public GarageJourney {
protected:
    SaveTuning() {
        start(Edition::Full);
        openCar(*this);
    }

    void chooseBackground(const QString& id) {
        tapNamed("settingsButton");
        waitFor<TuningSettingsPopUp>();
        tapNamed("background " + id);
        // The pop-up has to be gone and the screen at rest before the next tap, which might
        // otherwise hit a control on the move.
        waitUntil([&] { return !shown<TuningSettingsPopUp>(); }, "the settings to close");
        rest(*this);
    }

    /// Taps the save button, signs in when asked to, and names the tuning.
    void save(const QString& name) {
        tapNamed("saveTunning");
        // Gives the login screen time to appear. Asked too early, the check below would miss it
        // and the wait for the name would run in vain.
        advance(1s);
        // A second save in the same test finds the user signed in and goes straight to the name.
        if (shown<LoginScreen>())
            signIn(*this);
        waitFor<TunningNameInputPopUp>();
        nameTuning(name);
    }

    // Holds when the tuning screen is up, both buttons can be used, the editor is unlocked and the
    // bare body shows the factory red again.
    [[nodiscard]] bool isEditable() {
        return shown<TuningScreen>() && isAvailable("saveTunning") && isAvailable("settingsButton") &&
               !editor(*this).locked && carColor(*this, tiny::BARE_BODY) == Rgb(tiny::FACTORY_RED);
    }
};

} // namespace

TEST_F(SaveTuning, SignsInNamesAndUploadsEveryPictureWhole) {
    chooseBackground("red");
    const auto saved = counter(Notifications::TUNING_SAVED);
    save("Red on red");
    waitUntil([&] { return *saved == 1; }, "the save");
    waitForAlert(text("mob_alertsAndOverlays", "saved"));
    EXPECT_EQ(signedInName(), StandIn::USERNAME);

    const QJsonArray tunings = service.tunings();
    ASSERT_EQ(tunings.size(), 1);
    EXPECT_EQ(tunings[0]["name"], "Red on red");
    EXPECT_EQ(tunings[0]["car"], tiny::COUPE);
    EXPECT_EQ(tunings[0]["background"], "red");
    EXPECT_EQ(tunings[0]["snapshots"].toArray().size(), 7);
    EXPECT_EQ(editor(*this).tunning->id, tunings[0]["_id"].toString());

    QStringList expectedNames{"pure.png", "custom.png", "full-hd.jpg"};
    // Seven snapshots with a thumbnail each make 14 names, 17 with the three above.
    for (int i = 0; i < 7; ++i)
        expectedNames << QString("snapshot%1.png").arg(i) << QString("thumbnail%1.png").arg(i);
    const auto blobs = uploadedBlobs(service);
    QStringList names;
    for (const auto& blob : blobs)
        names << blob.name;
    EXPECT_THAT(names, UnorderedElementsAreArray(expectedNames));

    // Keeps the snapshot's proportions at a height of 190. Multiplying first matters in whole
    // numbers: 1004 * 190 / 373 gives 511, while 190 / 373 alone would be 0.
    const QSize thumbnail(SNAPSHOT.width() * 190 / SNAPSHOT.height(), 190);
    for (const auto& blob : blobs) {
        SCOPED_TRACE(blob.name.toStdString());
        const QImage picture = blob.picture();
        const bool fullHd = blob.name == "full-hd.jpg";
        const bool small = blob.name.startsWith("thumbnail");
        const QSize size = fullHd ? QSize(1920, 1080) : small ? thumbnail : SNAPSHOT;
        EXPECT_EQ(picture.size(), size);
        EXPECT_TRUE(fullHd ? blob.isJpeg() : blob.isPng());
        expectTrailer(blob, size);
        // As the garage's tiles read it back.
        EXPECT_EQ(decodePicture(blob.bytes).size(), size);
        if (!small) {
            EXPECT_EQ(hasWatermark(picture), blob.name != "pure.png");
        }

        if (fullHd) {
            // The car stands on the red background, and the background fills the picture.
            const QColor corner = picture.pixelColor(5, 5);
            EXPECT_TRUE(corner.red() > 240 && corner.green() < 16 && corner.blue() < 16) << "background";
            // A JPEG has no transparency, so every pixel would count as part of the car in the
            // checks below.
            continue;
        }
        // The car lies whole inside the picture, with room on every side.
        const QRect bounds = carBounds(picture);
        // One pixel is taken off each side, so a car that touches the border, and may be cut off
        // there, fails.
        const QRect inside = picture.rect().adjusted(1, 1, -1, -1);
        EXPECT_TRUE(inside.contains(bounds))
            << bounds.x() << ' ' << bounds.y() << ' ' << bounds.width() << ' ' << bounds.height();
        EXPECT_GT(bounds.width(), picture.width() / 3);
    }
}

TEST_F(SaveTuning, AnAbandonedSignInLeavesTheSaveWaitingForTheNextOne) {
    tapNamed("saveTunning");
    waitFor<LoginScreen>();
    waitForScreensToRest(*this);
    pressBack();
    waitUntil([&] { return !shown<LoginScreen>(); }, "the login screen to go");
    // Leaves time for a name pop-up that must not come.
    advance(1s);
    EXPECT_FALSE(shown<TunningNameInputPopUp>());

    // Another sign-in, such as the one the settings ask for, finds the save still waiting.
    facade().sendNotification(Notifications::USER_AUTHENTICATED, {.wasAlreadyAuthenticated = true});
    waitFor<TunningNameInputPopUp>();
}

TEST_F(SaveTuning, AFailedUploadLeavesTheCarToEditAndSaveAgain) {
    service.inject(BLOB_UPLOAD, Fault::drop());
    const auto notSaved = counter(Notifications::TUNING_NOT_SAVED);
    save("Lost");
    waitUntil([&] { return *notSaved == 1; }, "the failure");
    advance(2s);
    EXPECT_TRUE(service.tunings().isEmpty());
    EXPECT_FALSE(alertTexts().contains(text("mob_alertsAndOverlays", "uploading")));
    EXPECT_TRUE(isEditable());
    // With no tuning set on the editor, the next save creates one.
    EXPECT_EQ(editor(*this).tunning, nullptr);

    // The next try goes through, as a new tuning.
    service.heal();
    const auto saved = counter(Notifications::TUNING_SAVED);
    save("Found");
    waitUntil([&] { return *saved == 1; }, "the save");
    const QJsonArray tunings = service.tunings();
    ASSERT_EQ(tunings.size(), 1);
    EXPECT_EQ(tunings[0]["name"], "Found");
    advance(2s);
    EXPECT_TRUE(isEditable());
}

TEST_F(SaveTuning, TheBackKeyClosesTheNamePopUpAndStaysWithTheCar) {
    // The steps of save() are written out here, because the back key has to come between the
    // opening of the pop-up and the entry of a name.
    tapNamed("saveTunning");
    advance(1s);
    signIn(*this);
    waitFor<TunningNameInputPopUp>();
    advance(0.5s);
    pressBack();
    advance(1s);
    EXPECT_FALSE(find<TunningNameInputPopUp>());
    EXPECT_TRUE(isEditable()) << "the screen beneath did not leave";

    save("After all");
    waitUntil([&] { return service.tunings().size() == 1; }, "the save");
}

TEST_F(SaveTuning, HoldsAStillPictureOverTheControlsWhileThePicturesAreTaken) {
    const auto saveButton = named("saveTunning");
    ASSERT_TRUE(saveButton);
    // Taken before the save, while the button is at rest in its place.
    const QRectF place = saveButton->boundsIn(nullptr);
    const auto looks = [&] {
        // The bounds are in stage units and the screenshot in pixels. At a scale of 2, a button at
        // (100, 50) sized 40 by 40 is cut out at (200, 100), sized 80 by 80.
        const double scale = stage().contentScale();
        return screenshot().copy(QRectF(place.topLeft() * scale, place.size() * scale).toRect());
    };
    const auto saved = counter(Notifications::TUNING_SAVED);
    save("Still");
    waitUntil([&] { return alertTexts().contains(text("mob_alertsAndOverlays", "uploading")); }, "the capture");
    const QImage frozen = looks();

    // The controls have faded back in by now, beneath the still picture.
    advance(1.2s);
    // If the save were over by now, the still picture could be gone and the comparison would say
    // nothing about it.
    ASSERT_EQ(*saved, 0) << "the capture is still running";
    EXPECT_EQ(looks(), frozen);

    waitUntil([&] { return *saved == 1; }, "the save");
    advance(1s);
    EXPECT_NE(looks(), frozen) << "the save button shows again";
}

} // namespace gearwick::test
