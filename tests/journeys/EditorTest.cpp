/*
 * Drives the running app as a user would, by taps, drags and pinches, and judges the car editor
 * mostly by the colours of single pixels. The fixture turns a point of the car's canvas into a
 * colour, taps options by their text and reads the turntable's frame off the screen. Each test
 * starts the app itself, so that faults can be put in place before or after that, then acts, lets
 * the screen rest and reads again. A colour read before a change is the ground that later checks
 * compare with. Steps within a test build on each other: parts and colours go to the tab or vinyl
 * selected last.
 */
#include "model/Notifications.h"
#include "model/cars/Car.h"
#include "model/disks/DiskBrand.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "model/settings/SettingsProxy.h"
#include "platform/controls/Label.h"
#include "platform/controls/List.h"
#include "platform/controls/WebView.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/http/HttpSession.h"
#include "support/AppEditorSteps.h"
#include "view/WindowMediator.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/tuning/AdsButton.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/panels/TuningColorPicker.h"
#include "view/components/tuning/panels/TuningDiskSettingsView.h"
#include "view/components/tuning/panels/TuningProgressBar.h"
#include "view/components/tuning/panels/TuningSelectedStateView.h"
#include "view/components/tuning/panels/TuningSuspensionControl.h"
#include "view/components/tuning/panels/XelRadio.h"

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Colours here are plain 0xRRGGBB values without alpha, which is why pixels taken straight from an
// image are masked with 0xFFFFFF before they are compared.
constexpr Rgb RED = tiny::FACTORY_RED;
constexpr Rgb BLUE = tiny::FACTORY_BLUE;
/// The service's white, which the app keeps clear of the marker of an unpainted part.
constexpr Rgb WHITE = 0xFEFFFF;
/// The grey of a part that is not painted.
constexpr Rgb NO_COLOR = 0xEEEEEE;

// Works out how a picture looks under a tint: each channel is picture times tint over 255, rounded
// down. Under the tint 0xEEEEEE a channel of 200 becomes 200 * 238 / 255 = 186, and a pure red
// tint leaves only the picture's red channel. qRgb() sets alpha to 255, so the mask drops it to
// let the result equal a plain 0xRRGGBB value.
Rgb multiplied(Rgb picture, Rgb tint) {
    const QColor a(picture), b(tint);
    return qRgb(a.red() * b.red() / 255, a.green() * b.green() / 255, a.blue() * b.blue() / 255) & 0xFFFFFF;
}

/// A point of each rectangle that no part of the Coupe ever covers but this one.
constexpr QPoint BODY = tiny::BARE_BODY;
constexpr QPoint WINDOWS = tiny::WINDOWS.center();
constexpr QPoint BUMPER = tiny::BUMPER.center();
/// Below the factory bumper, within the sport bumper.
constexpr QPoint SPORT_BUMPER{450, 260};
constexpr QPoint SPOILER{590, 104};
constexpr QPoint STRIPE{340, 200};
constexpr QPoint FLAME{500, 210};
/// Where the stripe and the flame overlap.
constexpr QPoint STRIPE_AND_FLAME{420, 200};
// Only two pixels under SPORT_BUMPER, so the test that reads it keeps the factory bumper on.
// Otherwise the colour could come from the sport bumper as well as from the pack.
constexpr QPoint PACK{450, 262};
constexpr QPoint LAMP_BEAM{280, 160};
/// Within the factory bumper, the body and not the pack.
constexpr QPoint BUMPER_TOP{450, 232};
/// Right of the shaved body and within the full one.
constexpr QPoint SHAVED_OFF{590, 170};
constexpr QPoint SHAVED_MIRROR_OFF{640, 130};

// The helpers count on an app that the test has already started. Those that change the car end in
// rest(), so the next reading sees the finished change and not a frame of its animation.
class Editor : public AppFixture {
protected:
    // Takes a point of the car's canvas, whereas colorAt() takes a point of the screen. Checks on
    // zoom and height use colorAt(), because there the car has to move past a point that stays
    // where it is.
    Rgb at(QPoint canvasPoint) { return carColor(*this, canvasPoint); }

    // Needs a selected tab: selectedPartSlot() is null while the tabs are being remade, as after a
    // change of language.
    [[nodiscard]] QString selectedSlot() { return editor(*this).selectedPartSlot()->name(); }

    /// Taps the label with this text, in any case, within the shown `panel`.
    void tapTextIn(const std::shared_ptr<DisplayObject>& panel, const QString& text) {
        // A fatal assertion leaves only this helper, not the test that called it, and needs a
        // function that returns void. A panel that is not shown arrives here as null and ends the
        // step before any search.
        ASSERT_TRUE(panel);
        const auto label = find<Label>(
            [&](const Label& label) {
                // Labels outside the screen are passed over, since a tap could not reach them.
                // Trimming and ignoring case let "ON" match a label that reads " On ".
                return isOnScreen(label) && label.plainText().trimmed().compare(text, Qt::CaseInsensitive) == 0;
            },
            dynamic_cast<const Sprite*>(panel.get()));
        ASSERT_TRUE(label) << text.toStdString();
        tap(*label);
        rest(*this);
    }

    /// Taps a button that is named so, and lets its change show.
    void tapOption(const QString& name) {
        tapNamed(name);
        rest(*this);
    }

    // The search stays within the state panel, so an "ON" that belongs to another control, such as
    // the shaving switch, cannot be hit by mistake.
    void pickState(const QString& title) { tapTextIn(shown<TuningSelectedStateView>(), title); }

    void pickMaterial(const QString& name) {
        openMenu(*this);
        // The row is toggled, so it may only be touched while it is closed. A second call in a row
        // would otherwise shut the panel that holds the materials.
        if (!editor(*this).colorSelectionOpened())
            toggleColorRow(*this);
        tapTextIn(named("colorPanel"), AppDriver::text("materials", name));
    }

    /// The labels of the open colour panel's radios that show whole, in order, before any scrolling.
    [[nodiscard]] QStringList wholeMaterials() {
        // The colour row has to be open, as pickMaterial() leaves it, for the panel to be there.
        const auto panel = std::dynamic_pointer_cast<Sprite>(named("colorPanel"));
        // The visible area is what the panel and the stage have in common. A label counts only if
        // its whole rectangle lies within, so one that is cut by the panel's or the screen's edge
        // is left out.
        const QRectF seen = panel->boundsIn(nullptr) & QRectF(0, 0, stage().stageWidth(), stage().stageHeight());
        QStringList labels;
        for (const auto& radio : findAll<XelRadio>(isShown, panel.get())) {
            const auto label = find<Label>(isShown, radio.get());
            if (label && seen.contains(label->boundsIn(nullptr)))
                labels << label->plainText();
        }
        return labels;
    }

    /// The frame that the turntable shows, by the marker that moves with it.
    [[nodiscard]] std::optional<int> shownFrame() {
        // One screenshot serves all frames, so the markers are compared at the same moment. The
        // scale turns stage units into image pixels: with an image twice as wide as the stage, a
        // marker at (30, 40) is read at (60, 80).
        const QImage seen = screenshot();
        const double scale = seen.width() / stage().width();
        for (int frame = 0; frame < PartSlot::FRAMES; ++frame) {
            const QPointF marker = onScreen(*this, tiny::frameMarker(frame).center()) * scale;
            // The first frame whose marker spot is metal wins. If none is, the result is empty,
            // which equals no frame number, so a check against 0 fails as well.
            if ((pixelAt(seen, truncateToInt(marker.x()), truncateToInt(marker.y())) & 0xFFFFFF) == tiny::METAL)
                return frame;
        }
        return std::nullopt;
    }

    // The second afterwards lets the alert go. Later checks with ElementsAre expect exactly one
    // text and would fail if the old one were still up.
    void closeAlert() {
        tapText(AppDriver::text("mob_alertsAndOverlays", "close"));
        advance(1s);
    }

    // The app goes inactive and runs for another tenth of a second before it is killed, as on a
    // device where the user leaves it first. The test has to call start() again before it touches
    // anything.
    void goToBackgroundAndDie() {
        runtime().setActive(false);
        advance(0.1s);
        kill();
    }
};

TEST_F(Editor, TurnsZoomsAndSwapsPartsByTouch) {
    start();
    openCar(*this);
    EXPECT_EQ(at(BODY), RED);
    EXPECT_EQ(at(BUMPER), RED) << "a factory bumper follows the body";
    EXPECT_EQ(shownFrame(), 0);

    const QPointF middle = onScreen(*this, tiny::BODY.center());
    drag(middle, middle + QPointF(150, 0));
    rest(*this);
    // Optional() also fails on an empty result, so a marker that cannot be found does not pass for
    // a car that has turned.
    EXPECT_THAT(shownFrame(), testing::Optional(testing::Ne(0)));

    // Four units left of the body, kept as a point of the screen. When the pinch widens from 100
    // to 200 the body grows over it, and when the double tap undoes the zoom the first colour is
    // back.
    const QPointF besideTheBody = onScreen(*this, {tiny::BODY.left() - 4, BODY.y()});
    const Rgb beside = colorAt(besideTheBody);
    pinch(middle, 100, 200);
    rest(*this);
    EXPECT_EQ(colorAt(besideTheBody), RED) << "the body has grown";
    doubleTap(middle);
    rest(*this);
    EXPECT_EQ(colorAt(besideTheBody), beside);

    // The count is taken right before the tap, so a higher one afterwards means that the tap
    // itself was heard.
    const std::size_t clicks = sound->volumes.size();
    tapCar(*this, BUMPER);
    EXPECT_TRUE(editor(*this).menuVisible());
    EXPECT_EQ(selectedSlot(), "front_bumper");
    EXPECT_GT(sound->volumes.size(), clicks);

    tapPart(*this, "Sport");
    EXPECT_EQ(at(SPORT_BUMPER), RED);
    // A second tap on a fitted part takes it off where the slot may be empty. The bumper stays on,
    // while the same step on the wing below brings back the ground colour read before it was
    // fitted.
    tapPart(*this, "Sport");
    EXPECT_EQ(at(SPORT_BUMPER), RED) << "a bumper cannot be taken off";

    const Rgb ground = at(SPOILER);
    pickPart(*this, "spoiler_back", "Wing 2");
    EXPECT_EQ(at(SPOILER), RED);
    tapPart(*this, "Wing 2");
    EXPECT_EQ(at(SPOILER), ground);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(Editor, PaintsAPartTheBodyAndEverythingAndChangesMaterials) {
    start();
    openCar(*this);

    // The order matters. Once painted by itself the bumper no longer follows the body, so the blue
    // that comes next must leave it white, and only the "ALL" tab brings both to one colour again.
    pickTab(*this, "front_bumper");
    pickColor(*this, "white");
    EXPECT_EQ(at(BUMPER), WHITE);
    EXPECT_EQ(at(BODY), RED);

    pickTab(*this, "body");
    pickColor(*this, "blue");
    EXPECT_EQ(at(BODY), BLUE);
    EXPECT_EQ(at(BUMPER), WHITE);

    pickTab(*this, "ALL");
    pickColor(*this, "red");
    EXPECT_EQ(at(BODY), RED);
    EXPECT_EQ(at(BUMPER), RED);
    EXPECT_EQ(at(WINDOWS), WHITE) << "the windows keep their own colour";

    // The picker paints as the finger moves, for one slot and for all.
    for (const auto& [slot, spot] : {std::pair{"body", QPointF(20, 4)}, std::pair{"ALL", QPointF(-60, 30)}}) {
        SCOPED_TRACE(slot);
        pickTab(*this, slot);
        pickColor(*this, "customColor");
        const auto picker = shown<TuningColorPicker>();
        ASSERT_TRUE(picker);
        const auto palette = named("palette");
        ASSERT_TRUE(palette);
        const QRectF area = palette->boundsIn(nullptr);
        drag(area.center(), {area.center().x() + spot.x(), area.top() + spot.y()});
        rest(*this);
        const Rgb mixed = picker->selectedColor() & 0xFFFFFF;
        EXPECT_NE(mixed, RED);
        EXPECT_TRUE(colorsMatch(at(BODY), mixed, 2));
        // The bumper enters the loop in the red that "ALL" gave it. In the first round only the
        // body takes the mixed colour, so the two differ, which is why the mix must not be red. In
        // the second round they must match.
        EXPECT_EQ(at(BUMPER) == at(BODY), slot == QString("ALL"));
        // A tap near the corner of the overlay button, away from the picker, closes it. Left open,
        // it would be in the way of the next round's taps.
        tap(picker->overlayButton()->boundsIn(nullptr).topLeft() + QPointF(10, 10));
        rest(*this);
        EXPECT_FALSE(shown<TuningColorPicker>());
    }

    pickTab(*this, "body");
    pickColor(*this, "red");
    pickMaterial("mate");
    // Of the picked red only the red channel is left, at half strength: 0x80 is 128 of 255. The
    // green and blue channels stay at 0.
    EXPECT_EQ(at(BODY), 0x800000u);
    QStringList firstThree;
    // The expected names are put in capitals because the panel's labels are compared letter by
    // letter. If the third label were cut off, wholeMaterials() would leave it out and the lists
    // would differ.
    for (const auto& material : editor(*this).selectedPartSlot()->selectedPart->possibleMaterials()) {
        if (firstThree.size() < 3)
            firstThree << AppDriver::text("materials", material->name).toUpper();
    }
    EXPECT_EQ(wholeMaterials().mid(0, 3), firstThree) << "a material is cut off by the screen's edge";
    pickMaterial("metal");
    // Metal is tinted with the grey of an unpainted part instead of the red picked before. The
    // tolerance of 2 in each channel allows for rounding on the way to the screen.
    EXPECT_TRUE(colorsMatch(at(BODY), multiplied(tiny::METAL, NO_COLOR), 2)) << "metal is never painted";
    pickMaterial("glossy");
    EXPECT_EQ(at(BODY), RED) << "the colour comes back with a paintable material";

    pickPart(*this, "windows", "{factory} 40%");
    // A lower percentage means a darker window: 0x99 is 153 of 255, or 60 percent of full
    // brightness, and 0x33 is 51, or 20 percent. Even at 0% the glass is not black.
    EXPECT_TRUE(colorsMatch(at(WINDOWS), 0x999999, 2));
    pickPart(*this, "windows", "{factory} 0%");
    EXPECT_TRUE(colorsMatch(at(WINDOWS), 0x333333, 2)) << "the darkest tint";
    pickPart(*this, "windows", "{factory}");
    EXPECT_EQ(at(WINDOWS), WHITE);
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(Editor, LayersVinylsAndPutsAPackOnAndOff) {
    start();
    openCar(*this);

    // The vinyls go on as stripe, flame, dot, and that order is the stack. The dot gets no colour
    // of its own, so its white can only come from the last pick, which was for the flame.
    pickPart(*this, "aerography", "Stripe");
    pickColor(*this, "blue");
    tapPart(*this, "Flame");
    pickColor(*this, "white");
    tapPart(*this, "Dot");
    EXPECT_EQ(at(STRIPE), BLUE);
    EXPECT_EQ(at(FLAME), WHITE);
    EXPECT_EQ(at(STRIPE_AND_FLAME), WHITE) << "the vinyl added last lies on top";
    EXPECT_EQ(at(tiny::VINYL_DOT.center()), WHITE) << "a new vinyl takes the colour picked last";

    // The second tap takes the flame out of the middle of the stack. Where it overlapped the
    // stripe, the blue below comes through, and the next colour goes to the dot.
    tapPart(*this, "Flame");
    EXPECT_EQ(at(FLAME), RED) << "the body shows again";
    EXPECT_EQ(at(STRIPE_AND_FLAME), BLUE);
    pickColor(*this, "blue");
    EXPECT_EQ(at(tiny::VINYL_DOT.center()), BLUE) << "the newest vinyl left is the one that is painted";
    EXPECT_EQ(at(STRIPE), BLUE);

    // A vinyl tapped on the car is the one that is recoloured.
    tapCar(*this, tiny::VINYL_DOT.center());
    EXPECT_EQ(selectedSlot(), "aerography");
    pickColor(*this, "blue");
    EXPECT_EQ(at(tiny::VINYL_DOT.center()), BLUE);
    // The stripe is older than the dot, so without this tap the white would go to the dot. Reading
    // both afterwards shows that the tap alone chose which vinyl is painted.
    tapCar(*this, STRIPE);
    pickColor(*this, "white");
    EXPECT_EQ(at(STRIPE), WHITE);
    EXPECT_EQ(at(tiny::VINYL_DOT.center()), BLUE);

    // The white tells the bumper from the body. BUMPER_TOP lies over both, so it turns red when
    // the pack removes the bumper and white again when the bumper returns. With a red bumper the
    // two states would look alike.
    pickTab(*this, "front_bumper");
    pickColor(*this, "white");
    const Rgb ground = at(PACK);
    pickPart(*this, "packs", "Rally");
    EXPECT_EQ(at(PACK), RED);
    EXPECT_EQ(at(BUMPER_TOP), RED) << "the pack takes the bumper's place";
    EXPECT_FALSE(editor(*this).suspensionControl().touchable());
    tapPart(*this, "Rally");
    EXPECT_EQ(at(BUMPER_TOP), WHITE);
    EXPECT_EQ(at(PACK), ground);
    EXPECT_TRUE(editor(*this).suspensionControl().touchable());
    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(Editor, RemakesItsTabsInANewLanguageAndOpensTheSameTabAgain) {
    start();
    openCar(*this);
    auto& settingsProxy = facade().retrieveProxy<SettingsProxy>();
    Settings settings = settingsProxy.currentSettings();
    // With this setting on, opening a tab turns the car to that tab's view, which the checks on
    // the frame below depend on.
    settings.autoscrollEnabled = true;
    settingsProxy.update(settings);

    pickPart(*this, "spoiler_back", "Wing 2");
    // The reference is read again after the change of language, so the test also relies on the car
    // view outliving the tabs that are remade around it.
    const CarView& carView = *editor(*this).carView();
    const int bestView = carView.currentFrame();
    ASSERT_NE(bestView, 0) << "the car turned to the tab's view";
    const QPointF middle = onScreen(*this, tiny::BODY.center());
    // Turning the car away from the tab's view is what gives the last frame check its meaning.
    // Without it the frame would match even if the reopened tab had not turned the car at all.
    drag(middle, middle + QPointF(150, 0));
    rest(*this);
    ASSERT_NE(carView.currentFrame(), bestView);

    int slotSelections = 0;
    editor(*this).addEventListener(TuningScreen::PART_SLOT_SELECTED, lifetime(), [&] { ++slotSelections; });
    const auto part = editor(*this).selectedPart();
    facade().sendNotification(Notifications::LANGUAGE_CHANGED);
    // The notification is handled before sendNotification() returns, so the selection is already
    // empty here. The tab is opened again only in the time that passes below.
    EXPECT_EQ(editor(*this).selectedPartSlot(), nullptr) << "the tabs are made anew";
    rest(*this);
    advance(1s);
    EXPECT_EQ(selectedSlot(), "spoiler_back");
    EXPECT_EQ(editor(*this).selectedPart(), part);
    EXPECT_GT(slotSelections, 0);
    EXPECT_EQ(carView.currentFrame(), bestView) << "the tab's view is shown again";
    EXPECT_EQ(at(SPOILER), RED);
}

TEST_F(Editor, FitsAWheelByBrandAndSetsIt) {
    start();
    openCar(*this);
    pickTab(*this, "disks");
    // QRect::right() and bottom() are the last column and row inside the rectangle. This point
    // therefore lies within an 18-inch wheel but outside a 17-inch one, and is read while it is
    // still bare.
    const Rgb ground = at({tiny::wheel(18).right() - 1, tiny::wheel(18).bottom() - 1});
    tapWheelBrand(*this, "alpha");
    tapPart(*this, "Star");
    const QRect star17 = tiny::wheel(17);
    EXPECT_EQ(at({star17.right(), star17.bottom()}), tiny::METAL);
    // Three pixels beyond the corner of the 17-inch wheel there is ground. The same point turns to
    // metal once the plus button has made the wheel an inch larger.
    EXPECT_EQ(at({star17.right() + 3, star17.bottom() + 3}), ground);
    tapOption("btn_radius_plus");
    EXPECT_EQ(at({star17.right() + 3, star17.bottom() + 3}), tiny::METAL) << "an 18-inch wheel";

    tapPart(*this, "BACK");
    // A brand's wheels are offered with none of them picked, the one on the car neither.
    tapWheelBrand(*this, "alpha");
    EXPECT_EQ(editor(*this).selectedPart(), nullptr);
    tapPart(*this, "BACK");
    tapWheelBrand(*this, "beta");
    tapPart(*this, "Glow");
    const QPoint glowEdge{tiny::wheel(18).right(), tiny::wheel(18).center().y()};
    // Read with the wheel fitted but not yet lit, so that "OFF" is compared with the same wheel
    // and not with the bare car.
    const Rgb unlit = at(tiny::WHEEL_GLOW.center());
    pickState("ON");
    // The light is a picture tinted with the body's colour, here the factory red, whereas the
    // front lights in another test show tiny::LIT untinted.
    EXPECT_EQ(at(tiny::WHEEL_GLOW.center()), multiplied(tiny::LIT, RED));
    pickState("OFF");
    EXPECT_EQ(at(tiny::WHEEL_GLOW.center()), unlit);
    EXPECT_EQ(at(glowEdge), tiny::METAL) << "the wheel is bare metal again";

    tapPart(*this, "Track");
    const QPoint factoryPose{tiny::wheel(17).left() + 2, tiny::wheel(17).center().y()};
    EXPECT_EQ(at(factoryPose), tiny::METAL);

    tapNamed("btn_settings");
    ASSERT_TRUE(shown<TuningDiskSettingsView>());
    EXPECT_FALSE(named("photoButton")->touchable()) << "the chrome waits while the wheel is set";
    // The options add up instead of replacing each other: the wheel's place goes from "cm1" to
    // "cm1-of1" to "cm1-of1-trr". Each check reads the right edge of the rectangle for the whole
    // combination so far, so a dropped option would show.
    tapOption("cm1");
    const QRect cm1 = tiny::wheel(17, "cm1");
    EXPECT_EQ(at({cm1.right(), cm1.center().y()}), tiny::METAL);
    tapOption("of1");
    const QRect cm1of1 = tiny::wheel(17, "cm1-of1");
    EXPECT_EQ(at({cm1of1.right(), cm1of1.center().y()}), tiny::METAL);
    tapOption("trr");
    const QRect posed = tiny::wheel(17, "cm1-of1-trr");
    EXPECT_EQ(at({posed.right(), posed.center().y()}), tiny::METAL);

    const QPoint posedEdge{posed.right(), posed.center().y()};
    pickState("ON");
    EXPECT_EQ(at(posedEdge), multiplied(tiny::LIT, RED)) << "the posed wheel glows in the body's colour";
    pickState("OFF");
    EXPECT_NE(at(posedEdge), multiplied(tiny::LIT, RED)) << "the light is off";
    EXPECT_EQ(at(posedEdge), tiny::METAL) << "the posed wheel is bare metal again";

    EXPECT_THAT(alertTexts(), IsEmpty());
}

TEST_F(Editor, SwitchesLightsAndShavingAndRaisesTheCar) {
    start();
    openCar(*this);
    pickTab(*this, "front_lights");
    const Rgb ground = at(LAMP_BEAM);
    pickState(AppDriver::text("mob_features", "lights_on"));
    EXPECT_EQ(at(LAMP_BEAM), tiny::LIT);
    pickState(AppDriver::text("mob_features", "lights_off"));
    EXPECT_EQ(at(LAMP_BEAM), ground);

    // tapTextIn() takes a shared pointer, while the screen hands out a reference. Searching within
    // this switch keeps its "ON" and "OFF" apart from those of other controls.
    const auto shaving = sharedFrom(&editor(*this).shavingCheck());
    tapTextIn(shaving, "ON");
    EXPECT_NE(at(SHAVED_OFF), RED) << "the shaved body is narrower";
    EXPECT_NE(at(SHAVED_MIRROR_OFF), RED);
    tapTextIn(shaving, "OFF");
    EXPECT_EQ(at(SHAVED_OFF), RED);
    EXPECT_EQ(at(SHAVED_MIRROR_OFF), RED);

    closeMenu(*this);
    // Four units above the body, held as a point of the screen. It shows red only when the car
    // rises, and the sky again when the car is lowered.
    const QPointF above = onScreen(*this, {BODY.x(), tiny::BODY.top() - 4});
    const Rgb sky = colorAt(above);
    auto& screw = editor(*this).suspensionControl();
    const QPointF grip = centerOf(screw);
    // Up on the screen is a smaller y. A drag of 100 goes at least as far as the control can, so
    // it ends exactly at its maximum, and the car's suspension at the matching end of its range.
    drag(grip, grip - QPointF(0, 100));
    rest(*this);
    EXPECT_EQ(screw.height(), TuningSuspensionControl::MAX_HEIGHT);
    EXPECT_EQ(editor(*this).car()->suspension, tiny::MAX_SUSPENSION);
    EXPECT_EQ(colorAt(above), RED) << "the body has gone up";
    // The grip is looked up again because the control has just changed its height. The same 100
    // downwards now cover the whole range, from the maximum past the middle to the negative end.
    drag(centerOf(screw), centerOf(screw) + QPointF(0, 100));
    rest(*this);
    EXPECT_EQ(screw.height(), TuningSuspensionControl::MIN_HEIGHT);
    EXPECT_EQ(editor(*this).car()->suspension, -tiny::MAX_SUSPENSION);
    EXPECT_EQ(colorAt(above), sky);
}

TEST_F(Editor, AnAdBannerTakesTheTitlesPlaceAndMakesWayForTheMenuAndForPhotos) {
    start();
    openCar(*this);
    closeMenu(*this);
    TuningScreen& screen = editor(*this);
    screen.setAdsButton(std::make_shared<AdsButton>(QJsonObject{{"type", "html"}, {"body", "An ad"}}));
    rest(*this);
    ASSERT_TRUE(find<WebView>());
    EXPECT_EQ(find<WebView>()->plainText(), "An ad");
    EXPECT_FALSE(isShown(screen.titleLabel()));

    openMenu(*this);
    EXPECT_FALSE(find<WebView>()) << "the banner goes up as the menu comes up";
    closeMenu(*this);
    EXPECT_TRUE(find<WebView>());

    tapNamed("photoButton");
    // A short step stops in the middle of taking the photo, when the banner must already be gone.
    // The 1.5 seconds that follow let the photo finish and the banner return.
    step(0.2s);
    EXPECT_FALSE(find<WebView>()) << "the banner would be in the photo";
    advance(1.5s);
    EXPECT_EQ(gallery->pictures.size(), 1u);
    EXPECT_TRUE(find<WebView>());
    EXPECT_FALSE(isShown(screen.titleLabel()));
}

TEST_F(Editor, APhotoLeavesOutTheColourPickerThatIsStillOpenAfterPainting) {
    start();
    openCar(*this);
    // The first photo, taken before the picker opens, is the reference for the same spot without
    // it. The body changes colour between the two photos, so the middle of the palette has to lie
    // off the body for them to match.
    tapNamed("photoButton");
    advance(1.5s);
    pickTab(*this, "body");
    pickColor(*this, "customColor");
    const auto picker = shown<TuningColorPicker>();
    ASSERT_TRUE(picker);
    const QRectF area = named("palette")->boundsIn(nullptr);
    drag(area.center(), {area.center().x() + 20, area.top() + 4});
    rest(*this);
    ASSERT_TRUE(shown<TuningColorPicker>());

    tapNamed("photoButton");
    advance(1.5s);
    ASSERT_EQ(gallery->pictures.size(), 2u);
    const double scale = gallery->pictures.front().width() / stage().width();
    const QPointF place = area.center() * scale;
    const auto pixel = [&](const QImage& photo) { return pixelAt(photo, qRound(place.x()), qRound(place.y())); };
    EXPECT_EQ(pixel(gallery->pictures.back()), pixel(gallery->pictures.front())) << "the picker is in the photo";
    EXPECT_TRUE(shown<TuningColorPicker>()) << "and back after it";
}

TEST_F(Editor, TakesAPhotoWithoutItsChromeAndShowsTheCarFullscreen) {
    start();
    openCar(*this);
    pickPart(*this, "front_bumper", "Sport");
    closeMenu(*this);
    const QImage screen = screenshot();
    const QRectF back = named("backButton")->boundsIn(nullptr);

    tapNamed("photoButton");
    advance(1.5s);
    ASSERT_EQ(gallery->pictures.size(), 1u);
    const QImage& photo = gallery->pictures.front();
    ASSERT_EQ(photo.size(), screen.size());
    const double scale = photo.width() / stage().width();
    const auto pixel = [&](const QImage& image, QPointF point) {
        return pixelAt(image, qRound(point.x() * scale), qRound(point.y() * scale)) & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(photo, onScreen(*this, SPORT_BUMPER)), RED);
    EXPECT_NE(pixel(photo, back.center()), pixel(screen, back.center())) << "the back button has gone";
    // Forty units to the right of the vanished button the photo must still equal the screen, so
    // only the controls are taken out and not what lies behind them.
    EXPECT_EQ(pixel(photo, {back.right() + 40, back.center().y()}),
              pixel(screen, {back.right() + 40, back.center().y()}));
    const QRect corner(photo.width() - 200, photo.height() - 100, 200, 100);
    // QImage counts images of different formats as unequal. Without the conversion this check
    // would pass on the format alone, even for a photo with no watermark.
    EXPECT_NE(photo.copy(corner), screen.copy(corner).convertToFormat(photo.format())) << "the watermark";
    EXPECT_THAT(alertTexts(), ElementsAre(AppDriver::text("mob_alertsAndOverlays", "savedToGallery")));
    EXPECT_TRUE(isShown(*named("photoButton")) && named("photoButton")->touchable());
    // Gives the message about the saved photo time to go, since the next check allows one alert
    // only.
    advance(1.5s);

    gallery->failsToAdd = true;
    tapNamed("photoButton");
    advance(1.5s);
    EXPECT_EQ(gallery->pictures.size(), 1u);
    EXPECT_THAT(alertTexts(), ElementsAre(AppDriver::text("mob_alertsAndOverlays", "no_access_photo")));
    closeAlert();
    EXPECT_TRUE(isShown(*named("photoButton")));

    // Here the gallery refuses before a photo is taken, so the alert is up after 0.2 seconds and
    // the button has not begun to fade. In the case above the photo was taken first and only the
    // saving failed.
    gallery->acceptsPictures = false;
    tapNamed("photoButton");
    step(0.2s);
    EXPECT_THAT(alertTexts(), ElementsAre(AppDriver::text("mob_alertsAndOverlays", "no_access_photo")));
    EXPECT_EQ(named("photoButton")->alpha(), 1) << "nothing fades for a gallery that is shut";
    closeAlert();
    EXPECT_EQ(gallery->pictures.size(), 1u);

    tapNamed("fullscreen");
    rest(*this);
    EXPECT_FALSE(named("photoButton") || named("fullscreen"));
    ASSERT_TRUE(named("backButton"));
    tapCar(*this, BUMPER);
    EXPECT_FALSE(editor(*this).menuVisible()) << "taps on the car select nothing";
    // In fullscreen the back button first brings the controls back and keeps the editor open. Only
    // the second tap leaves for the brands.
    tapNamed("backButton");
    rest(*this);
    EXPECT_TRUE(named("photoButton") && named("fullscreen"));
    EXPECT_TRUE(shown<TuningScreen>());
    tapNamed("backButton");
    waitFor<BrandsScreen>();
}

TEST_F(Editor, LeavesTheLoadingBarAndTheWheelBrandsOutOfTheChromeThatFades) {
    start();
    openCar(*this);
    pickTab(*this, "disks");
    const auto wheelBrands = find<List<std::shared_ptr<DiskBrand>>>();
    ASSERT_TRUE(wheelBrands && isShown(*wheelBrands));
    const auto loadingBar = find<TuningProgressBar>();
    // As if another part's pictures were on their way.
    loadingBar->report(0);
    // Reporting one half and nothing more keeps the bar in its loading state, so it has a reason
    // to stay visible while the buttons around it fade.
    loadingBar->report(0.5);

    const auto seenAlpha = [](const DisplayObject& object) {
        double alpha = object.alpha();
        // Fading a holder dims what it holds without changing the child's own alpha, so the values
        // are multiplied up to the root: 1 in a holder at 0.5 is seen as 0.5.
        for (const DisplayObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
            alpha *= ancestor->alpha();
        return alpha;
    };

    tapNamed("fullscreen");
    step(0.15s);
    ASSERT_LT(named("photoButton")->alpha(), 0.9) << "half way";
    EXPECT_EQ(seenAlpha(*wheelBrands), 1) << "only the menu's closing takes it out of sight";
    step(0.3s);
    EXPECT_FALSE(named("photoButton"));
    EXPECT_TRUE(isShown(*loadingBar)) << "the pictures are still loading";
}

TEST_F(Editor, ComesBackDressedAfterTheAppWasKilledAndOpensAVisitedCarOffline) {
    start();
    openCar(*this);
    pickPart(*this, "front_bumper", "Sport");
    pickTab(*this, "body");
    pickColor(*this, "blue");
    ASSERT_EQ(at(SPORT_BUMPER), BLUE) << "the bumper follows the body";
    goToBackgroundAndDie();

    start();
    waitForEditor(*this);
    EXPECT_EQ(at(BODY), BLUE);
    EXPECT_EQ(at(SPORT_BUMPER), BLUE);
    tapNamed("backButton");
    waitFor<BrandsScreen>();

    service.stop();
    openCar(*this);
    // The car opens in its factory red, not in the blue that was restored a moment ago: leaving
    // the editor gave up those changes. With the service stopped, its data and pictures can only
    // come from what the app kept.
    EXPECT_EQ(at(BODY), RED);
    EXPECT_EQ(at(BUMPER), RED);
    EXPECT_THAT(alertTexts(), IsEmpty());
    goToBackgroundAndDie();
    start();
    waitForEditor(*this);
    EXPECT_EQ(at(BODY), RED) << "the car is restored without the service";
}

TEST_F(Editor, CanBeLeftByButtonAndByKeyWhenTheCarFailsToLoad) {
    start();
    // The "$" limits the fault to the request for the car itself, so that addresses continuing
    // below it are not hit. It stays in place for both rounds, and the text of the answer is what
    // the alert shows.
    service.inject("cars/coupe$", Fault::answer(500, "broken"));
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "button");
        tapText("Coupe");
        advance(2s);
        EXPECT_THAT(alertTexts(), ElementsAre("broken"));
        ASSERT_TRUE(shown<TuningScreen>());
        EXPECT_FALSE(editor(*this).carLoaded);
        closeAlert();
        if (byKey)
            EXPECT_TRUE(pressBack());
        else
            tapNamed("backButton");
        waitFor<BrandsScreen>();
        advance(2s);
    }
}

TEST_F(Editor, AHostThatStallsTheBodysPicturesNeitherLocksTheUserInNorHoldsTheCarBackLong) {
    constexpr auto BODY_PICTURES = "GET /cars/coupe/body/";
    // Lets a span of the app's own time pass by waiting for a clock value, with 60 seconds as the
    // limit. It does not wait for the app to settle, which a request that is never answered would
    // hold up.
    const auto serveFor = [&](Seconds time) {
        const Seconds end = timers().now() + time;
        ASSERT_TRUE(stepUntil([&] { return timers().now() >= end; }, 60s));
    };
    const auto openStalledCar = [&] {
        ASSERT_TRUE(stepUntil([] { return !WindowMediator::current().inTransition(); }));
        // The count has to start from zero for each opening. Without this, the requests of the
        // previous round would satisfy the wait below before the new screen had asked for
        // anything.
        service.forgetRequests();
        tapText("Coupe");
        ASSERT_TRUE(stepUntil([&] {
            return service.count(BODY_PICTURES) > 0 && shown<TuningScreen>() &&
                   !WindowMediator::current().inTransition();
        }));
        serveFor(1s);
    };
    start();
    service.inject(BODY_PICTURES, Fault::silence());

    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "button");
        openStalledCar();
        ASSERT_FALSE(editor(*this).carLoaded);
        if (byKey)
            EXPECT_TRUE(pressBack());
        else
            tap(*named("backButton"));
        ASSERT_TRUE(stepUntil([&] { return shown<BrandsScreen>() && !WindowMediator::current().inTransition(); }));
        serveFor(1s);
        // The silent requests would never end by themselves, so none being open a second later
        // means that leaving the screen cancelled them.
        EXPECT_EQ(runtime().http().openRequestCount(), 0) << "leaving ends the screen's loads";
    }

    openStalledCar();
    const Seconds opened = timers().now();
    // On the third opening nobody leaves, and the car must come without its body within 30
    // seconds. The bumper then shows red while the body's spot does not, as its pictures never
    // arrive.
    ASSERT_TRUE(stepUntil([&] { return editor(*this).carLoaded && !editor(*this).locked; }, 30s));
    EXPECT_LE(timers().now() - opened, 30s);
    serveFor(0.6s);
    EXPECT_EQ(at(BUMPER), RED) << "the other slots show";
    EXPECT_NE(at(BODY), RED);
    EXPECT_EQ(named("photoButton")->alpha(), 1);
    tap(*named("backButton"));
    ASSERT_TRUE(stepUntil([&] { return shown<BrandsScreen>() && !WindowMediator::current().inTransition(); }));
}

TEST_F(Editor, OffersEveryWheelUnderAllBrandsWhenTheBrandsFailedToLoad) {
    // The fault is set before start() because the brands are asked for at launch. That is also why
    // an alert has to be closed before the car is opened.
    service.inject("manufacturers", Fault::fail());
    start(Edition::Full);
    closeAlert();
    openCar(*this);
    EXPECT_EQ(editor(*this).titleLabel().plainText(), "Gearwick") << "the full edition's title";
    EXPECT_TRUE(named("saveTunning") && named("settingsButton"));

    pickTab(*this, "disks");
    const auto brands = shown<List<std::shared_ptr<DiskBrand>>>();
    ASSERT_TRUE(brands);
    ASSERT_EQ(brands->itemCount(), 1);
    EXPECT_TRUE(brands->items().front()->isAllBrands);
    // The id is taken from the list itself, as this entry is not one of the service's brands.
    // "Glow", found under "beta" elsewhere, must be offered here too.
    tapWheelBrand(*this, brands->items().front()->id);
    tapPart(*this, "Glow");
    EXPECT_EQ(at({tiny::wheel(18).right(), tiny::wheel(18).bottom()}), tiny::METAL);
}

} // namespace
} // namespace gearwick::test
