/*
 * Pushes a BrandsScreen onto the Window's navigator, feeds it brands, cars and languages through
 * its setters, and checks the layout, the captions and the events that follow. The screen is built
 * with the fixture but reaches the stage in show(), so a test can change global settings before
 * that. Setters are mostly followed by a step, which gives the screen a frame to lay itself out.
 */
#include "view/components/brands/BrandsScreen.h"

#include "model/brands/Brand.h"
#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "model/languages/Language.h"
#include "platform/controls/List.h"
#include "support/ViewDriver.h"
#include "view/components/cars/FeaturedCarItemRenderer.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Window.h"

#include <QJsonObject>

namespace gearwick::test {
namespace {

std::shared_ptr<Car> carOf(const QString& make, const QString& displayName, const QString& moreCarsURL = {}) {
    auto car = std::make_shared<Car>();
    car->name = make;
    car->displayName = displayName;
    car->moreCarsURL = moreCarsURL;
    return car;
}

class BrandsScreenTest : public ViewFixture {
protected:
    void show() {
        find<Window>()->screenNavigator().pushScreen(screen);
        step();
    }

    void showBrands(int count, const BrandsScreen::Cars& cars = {}) {
        BrandsScreen::Brands brands;
        for (int index = 0; index < count; ++index) {
            brands.push_back(std::make_shared<Brand>());
            // The brands share the same car objects, which is enough here because no test compares
            // the cars of two brands.
            brands.back()->cars = cars;
        }
        screen->setBrands(brands);
    }

    [[nodiscard]] std::shared_ptr<Image> arrow() const {
        // Looked up by its texture and without isOnScreen(), so that a hidden arrow is found too
        // and can be asked whether it is visible.
        return find<Image>(
            [](const Image& image) { return image.texture() == assetManager().getTexture("brandsMenuArrow"); });
    }

    const std::shared_ptr<BrandsScreen> screen = std::make_shared<BrandsScreen>();
};

TEST_F(BrandsScreenTest, TheArrowFollowsTheSelectedBrandAsTheListScrolls) {
    show();
    showBrands(20);
    screen->setSelectedBrandIndex(3);
    step(0.1s);
    // The scroll offset is fractional while the expected x is whole.
    find<List<std::shared_ptr<Brand>>>()->scrollToPosition({40.6, 0});
    step(0.3s);
    EXPECT_EQ(arrow()->x(), 180);

    // Without brands there is nothing to point at, and the arrow has to go at once, without a
    // step.
    showBrands(0);
    EXPECT_FALSE(arrow()->visible());
}

TEST_F(BrandsScreenTest, ModelsAreNamedWithoutTheirMake) {
    show();
    // The make is cut once and from the front: "Alder Alder GT" becomes "Alder GT". "Roadster" has
    // no make to lose, and in "More from Alder" it stands at the end, so both stay whole.
    showBrands(1, {carOf("Alder", "Alder Alder GT"), carOf("Alder", "Roadster"),
                   carOf("Alder", "More from Alder", "https://gearwick.example")});
    screen->setSelectedBrandIndex(0);
    step();
    for (const char* caption : {"Alder GT", "Roadster", "More from Alder"})
        EXPECT_TRUE(withText(caption)) << caption;
}

TEST_F(BrandsScreenTest, EveryTapOnAFeaturedTileReportsItsOwnCar) {
    show();
    screen->setFeaturedCars({carOf("", "left"), carOf("", "middle"), carOf("", "right")});
    QStringList picked;
    screen->addEventListener(BrandsScreen::CAR_SELECTED, lifetime(),
                             [&](const std::shared_ptr<Car>& car) { picked.append(car->displayName); });
    const double border = stage().stageWidth() / 3.0;
    // On a stage 667 wide the border is at 222.3, so the taps land at 220.3, 220.3 and 224.3. The
    // repeated tap on the left tile has to report again, although that tile was the last one
    // picked.
    for (const double x : {border - 2, border - 2, border + 2})
        tap(QPointF(x, 100));
    EXPECT_EQ(picked, QStringList({"left", "left", "middle"}));
}

TEST_F(BrandsScreenTest, ThePickerMakesRoomForLogoutAndAWeakDeviceHasNoQualitySwitch) {
    // Both settings are global and are made before the screen first reaches the stage.
    Constants::replaceSettings({{"isExport", false}});
    Car::weakDevice = true;
    show();
    EXPECT_FALSE(screen->miniFrameCheck() || named("logout"));
    // Without a logout button the picker stands 10 points from the right edge of the stage.
    EXPECT_EQ(named("languagePicker")->bounds().right(), stage().stageWidth() - 10);

    screen->setUserSignedIn(true);
    step();
    // The row is laid out from the right: logout, picker, garage button, with gaps of 10. Signing
    // in therefore moves the other two to the left.
    EXPECT_EQ(named("languagePicker")->bounds().right(), named("logout")->x() - 10);
    EXPECT_EQ(named("garageButton")->bounds().right(), named("languagePicker")->x() - 10);
}

TEST_F(BrandsScreenTest, TheLanguageDropDownIsAsHighAsThreeRows) {
    show();
    std::vector<Language> languages;
    // Four languages, one more than the rows allowed, so the limit and not the content sets the
    // height.
    for (const char* code : {"en-US", "de-DE", "fr-FR", "it-IT"})
        languages.push_back({.code = code});
    screen->setSelectedLanguage(languages.front());
    screen->setLanguages(languages);
    step();
    tap(*named("languagePicker"));
    step(0.5s);
    const auto list = find<List<Language>>();
    // Stops the test here when there is no list, since the next check dereferences it.
    ASSERT_TRUE(list && isShown(*list));
    EXPECT_EQ(list->height(), 105) << "its round end included";
}

TEST_F(BrandsScreenTest, ThePickerNamesOnlyAListedLanguageAndReportsOnlyTheUsersChoice) {
    show();
    int reports = 0;
    screen->addEventListener(BrandsScreen::LANGUAGE_CHANGED, lifetime(), [&] { ++reports; });
    const Language english{.name = "English", .code = "en-US"};
    const Language german{.name = "Deutsch", .code = "de-DE"};
    screen->setSelectedLanguage(german);
    step();
    // German is selected but not listed yet, so the picker must not name it. Once the list holds
    // it, the caption is "DE", from the code "de-DE".
    EXPECT_TRUE(withText("N/A")) << "no list yet";
    EXPECT_FALSE(withText("DE"));

    screen->setLanguages({english, german});
    step();
    EXPECT_TRUE(withText("DE"));
    // A later list, as after another start-up load, holds the language that is shown: that is no change.
    screen->closeLanguagePickerList();
    screen->setLanguages({english, german});
    step();
    // Neither the selection made in code nor the two lists may count as a choice of the user.
    EXPECT_EQ(reports, 0);

    tapNamed("languagePicker");
    // The picker itself still shows "DE", so "EN" can be found in the opened list alone. The
    // report is expected right after the tap, without a step.
    tapText("EN");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(screen->selectedLanguage()->code, "en-US");
}

} // namespace
} // namespace gearwick::test
