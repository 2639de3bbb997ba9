/*
 * Shows the tuning screen's settings and reports what the user does as events; the work itself,
 * such as uploading or deleting, is left to the listeners. initialize() creates the controls that
 * the setters, the language update and the state changes use without a null check, so it has to
 * run before them. The owner switches between the normal state, which shows the controls, and the
 * uploading and deleting states, which replace them with a status text. Events go out in the
 * normal state only.
 */
#include "view/components/tuning/settings/TuningSettingsPopUp.h"

#include "model/cars/Car.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"
#include "view/components/tuning/settings/BackgroundStrip.h"

namespace gearwick {

namespace {

constexpr QSizeF SIZE{300, 200};
constexpr double PANEL_HEIGHT = 107;
constexpr double TEXT_SIZE = 9;

constexpr double LABEL_INSET = 10;
constexpr double LABEL_HEIGHT = 20;
constexpr double STRIP_OVERLAP = 10;
constexpr double STRIP_HEIGHT = 90;

/// The checks and buttons stand this far from the pop-up's sides.
constexpr double SIDE_MARGIN = 12.5;
constexpr double BUTTON_WIDTH = 110;
constexpr double GAP_BELOW_PANEL = 10;
constexpr double BUTTON_GAP = 5;
constexpr Rgb CAMERA_COLOR = 0x0F87B3;
constexpr double CHECK_DROP = 2;
constexpr double CHECK_PITCH = 30;
constexpr double CHECK_TOUCH_HEIGHT = 50;

} // namespace

TuningSettingsPopUp::TuningSettingsPopUp() {
    setSize(SIZE.width(), SIZE.height());
}

void TuningSettingsPopUp::setSettings(const Settings& settings) {
    // The check is the only store of this setting; autoscrollEnabled() reads it back from there.
    m_autoscrollCheck->setSelected(settings.autoscrollEnabled);
}

bool TuningSettingsPopUp::autoscrollEnabled() const {
    return m_autoscrollCheck->isSelected();
}

void TuningSettingsPopUp::setCarBackgrounds(Backgrounds backgrounds) {
    m_carBackgrounds = std::move(backgrounds);
    updateCarBackgroundsViews();
}

void TuningSettingsPopUp::updateCarBackgroundsViews() {
    // Uses the stored list, so a caller can redraw the cells without handing the list over again.
    m_strip->showBackgrounds(m_carBackgrounds);
}

const Button& TuningSettingsPopUp::uploadBackgroundButton() const {
    return *m_uploadBackgroundButton;
}

Sprite::Children TuningSettingsPopUp::objectsToHideWhileUploading() const {
    // Also the list by which enterState() shows and hides the controls; a new control that must
    // vanish during work belongs here.
    return {contentBackgroundImage(), m_stripLabel,      m_strip,
            m_defaultBackgroundCheck, m_autoscrollCheck, m_cameraButton,
            m_uploadBackgroundButton};
}

void TuningSettingsPopUp::updateWithLanguage(const Language& language) {
    // Kept because updateInfoText() needs it again at each change of state, long after this call.
    m_language = language;
    passLanguageToChildren(language);
    setTitle(language.translate("mob_settings", "settings"));
    m_stripLabel->setText(language.translate("mob_saving", "selectBackground"));
    m_defaultBackgroundCheck->setLabel(language.translate("mob_saving", "defaultBackground"));
    m_autoscrollCheck->setLabel(language.translate("mob_settings", "autoscroll"));
    m_uploadBackgroundButton->setLabel(language.translate("mob_saving", "uploadBackground"));
    updateInfoText();
}

void TuningSettingsPopUp::initialize() {
    PopUp::initialize();
    addStrip();
    addChecks();
    m_cameraButton = addButton("cameraButton", CAMERA_COLOR, SNAPSHOT_CAMERA_SELECTED);
    m_cameraButton->setLabel("Take photo");
    m_uploadBackgroundButton = addButton("uploadBackgroundButton", Color::ACCENT, UPLOAD_BACKGROUND_SELECTED);
    m_infoLabel = addStatusLabel();
    // Has to come last, since it sets the visibility of all the controls made above and the text
    // of the status label.
    enterNormalState();
}

void TuningSettingsPopUp::draw() {
    PopUp::draw();
    // Positions depend on the size alone, so other redraws skip the layout.
    if (isInvalid(Invalid::SIZE))
        layoutContent();
}

void TuningSettingsPopUp::addStrip() {
    m_stripLabel = addNew<MultilingualLabel>(TextFormat{Font::ARIAL, TEXT_SIZE, Color::CHROME});
    m_strip = addNew<BackgroundStrip>();
    m_strip->addEventListener(BackgroundStrip::CELL_TAPPED, lifetime(),
                              [this](const std::shared_ptr<CarBackground>& background) {
                                  reportBackground(BACKGROUND_SELECTED, background);
                              });
    m_strip->addEventListener(BackgroundStrip::DELETE_TAPPED, lifetime(),
                              [this](const std::shared_ptr<CarBackground>& background) {
                                  reportBackground(DELETE_BACKGROUND_SELECTED, background);
                              });
}

void TuningSettingsPopUp::addChecks() {
    // Read just once; a later change of the car's background does not reach the check from here.
    const bool hasBackground = car && car->selectedBackground;
    m_defaultBackgroundCheck = addCheck("defaultBackgroundCheck");
    // Set before the listener is added, so that the initial tick is not reported as a choice by
    // the user.
    m_defaultBackgroundCheck->setSelected(!hasBackground);
    // When the default is already in use the check is ticked and locked, as there is no other
    // background to return to.
    m_defaultBackgroundCheck->setTouchable(hasBackground);
    m_defaultBackgroundCheck->addEventListener(CHANGE, lifetime(), [this] {
        // Only ticking is a choice, reported as a null background; unticking sends nothing.
        if (m_defaultBackgroundCheck->isSelected())
            reportBackground(BACKGROUND_SELECTED, nullptr);
    });
    m_autoscrollCheck = addCheck("autoscrollCheck");
}

std::shared_ptr<MultilingualCheck> TuningSettingsPopUp::addCheck(const QString& name) {
    auto check = ButtonFactory::check({Font::ARIAL, TEXT_SIZE, Color::WHITE});
    check->setName(name);
    check->setLabelHtml(true);
    // Asks for a minimum height only; the width of the touch area is left to the check.
    check->setMinTouchSize({0, CHECK_TOUCH_HEIGHT});
    addChild(check);
    return check;
}

std::shared_ptr<MultilingualButton> TuningSettingsPopUp::addButton(const QString& name, Rgb color, EventType<> event) {
    auto button = ButtonFactory::defaultButton2({}, color);
    button->setName(name);
    // Both buttons need this exact width, because layoutContent() computes their left edge from
    // it.
    button->setWidth(BUTTON_WIDTH);
    button->addEventListener(Button::TRIGGERED, lifetime(), [this, event] { report(event); });
    addChild(button);
    return button;
}

void TuningSettingsPopUp::layoutContent() {
    // Must precede the reading of the bounds, from which everything below is placed.
    contentBackgroundImage()->setHeight(PANEL_HEIGHT);
    const QRectF panel = contentBackgroundImage()->bounds();

    m_stripLabel->setPosition(panel.left() + LABEL_INSET, panel.top() + LABEL_INSET);
    m_stripLabel->setSize(panel.width() - 2 * LABEL_INSET, LABEL_HEIGHT);
    // The strip's box overlaps the label's, but the pictures do not: it starts 20 below the
    // panel's top, and a picture 64 high, centred in 90, starts 13 further down at 33, while the
    // label ends at 30.
    m_strip->setPosition(panel.left(), m_stripLabel->bounds().bottom() - STRIP_OVERLAP);
    m_strip->setSize(panel.width(), STRIP_HEIGHT);

    // The right edge of the buttons lies SIDE_MARGIN beyond the panel's. The checks take their
    // height and greatest width from this button, so it is placed before them.
    m_cameraButton->setPosition(panel.right() + SIDE_MARGIN - BUTTON_WIDTH, panel.bottom() + GAP_BELOW_PANEL);
    m_uploadBackgroundButton->setPosition(m_cameraButton->x(), m_cameraButton->bounds().bottom() + BUTTON_GAP);

    m_defaultBackgroundCheck->setPosition(SIDE_MARGIN, m_cameraButton->y() + CHECK_DROP);
    m_autoscrollCheck->setPosition(SIDE_MARGIN, m_defaultBackgroundCheck->y() + CHECK_PITCH);
    // The check starts at SIDE_MARGIN, so this width ends it BUTTON_GAP short of the buttons.
    for (const auto& check : {m_defaultBackgroundCheck, m_autoscrollCheck})
        check->setMaxWidth(m_cameraButton->x() - BUTTON_GAP - SIDE_MARGIN);
}

void TuningSettingsPopUp::enterState(State state) {
    // Stored first, as updateInfoText() chooses the text by it.
    m_state = state;
    for (const auto& object : objectsToHideWhileUploading())
        object->setVisible(state == State::Normal);
    m_infoLabel->setVisible(state != State::Normal);
    updateInfoText();
}

void TuningSettingsPopUp::updateInfoText() {
    // The normal state gets the uploading text too, which does no harm because the label is hidden
    // then.
    const QString text = m_state == State::Deleting ? m_language.translate("mob_downloads", "deleting")
                                                    : m_language.translate("mob_alertsAndOverlays", "uploading");
    m_infoLabel->setText(text.toUpper());
}

/// A second finger can still let go of a control after the first has put the pop-up to work.
void TuningSettingsPopUp::report(EventType<> event) {
    if (m_state == State::Normal && visible() && touchable())
        dispatchEvent(event);
}

void TuningSettingsPopUp::reportBackground(EventType<> event, const std::shared_ptr<CarBackground>& background) {
    // Stored before the event goes out, because the event carries no background and its listeners
    // ask selectedBackground() for it.
    m_selectedBackground = background;
    report(event);
}

} // namespace gearwick
