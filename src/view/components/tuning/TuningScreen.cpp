/*
 * Joins the car view, the drawer menu, the chrome and the ad banner into one screen, and keeps
 * them in step as the drawer moves or the car loads. Most public methods pass straight on to the
 * menu or the chrome, which exist only after initialize(). Progress comes in from the car view and
 * sets carLoaded, which in turn lets touches reach the drawer. A slot tapped on the car is handed
 * to the menu, which decides whether to select it. The chrome and the screenshot methods work
 * through the same m_fade, so availability and fading meet in one place.
 */
#include "view/components/tuning/TuningScreen.h"

#include "model/cars/Car.h"
#include "model/parts/PartSlot.h"
#include "model/tunings/Tuning.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/runtime/Numbers.h"
#include "view/components/cars/CarView.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/ClickLoop.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/XelLog.h"
#include "view/components/tuning/AdSlot.h"
#include "view/components/tuning/AdsButton.h"
#include "view/components/tuning/TuningChrome.h"
#include "view/components/tuning/menu/TuningMenu.h"

namespace gearwick {

// The ad slot is made here and not in initialize(), because onDispose() and adsButton() use it
// without a check, even on a screen that was never shown.
TuningScreen::TuningScreen() : m_adSlot(std::make_unique<AdSlot>()) {
    // setAdsButton() compares this name with that of the navigator's active screen.
    setName("TuningScreen");
}

// Defined here, where AdSlot is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
TuningScreen::~TuningScreen() = default;

void TuningScreen::setCar(std::shared_ptr<Car> car) {
    m_car = std::move(car);
    // Before initialize() has made the chrome, or for a null car, the call only stores the
    // pointer. The screw and the switch are then untouched until a later call.
    if (!m_chrome || !m_car)
        return;
    // The screw reports the negation of the value that it stands for, which is how a saved tuning got its own.
    const bool isSaved = tunning && tunning->car;
    // A tuning saved with a suspension of -8 puts the screw at 8.
    m_chrome->showCar(*m_car, isSaved ? -tunning->car->suspension : m_car->suspension);
    // The screw may have a new height now, and its position is worked out from that height.
    layoutMenuViews();
}

void TuningScreen::updateCarViewY() {
    // Half of the frame, not of the screen, so the car rises as the drawer takes more room: a
    // frame 601 high puts it at 300.
    m_carView->setCarY(truncateToInt(frameImage()->height() / 2));
}

void TuningScreen::showLoadFailure() {
    // Undoes an earlier disabling of the back button alone; the other controls keep their state.
    if (backButton())
        m_fade.setAvailable(*backButton(), true);
}

void TuningScreen::setPossiblePartSlots(const std::vector<std::shared_ptr<PartSlot>>& partSlots) {
    // The wheel masks go to the car view instead of a tab. Without such a slot in the list, the
    // view keeps the mask slot it had.
    if (const auto masks = std::ranges::find(partSlots, SlotName::MASKS, &PartSlot::name); masks != partSlots.end())
        m_carView->partSlotMask = *masks;
    // Needs a car that is already set, as its possible colours go along with the slots.
    m_menu->setPartSlots(partSlots, m_car->possiblePartColors());
}

const std::vector<std::shared_ptr<PartSlot>>& TuningScreen::possiblePartSlots() const {
    return m_menu->partSlots();
}

void TuningScreen::setSelectedPartSlotIndex(int index) {
    m_menu->selectTab(index);
}

int TuningScreen::selectedPartSlotIndex() const {
    return m_menu->selectedTabIndex();
}

std::shared_ptr<PartSlot> TuningScreen::selectedPartSlot() const {
    return m_menu->selectedPartSlot();
}

std::shared_ptr<Part> TuningScreen::selectedPart() const {
    return m_menu->parts().selectedPart();
}

std::shared_ptr<TuningDiskSettingsView> TuningScreen::partDiskSettingView() const {
    return m_menu->parts().partDiskSettingView();
}

void TuningScreen::setBrandsPanelVisible(bool visible) {
    m_menu->parts().setBrandsPanelVisible(visible);
}

void TuningScreen::setColorsViewEnabled(bool enabled) {
    m_menu->paint().setColorsViewEnabled(enabled);
}

bool TuningScreen::colorsViewEnabled() const {
    return m_menu->paint().colorsViewEnabled();
}

bool TuningScreen::colorSelectionOpened() const {
    return m_menu->paint().colorSelectionOpened();
}

void TuningScreen::openColorSelection() {
    // Opening and closing go through the menu as a whole, while the state is read from its paint
    // panel.
    m_menu->setColorSelectionOpened(true);
}

void TuningScreen::closeColorSelection() {
    m_menu->setColorSelectionOpened(false);
}

void TuningScreen::updateSelectedColorForPartSlot(const std::shared_ptr<PartSlot>& partSlot) {
    m_menu->showOnPanels(partSlot);
}

void TuningScreen::alertSoundPlay() {
    ClickLoop::playAlertSound();
}

TuningSuspensionControl& TuningScreen::suspensionControl() const {
    return m_chrome->suspensionControl();
}

MultilingualToggleSwitch& TuningScreen::shavingCheck() const {
    return m_chrome->shavingCheck();
}

MultilingualLabel& TuningScreen::titleLabel() const {
    return m_chrome->titleLabel();
}

void TuningScreen::enableButtons(bool enabled) {
    m_chrome->enableButtons(enabled);
    // A host that stalls the car's pictures must not lock the user in, so back stays while the car loads.
    if (backButton())
        m_fade.setAvailable(*backButton(), enabled || !carLoaded);
}

void TuningScreen::enableButtonsCamber(bool enabled) {
    m_chrome->enableButtonsCamber(enabled);
}

void TuningScreen::setSuspensionControlEnabled(bool enabled) {
    m_chrome->setSuspensionEnabled(enabled);
    // The earlier value is not kept, so enabling the screw again leaves the car at 0 until a new
    // value is set. The view may have no car yet, and then there is nothing to reset.
    if (!enabled && m_carView->car) {
        m_carView->car->suspension = 0;
        m_carView->updateSuspension();
    }
}

void TuningScreen::beginScreenShot(const Views& additionalViewsToHide, Callback<void()> resultHandler,
                                   bool hideBackButton) {
    // The banner is concealed through its slot and not through the fade, so endScreenShot() has to
    // lift this separately.
    m_adSlot->setConcealed(true);
    menuAlwaysOpen = true;
    // An open share menu is closed before the chrome starts to fade.
    m_chrome->closeShareMenu();

    // The list is put together for each call, from what the chrome, the base class and the menu
    // offer at that moment, and the caller's extra views come last.
    Views views = m_chrome->fadingViews();
    views.insert(views.end(), {frameImage(), handleBarImage(), menuBackground()});
    std::ranges::copy(m_menu->fadingViews(), std::back_inserter(views));
    if (hideBackButton)
        views.push_back(backButton());
    views.insert(views.end(), additionalViewsToHide.begin(), additionalViewsToHide.end());
    m_fade.fadeOut(views, std::move(resultHandler));
}

void TuningScreen::endScreenShot(Seconds delay) {
    menuAlwaysOpen = false;
    setTouchable(true);
    m_fade.fadeIn(delay);
    m_adSlot->setConcealed(false);
    // The title returns only when no banner holds its place.
    titleLabel().setVisible(!adsButton());
}

const std::shared_ptr<AdsButton>& TuningScreen::adsButton() const {
    return m_adSlot->banner();
}

void TuningScreen::setAdsButton(const std::shared_ptr<AdsButton>& adsButton) {
    // A screen that has no navigator, or whose navigator has no active screen, ignores the banner
    // just like one that is not in front.
    const auto navigator = owner();
    const auto activeScreen = navigator ? navigator->activeScreen() : nullptr;
    if (!adsButton || !activeScreen || activeScreen->name() != name())
        return;
    m_adSlot->setBanner(adsButton, *this, *m_carView);
    titleLabel().setVisible(false);
    layoutMenuViews();
}

void TuningScreen::updateWithLanguage(const Language& language) {
    m_chrome->updateWithLanguage(language);
    m_menu->updateWithLanguage(language);
}

void TuningScreen::lockForCamera() {
    closeMenu(false);
    locked = true;
}

std::shared_ptr<Texture> TuningScreen::handleTexture() const {
    return assetManager().getTexture("customizationHandle");
}

std::shared_ptr<Texture> TuningScreen::menuBackgroundTexture() const {
    return assetManager().getTexture("customizationBackground");
}

// The drawer is as high as its background picture, without the fraction. layoutMenuViews() gives
// the menu this same height.
int TuningScreen::menuHeight() const {
    return truncateToInt(menuBackgroundTexture()->height());
}

void TuningScreen::initialize() {
    // The background and the car view are added before the base class sets up the frame and the
    // drawer, so that they lie behind them.
    m_backgroundImage = ButtonFactory::imageByTexture("carBackground");
    addChild(m_backgroundImage);
    addCarView();

    FramedMenuScreen::initialize();
    // The frame covers the car, so it must not take the touches.
    frameImage()->setTouchable(false);

    // The menu is given the arrow image, which the base class has to have made by now.
    m_menu = addNew<TuningMenu>(*this, arrowImage());
    m_chrome = addNew<TuningChrome>(*this, m_fade);
    initializeBackButton();
    // Starts with the drawer shut. This has to come after m_menu is made, because menuHidden()
    // hides it.
    menuHidden();
}

void TuningScreen::draw() {
    FramedMenuScreen::draw();
    if (!isInvalid(Invalid::SIZE))
        return;
    checkAndInformForMenuStatus();
    m_backgroundImage->setSize(actualWidth(), actualHeight());
}

void TuningScreen::onDispose() {
    // The press area of a picture banner may have been put into another control, so it is removed
    // explicitly before the views go.
    m_adSlot->removeHandler();
    // A lent view is no child yet if the screen was never shown.
    if (m_carView)
        m_carView->dispose();
    FramedMenuScreen::onDispose();
}

void TuningScreen::layoutMenuViews() {
    // The base class goes first, since the frame height read next depends on where it puts the
    // drawer.
    FramedMenuScreen::layoutMenuViews();
    const double frameHeight = frameImage()->height();
    // The car view spans the whole screen, also behind the drawer; only the car in it moves, in
    // updateCarViewY().
    m_carView->setSize(actualWidth(), actualHeight());
    // The chrome gets the height of the frame, which keeps its bottom row above the drawer. It
    // also sets the title back to its usual place, so keepTitleBelow() has to come later.
    m_chrome->layout({actualWidth(), frameHeight});
    // The slot is told how much the drawer covers: a screen 768 high with a frame of 600 gives
    // 168.
    m_adSlot->followDrawer(actualHeight() - frameHeight);
    if (const auto& banner = adsButton())
        keepTitleBelow(*banner);
    m_menu->setY(menuBackground()->y());
    m_menu->setSize(actualWidth(), menuHeight());
    updateCarViewY();
}

void TuningScreen::touchHandler(const TouchEvent& event) {
    // Before the car has loaded, and during a zoom, a drag must not move the drawer. The car view
    // gets the touch in every case.
    if (carLoaded && !m_carView->zooming())
        FramedMenuScreen::touchHandler(event);
    m_carView->touchHandler(event);
}

void TuningScreen::menuShown() {
    FramedMenuScreen::menuShown();
    m_menu->setVisible(true);
}

void TuningScreen::menuHidden() {
    FramedMenuScreen::menuHidden();
    m_menu->setVisible(false);
}

void TuningScreen::addCarView() {
    // A lent view is kept, but gets the same settings and handlers as a new one, so that it
    // reports to this screen.
    if (!m_carView)
        m_carView = std::make_shared<CarView>();
    m_carView->canTouchParts = true;
    m_carView->progressHandler = {lifetime(), [this](double progress) { showProgress(progress); }};
    m_carView->addEventListener(CarView::PART_SLOT_SELECTED, lifetime(),
                                [this](const std::shared_ptr<PartSlot>& partSlot) { selectSlotFromCar(partSlot); });
    addChild(m_carView);
}

void TuningScreen::showProgress(double progress) {
    // Relies on the chrome, so the car view must not report progress before initialize() is done.
    m_chrome->showProgress(progress);
    // The exchange lets only the first report of 1 or more stop the log. Later reports, even lower
    // ones, leave carLoaded true.
    if (progress >= 1 && !std::exchange(carLoaded, true))
        XelLog::stopAndSendLog();
}

/// A banner takes the title's place, and the title keeps below both it and the back button.
void TuningScreen::keepTitleBelow(const DisplayObject& banner) {
    constexpr double GAP = 5;
    const double belowBack = backButton() ? std::trunc(backButton()->y() + GAP) : 0;
    titleLabel().setY(std::max(banner.bounds().bottom() + GAP, belowBack));
    titleLabel().setVisible(false);
}

void TuningScreen::selectSlotFromCar(const std::shared_ptr<PartSlot>& partSlot) {
    // The tapped vinyl is taken in any case: left in the view, it would be mistaken for the next part that is picked.
    const auto tappedVinyl = std::exchange(m_carView->saveSelectedPart, nullptr);
    m_carView->saveSelectedColor.reset();
    // Taps are ignored while the controls are faded out, as during a screenshot, and when the menu
    // turns the slot down. Neither case opens the drawer or plays the sound.
    if (m_fade.isHidden() || !m_menu->selectFromCar(partSlot, tappedVinyl))
        return;
    if (!menuVisible())
        openMenu();
    alertSoundPlay();
}

} // namespace gearwick
