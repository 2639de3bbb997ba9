/*
 * Builds the controls that surround the car, places them in the frame whose size the screen hands
 * over, and turns their presses and changes into events of that screen. The constructor makes
 * every control once, and showCar() then fits the screw and the shaving switch to a car. A
 * layout() has to follow showCar(), because the screw is placed by its height. Three separate
 * flags say what may be used; updateAvailability() combines them and passes the result to the
 * ChromeFade that the screen shares with this object.
 */
#include "view/components/tuning/TuningChrome.h"

#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "model/editing/StateRules.h"
#include "platform/runtime/Numbers.h"
#include "view/ShareMenuButton.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/core/Style.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/panels/TuningProgressBar.h"
#include "view/components/tuning/panels/TuningSuspensionControl.h"

namespace gearwick {

namespace {

constexpr double MARGIN = 10;
constexpr double BUTTON_GAP = 8;
constexpr double EXPORT_BUTTON_GAP = 10;
constexpr double BOTTOM_ROW_MARGIN = 11;
constexpr double SCREW_X = 15;
constexpr double SCREW_BOTTOM_MARGIN = 20;
constexpr double SHAVING_WIDTH_IN_BUTTONS = 3;

constexpr QSizeF TITLE_SIZE{200, 15};
constexpr double TITLE_Y = 15;
constexpr double TITLE_FONT_SIZE = 14;
constexpr Rgb TITLE_COLOR = 0xFEFFFF;

constexpr double PROGRESS_WIDTH_SHARE = 0.25;
constexpr double PROGRESS_BOTTOM_MARGIN = 30;

/// Lines up the visible buttons leftwards from `right`.
void placeRow(std::initializer_list<std::shared_ptr<Button>> buttons, double right, double y, double gap) {
    // The row grows from its right end: with `right` at 1014, a gap of 8 and buttons 40 wide, the
    // first lands at x 974 and the next at 926. A hidden button is skipped before `right` moves,
    // so it leaves no hole.
    for (const auto& button : buttons) {
        if (!button->visible())
            continue;
        button->setPosition(right - button->width(), y);
        right = button->x() - gap;
    }
}

} // namespace

TuningChrome::TuningChrome(EventDispatcher& screen, ChromeFade& fade) : m_screen(screen), m_fade(fade) {
    m_fullscreenButton = addButton("fullscreen", TuningScreen::FULLSCREEN_SELECTED);
    m_photoButton = addButton("photoButton", TuningScreen::PHOTO_BUTTON_SELECTED);
    m_saveButton = addButton("saveTunning", TuningScreen::SAVE_TUNING_SELECTED);
    m_settingsButton = addButton("settingsButton", TuningScreen::SETTINGS_SELECTED);
    m_downloadsButton = addButton("downloadsButton", TuningScreen::DOWNLOADS_BUTTON_SELECTED);
    addShareButton();
    // These four are made and then hidden rather than left out, because layout() and
    // addShavingCheck() measure m_downloadsButton in the export edition too.
    for (const auto& button : ChromeFade::Views{m_saveButton, m_settingsButton, m_downloadsButton, m_shareButton})
        button->setVisible(!constants().isExport);

    m_suspensionControl = addNew<TuningSuspensionControl>();
    // Whether the screw is of use depends on the car, so it stays hidden until showCar().
    m_suspensionControl->setVisible(false);
    addShavingCheck();

    m_progressHolder = addNew<Sprite>();
    m_progressHolder->setTouchable(false);
    m_progressBar = m_progressHolder->addNew<TuningProgressBar>();

    m_titleLabel =
        addNew<MultilingualLabel>(TextFormat{Font::CURSIVE, TITLE_FONT_SIZE, TITLE_COLOR, HorizontalAlign::Center});
    m_titleLabel->setSize(TITLE_SIZE.width(), TITLE_SIZE.height());
    m_titleLabel->setText(constants().isExport ? constants().exportAppTitle : "Gearwick");
    m_titleLabel->setTouchable(false);
}

void TuningChrome::showCar(const Car& car, int screwValue) {
    m_shavingCheck->setVisible(offersShaving(car));
    // The left side of the switch stands for a car that is not shaved, hence the negation.
    m_shavingCheck->setLeftIsSelected(!isShaved(car));

    // A maximum of 0 marks a car without adjustable suspension.
    m_suspensionControl->setVisible(car.maxSuspension != 0);
    m_suspensionControl->setMinMaxSuspension(car.minSuspension, car.maxSuspension);
    // The height of the control is what shows the value. A value that would need a height beyond
    // either limit is shown at that limit.
    m_suspensionControl->setHeight(std::clamp(m_suspensionControl->heightForSuspension(screwValue),
                                              TuningSuspensionControl::MIN_HEIGHT,
                                              TuningSuspensionControl::MAX_HEIGHT));
}

void TuningChrome::showProgress(double progress) {
    m_progressBar->report(progress);
}

void TuningChrome::layout(QSizeF frame) {
    const double right = frame.width() - MARGIN;
    placeRow({m_shareButton, m_photoButton, m_fullscreenButton}, right, MARGIN,
             constants().isExport ? EXPORT_BUTTON_GAP : BUTTON_GAP);
    // The downloads button sets the height for the whole row: 40 high in a frame of 600, it puts
    // the row at y 549.
    placeRow({m_downloadsButton, m_settingsButton, m_saveButton}, right,
             frame.height() - BOTTOM_ROW_MARGIN - m_downloadsButton->height(), BUTTON_GAP);
    // Truncation keeps the title on whole coordinates: a frame 1025 wide gives 412.5, which
    // becomes 412.
    m_titleLabel->setPosition(truncateToInt((frame.width() - TITLE_SIZE.width()) / 2), TITLE_Y);

    // The screw and the switch stand on one line. In a frame 600 high it lies at 580, so a screw
    // 120 high starts at 460; after a change of height the top is wrong until the next layout.
    const double screwBottom = frame.height() - SCREW_BOTTOM_MARGIN;
    m_suspensionControl->setPosition(SCREW_X, screwBottom - m_suspensionControl->height());
    m_shavingCheck->setPosition(m_downloadsButton->width() + MARGIN, screwBottom - m_shavingCheck->height());

    // The width goes first because the next statement reads it back to centre the bar: a frame
    // 1024 wide gives a bar of 256 at x 384.
    m_progressBar->setWidth(frame.width() * PROGRESS_WIDTH_SHARE);
    m_progressBar->setPosition(truncateToInt((frame.width() - m_progressBar->width()) / 2),
                               frame.height() - PROGRESS_BOTTOM_MARGIN);
}

void TuningChrome::closeShareMenu() {
    m_shareButton->closeMenu();
}

void TuningChrome::enableButtons(bool enabled) {
    m_buttonsEnabled = enabled;
    updateAvailability();
}

void TuningChrome::enableButtonsCamber(bool enabled) {
    // Kept apart from m_buttonsEnabled, so that closing the wheel settings cannot bring back
    // buttons that enableButtons() still holds disabled.
    m_wheelSettingsClosed = enabled;
    updateAvailability();
}

void TuningChrome::setSuspensionEnabled(bool enabled) {
    m_suspensionEnabled = enabled;
    updateAvailability();
}

ChromeFade::Views TuningChrome::fadingViews() const {
    auto views = buttons();
    // The loading bar keeps telling how far the pictures have come.
    views.push_back(m_suspensionControl);
    return views;
}

void TuningChrome::updateWithLanguage(const Language& language) {
    m_titleLabel->updateWithLanguage(language);
    m_shavingCheck->updateWithLanguage(language);
    m_shavingCheck->setTopTitle(language.translate("mob_features", "shaving").toUpper());
}

std::shared_ptr<Button> TuningChrome::addButton(const QString& textureName, EventType<> event) {
    auto button = ButtonFactory::circleButton(textureName);
    forward(*button, Button::TRIGGERED, event);
    addChild(button);
    return button;
}

// A press on this button only opens its menu. The screen hears nothing until a network is chosen
// there.
void TuningChrome::addShareButton() {
    m_shareButton = ButtonFactory::menuOfShareButton("shareButton");
    m_shareButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { m_shareButton->openMenu(); });
    forward(*m_shareButton, ShareMenuButton::FACEBOOK_CHOSEN, TuningScreen::SHARE_FB_SELECTED);
    forward(*m_shareButton, ShareMenuButton::VK_CHOSEN, TuningScreen::SHARE_VK_SELECTED);
    addChild(m_shareButton);
}

// Must run after m_downloadsButton is made, since the switch takes its height from that button and
// three times its width.
void TuningChrome::addShavingCheck() {
    m_shavingCheck = BrandsScreen::customCheckFactory("OFF", "ON", "shaving", true);
    m_shavingCheck->setSize(m_downloadsButton->width() * SHAVING_WIDTH_IN_BUTTONS, m_downloadsButton->height());
    forward(*m_shavingCheck, Control::CHANGE, TuningScreen::SHAVING_SELECTED);
    addChild(m_shavingCheck);
}

void TuningChrome::forward(EventDispatcher& control, EventType<> happening, EventType<> screenEvent) {
    // The listener is bound to the lifetime of the screen, which it sends to, but it reaches the
    // screen through this object. The chrome therefore has to last as long as its controls can
    // still report.
    control.addEventListener(happening, m_screen.lifetime(),
                             [this, screenEvent] { m_screen.dispatchEvent(screenEvent); });
}

void TuningChrome::updateAvailability() {
    // With the wheel settings open and the other two flags true, the buttons are unavailable and
    // the screw stays usable. With only m_suspensionEnabled false it is the other way round.
    for (const auto& button : buttons())
        m_fade.setAvailable(*button, m_buttonsEnabled && m_wheelSettingsClosed);
    m_fade.setAvailable(*m_suspensionControl, m_buttonsEnabled && m_suspensionEnabled);
}

ChromeFade::Views TuningChrome::buttons() const {
    // Both updateAvailability() and fadingViews() build on this list, so a control added here is
    // disabled and faded with the rest. The screw is absent because it follows a flag of its own.
    return {m_fullscreenButton, m_photoButton,     m_shareButton, m_saveButton,
            m_settingsButton,   m_downloadsButton, m_shavingCheck};
}

} // namespace gearwick
