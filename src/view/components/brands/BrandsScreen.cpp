/*
 * Shows a row of featured cars above a menu with a row of brands and a row of the chosen brand's
 * cars. Setters store their data, and initialize(), draw() or ShowDone() bring it to the lists, so
 * they may be called before the lists exist. Choosing a brand fills the car row and moves the
 * arrow; choosing a car, in either row, sends an event and clears the choice. memoryClining()
 * drops the two menu rows together, and ShowDone() builds them again, so code that touches them
 * first checks m_brandsList.
 */
#include "view/components/brands/BrandsScreen.h"

#include "com/utils/FlurryAds.h"
#include "model/brands/Brand.h"
#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "platform/controls/List.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Numbers.h"
#include "view/components/brands/BrandItemRenderer.h"
#include "view/components/cars/CarItemRenderer.h"
#include "view/components/cars/FeaturedCarItemRenderer.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/core/StackedScreenNavigator.h"
#include "view/components/languages/LanguagePicker.h"

namespace gearwick {

namespace {

constexpr int MENU_HEIGHT = 118;
constexpr int BRAND_WIDTH = 63;
constexpr int BRAND_WIDTH_HALF = 31;
constexpr int BRAND_HEIGHT = 40;
constexpr int BRAND_LIST_HEIGHT = 50;
constexpr int BRAND_LIST_PADDING = 5;
constexpr int CAR_WIDTH = 100;
constexpr int CAR_HEIGHT = 58;
constexpr int CAR_LIST_PADDING = 3;

constexpr int FEATURED_COUNT = 3;
constexpr int FEATURED_TOP = 40;
/// What the featured tiles lack of the screen's height.
constexpr int FEATURED_RESERVE = MENU_HEIGHT + 20;
/// On a lower screen than this the featured cars move up, or the handle and the quality switch would cover their
/// wheels.
constexpr int ROOMY_HEIGHT = 340;

constexpr int MARGIN = 10;
/// The quality switch is as wide as this many round buttons.
constexpr double SWITCH_WIDTH_IN_BUTTONS = 3.4;
constexpr Seconds ARROW_DURATION = 0.2s;

// A flag of its own lets new cars refill the list without a new layout of the screen.
constexpr InvalidationFlag INVALID_FEATURED_CARS{"featuredCars"};

void makeRow(ListBase& list, const QString& name, double topPadding) {
    list.setName(name);
    list.setLayout(HorizontalLayout{.padding = {0, topPadding, 0, 0}});
    list.setVerticalScrollPolicy(ScrollPolicy::Off);
    list.setVirtual(false);
    list.setClipContent(false);
}

} // namespace

// The picker is made here and not in initialize(), because the language setters and getters use it
// without a check.
BrandsScreen::BrandsScreen() : m_languagePicker(std::make_shared<LanguagePicker>()) {
    setName("BrandsScreen");
    menuAlwaysOpen = true;
    m_languagePicker->addEventListener(LanguagePicker::LANGUAGE_PICKED, lifetime(),
                                       [this] { dispatchEvent(LANGUAGE_CHANGED); });
}

std::shared_ptr<MultilingualToggleSwitch> BrandsScreen::customCheckFactory(const QString& leftTitle,
                                                                           const QString& rightTitle,
                                                                           const QString& topTitle, bool isSelected) {
    auto toggle = std::make_shared<MultilingualToggleSwitch>(isSelected);
    toggle->setLeftTitle(leftTitle);
    toggle->setRightTitle(rightTitle);
    toggle->setTopTitle(topTitle);
    return toggle;
}

void BrandsScreen::setFeaturedCars(Cars cars) {
    assign(m_featuredCars, std::move(cars), INVALID_FEATURED_CARS);
}

void BrandsScreen::setBrands(Brands brands) {
    m_brands = std::move(brands);
    // Without the lists the brands are just kept; initialize() or ShowDone() puts them in later.
    if (!m_brandsList)
        return;
    arrowImage()->setVisible(!m_brands.empty());
    m_brandsList->setItems(m_brands);
}

int BrandsScreen::selectedBrandIndex() const {
    return m_brandsList ? m_brandsList->selectedIndex() : -1;
}

void BrandsScreen::setSelectedBrandIndex(int index) {
    if (m_brandsList)
        m_brandsList->setSelectedIndex(index);
}

void BrandsScreen::setLanguages(std::vector<Language> languages) {
    m_languagePicker->setLanguages(std::move(languages));
}

const std::optional<Language>& BrandsScreen::selectedLanguage() const {
    return m_languagePicker->selectedLanguage();
}

void BrandsScreen::setSelectedLanguage(std::optional<Language> language) {
    m_languagePicker->setSelectedLanguage(std::move(language));
}

void BrandsScreen::closeLanguagePickerList() {
    m_languagePicker->closeList();
}

// The cast gives null when owner() is not a StackedScreenNavigator, and null is then what the
// coordinator holds.
void BrandsScreen::setAdsButton(const std::shared_ptr<AdControl>& adsButton) {
    *FlurryAds::stackNavigator = std::dynamic_pointer_cast<StackedScreenNavigator>(owner());
    *FlurryAds::ourAdsButton = adsButton;
}

// Before initialization the language is only stored and made current; initialize() ends with
// showTexts(), which then uses it.
void BrandsScreen::updateWithLanguage(const Language& language) {
    m_language = language;
    Language::setCurrent(language);
    if (isInitialized())
        showTexts();
}

void BrandsScreen::memoryClining() {
    if (!m_brandsList)
        return;
    // The member is already null while dispose() runs, so selectedBrandIndex() or a layout reached
    // from there finds no list instead of a dying one.
    std::exchange(m_brandsList, nullptr)->dispose();
    std::exchange(m_carsList, nullptr)->dispose();
}

void BrandsScreen::ShowDone() {
    // The exchange runs on each call: the first one in a run finds true and returns, since
    // initialize() has just filled the screen or is still to do so. The flag is static, so it is
    // shared by all instances.
    if (std::exchange(*FIRST_SHOW_DONE, false) || !isInitialized())
        return;
    if (!m_brandsList) {
        addMenuLists();
        // New lists have no place or size yet, and draw() lays them out only when the screen's
        // size changes.
        layoutMenuViews();
    }
    showTexts();
    if (m_brands.empty())
        return;
    setBrands(m_brands);
    // The catalogue may have been loaded again meanwhile, which makes new records of the same brands.
    const auto last = std::ranges::find_if(m_brands, [this](const auto& brand) {
        return m_lastSelectedBrand && brand->name == m_lastSelectedBrand->name;
    });
    // With no earlier choice, or with its name gone from the catalogue, no brand is selected
    // again.
    if (last != m_brands.end())
        m_brandsList->setSelectedItem(*last);
}

std::shared_ptr<Texture> BrandsScreen::handleTexture() const {
    return assetManager().getTexture("chooseModelHandle");
}

std::shared_ptr<Texture> BrandsScreen::menuBackgroundTexture() const {
    return assetManager().getTexture("chooseModelMenuBackground");
}

int BrandsScreen::menuHeight() const {
    return MENU_HEIGHT;
}

void BrandsScreen::initialize() {
    m_background = addNew<Image>(assetManager().getTexture("carBackground2"));
    // The order of adding is the order of depth: background, featured cars, then what the base
    // class adds, with its frame.
    addFeaturedList();
    FramedMenuScreen::initialize();
    // The frame is added after the featured cars, and would otherwise take the taps meant for
    // them.
    frameImage()->setTouchable(false);
    addMenuLists();
    m_brandsList->setItems(m_brands);
    arrowImage()->setVisible(true);
    // Index -1 stands for no brand and gives -63 + 31 = -32, left of the screen's edge.
    moveArrowImageToSelectedIndex(-1, true);
    addControls();
    showTexts();
}

void BrandsScreen::draw() {
    FramedMenuScreen::draw();
    // This comes before the featured cars are set below, because layoutFeaturedList() also gives
    // their list its renderer.
    if (isInvalid(Invalid::SIZE)) {
        m_background->setSize(actualWidth(), actualHeight());
        layoutFeaturedList();
        frameImage()->setHeight(actualHeight() - MENU_HEIGHT);
        layoutMenuViews();
    }
    // Signing in or out changes STATE alone, yet it moves the buttons at the top right.
    if (isInvalid(Invalid::SIZE) || isInvalid(Invalid::STATE))
        layoutButtons();
    // An empty set is passed over, so the tiles shown before stay.
    if (isInvalid(INVALID_FEATURED_CARS) && !m_featuredCars.empty())
        m_featuredList->setItems(m_featuredCars);
}

void BrandsScreen::layoutMenuViews() {
    // The base layout runs first, because everything below hangs from the menu background's y.
    // With that at 202, the brands start at 202, the arrow at 253, and the cars at 252 plus the
    // arrow's height.
    FramedMenuScreen::layoutMenuViews();
    const double top = menuBackground()->y();
    arrowImage()->setY(top + BRAND_LIST_HEIGHT + 1);
    if (m_miniFrameCheck) {
        m_miniFrameCheck->setPosition(actualWidth() - m_miniFrameCheck->width() - MARGIN,
                                      top - m_miniFrameCheck->height() - MARGIN);
    }
    // After memoryClining() the arrow and the switch are still placed, but there are no rows to
    // lay out.
    if (!m_brandsList)
        return;
    m_brandsList->setY(top);
    m_brandsList->setSize(actualWidth(), BRAND_LIST_HEIGHT);
    m_carsList->setY(top + BRAND_LIST_HEIGHT + arrowImage()->height());
    m_carsList->setSize(actualWidth(), MENU_HEIGHT - BRAND_LIST_HEIGHT);
}

void BrandsScreen::addFeaturedList() {
    m_featuredList = addNew<CarList>();
    makeRow(*m_featuredList, "featuredList", 0);
    m_featuredList->addEventListener(CHANGE, lifetime(), [this] { reportChosenCar(*m_featuredList); });
}

void BrandsScreen::addMenuLists() {
    m_brandsList = addNew<BrandList>();
    makeRow(*m_brandsList, "brandsList", BRAND_LIST_PADDING);
    m_brandsList->setItemRenderer<BrandItemRenderer>(BRAND_WIDTH, BRAND_HEIGHT);
    // Tied to the list's lifetime and not to the screen's, because these lists are released and
    // built again while the screen lives on.
    m_brandsList->addEventListener(CHANGE, m_brandsList->lifetime(), [this] { brandsListChangeHandler(); });
    // While the row scrolls, the arrow jumps along with its brand; a tween would trail behind it.
    m_brandsList->addEventListener(Scroller::SCROLL, m_brandsList->lifetime(),
                                   [this] { moveArrowImageToSelectedIndex(selectedBrandIndex(), false); });

    m_carsList = addNew<CarList>();
    makeRow(*m_carsList, "carsList", CAR_LIST_PADDING);
    m_carsList->setItemRenderer<CarItemRenderer>(CAR_WIDTH, CAR_HEIGHT);
    m_carsList->addEventListener(CHANGE, m_carsList->lifetime(), [this] { reportChosenCar(*m_carsList); });
}

void BrandsScreen::addControls() {
    m_garageButton = addCircleButton("garageButton", GARAGE_SELECTED);
    // Made before the quality switch, which takes its size from this button.
    m_instructionButton = addCircleButton("instructionButton", INSTRUCTION_SELECTED);
    if (!Car::weakDevice)
        addMiniFrameCheck();
    m_logoutButton = addCircleButton("logout", LOGOUT_SELECTED);
    addChild(m_languagePicker);
}

std::shared_ptr<Button> BrandsScreen::addCircleButton(const QString& textureName, EventType<> event) {
    auto button = ButtonFactory::circleButton(textureName);
    // An export build hides these buttons. For the logout button layoutButtons() decides again, as
    // it also depends on the user being signed in.
    button->setVisible(!constants().isExport);
    button->addEventListener(Button::TRIGGERED, lifetime(), [this, event] { dispatchEvent(event); });
    addChild(button);
    return button;
}

void BrandsScreen::addMiniFrameCheck() {
    // A frame step above HIGH_FRAME_STEP selects the left side, BASIC; a step equal to it or below
    // selects HIGH. The titles given here stand until showTexts() has a language to translate
    // them.
    m_miniFrameCheck =
        customCheckFactory("BASIC", "HIGH", "connection", Car::stepOfFrameIndex_global > Car::HIGH_FRAME_STEP);
    m_miniFrameCheck->setName("miniFrameCheck");
    m_miniFrameCheck->setSize(m_instructionButton->width() * SWITCH_WIDTH_IN_BUTTONS, m_instructionButton->height());
    m_miniFrameCheck->addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(MINIFRAME_SELECTED); });
    addChild(m_miniFrameCheck);
}

void BrandsScreen::layoutFeaturedList() {
    // The reserve is 118 + 20 = 138, so a height of 320 leaves 182 for the tiles. A screen lower
    // than the reserve gets 0 and no negative size.
    const double height = std::max(0.0, actualHeight() - FEATURED_RESERVE);
    // Half of what the screen lacks to ROOMY_HEIGHT is taken off the top: at a height of 320 that
    // is 40 - 20 / 2 = 30, and from 340 up it stays 40.
    m_featuredList->setY(FEATURED_TOP - std::max(0.0, ROOMY_HEIGHT - actualHeight()) / 2);
    m_featuredList->setSize(actualWidth(), height);
    // The tile size follows the screen, so the renderer is set at each change of size: a width of
    // 480 gives tiles of 160.
    m_featuredList->setItemRenderer<FeaturedCarItemRenderer>(actualWidth() / FEATURED_COUNT, height);
}

// Places the right-hand controls from the edge inwards, each by the x of its neighbour, so the
// order of the calls matters. On a width of 480 a logout button 30 wide lands at 440 and a picker
// 60 wide at 370. When signed out, the picker takes the edge itself and lands at 410.
void BrandsScreen::layoutButtons() {
    const auto placeLeftOf = [](DisplayObject& control, double edge) {
        control.setPosition(edge - control.width() - MARGIN, MARGIN);
    };
    m_instructionButton->setPosition(MARGIN, MARGIN);
    m_logoutButton->setVisible(m_userSignedIn && !constants().isExport);
    placeLeftOf(*m_logoutButton, actualWidth());
    placeLeftOf(*m_languagePicker, m_userSignedIn ? m_logoutButton->x() : actualWidth());
    placeLeftOf(*m_garageButton, m_languagePicker->x());
}

void BrandsScreen::showTexts() {
    if (!m_language)
        return;
    handleTitleLabel()->updateWithLanguage(*m_language);
    setHandleTitle(m_language->translate("mob_home", "chooseYourModel").toUpper());
    // A weak device has no switch, so this has to stay the last part of the method.
    if (!m_miniFrameCheck)
        return;
    m_miniFrameCheck->updateWithLanguage(*m_language);
    m_miniFrameCheck->setLeftTitle(m_language->translate("mob_features", "basic").toUpper());
    m_miniFrameCheck->setRightTitle(m_language->translate("mob_features", "high").toUpper());
}

void BrandsScreen::brandsListChangeHandler() {
    const auto brand = m_brandsList->selectedItem();
    // A cleared selection changes nothing: the models stay on show, and m_lastSelectedBrand is
    // kept for ShowDone() to select again.
    if (!brand)
        return;
    m_lastSelectedBrand = brand;
    m_carsList->setItems(brand->cars);
    moveArrowImageToSelectedIndex(m_brandsList->selectedIndex(), true);
}

/// A car never stays selected, so that every tap on it counts.
void BrandsScreen::reportChosenCar(CarList& list) {
    const auto car = list.selectedItem();
    if (!car)
        return;
    // Cleared before the event goes out, so listeners find the list without a selection. The car
    // is held in a local pointer, and the check above ends any call that the clearing itself
    // causes.
    list.clearSelection();
    dispatchEvent(CAR_SELECTED, car);
}

// Needs m_brandsList. The x is the middle of the brand's cell less the scrolled distance: index 2
// with a scroll of 40.7 gives 126 + 31 - 40 = 117.
void BrandsScreen::moveArrowImageToSelectedIndex(int index, bool animated) {
    const int x = index * BRAND_WIDTH + BRAND_WIDTH_HALF - truncateToInt(m_brandsList->horizontalScrollPosition());
    // A tween still under way would go on moving the arrow away from the new x.
    removeTweensOf(*arrowImage());
    if (animated)
        tween(lifetime(), *arrowImage(), ARROW_DURATION, Easing::EaseOut).x(x);
    else
        arrowImage()->setX(x);
}

} // namespace gearwick
