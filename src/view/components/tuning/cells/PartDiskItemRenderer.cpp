/*
 * Extends the cell of a part with what a wheel needs: a size stepper, a settings button and a
 * larger back arrow. commitData() hands the wheel's sizes to the stepper, and draw() then decides
 * which buttons show and fits the caption beside them. A step of the stepper is written into the
 * wheel by applySize() and announced through the owner list, as is a press of the settings button.
 * Taps on the cell itself pass through touchHandler(), which lets those on its face through to the
 * base class.
 */
#include "view/components/tuning/cells/PartDiskItemRenderer.h"

#include "model/core/Json.h"
#include "model/parts/PartDisk.h"
#include "platform/controls/ListBase.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/tuning/cells/DiskSizeStepper.h"

namespace gearwick {

namespace {

/// The settings pop-over of a neighbour reaches into this margin.
constexpr double SIDE_MARGIN = 8;
constexpr double PICTURE_SIZE = 32;
constexpr double BACK_BUTTON_SIZE = 31;
constexpr double SETTINGS_BUTTON_SIZE = 22;
/// From the picture's top right and top left corner.
constexpr QPointF SETTINGS_BUTTON_OFFSET{5, 21};
constexpr QPointF STEPPER_OFFSET{-29, -8};
constexpr double CAPTION_Y = 41;
constexpr double CAPTION_HEIGHT = 9;
constexpr double CAPTION_GAP = 3;
/// A wheel with fewer states has nothing to set but its light.
constexpr std::size_t LEAST_STATES_FOR_SETTINGS = 3;

std::shared_ptr<Button> roundButton(const QString& textureName, double size) {
    auto button = ButtonFactory::circleButton(textureName);
    button->setSize(size, size);
    return button;
}

// A size held as an array or an object is no single number and counts as 0.
int sizeProperty(const PartDisk& wheel, QLatin1StringView key) {
    const QJsonValue value = wheel.properties.value(key);
    return value.isArray() || value.isObject() ? 0 : json::integer(value);
}

} // namespace

std::shared_ptr<PartDisk> PartDiskItemRenderer::partDisk() const {
    return std::dynamic_pointer_cast<PartDisk>(part());
}

void PartDiskItemRenderer::initialize() {
    PartItemRenderer::initialize();
    m_backButton = roundButton("btn_back", BACK_BUTTON_SIZE);
    m_settingsButton = roundButton("btn_settings", SETTINGS_BUTTON_SIZE);
    addChild(m_backButton);
    addChild(m_settingsButton);
    m_stepper = addNew<DiskSizeStepper>();

    m_settingsButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { requestSettings(); });
    m_stepper->addEventListener(CHANGE, lifetime(), [this] { applySize(); });
}

void PartDiskItemRenderer::draw() {
    PartItemRenderer::draw();
    // The buttons come before the caption, because layoutCaption() asks whether the stepper is
    // visible.
    refreshButtons();
    layoutCaption();
}

void PartDiskItemRenderer::commitData() {
    PartItemRenderer::commitData();
    const auto wheel = partDisk();
    if (!wheel || wheel->radius <= 0) {
        // Equal limits offer no choice, so refreshButtons() keeps the stepper hidden for the back
        // entry and for a wheel without a radius.
        m_stepper->setRange(0, 0, 0);
        return;
    }
    // A size picked earlier wins over the wheel's own. With 17 picked and 15 in the properties the
    // stepper shows 17; with 0 picked it shows 15.
    const int size = wheel->selectedDiskSize > 0 ? wheel->selectedDiskSize : sizeProperty(*wheel, PartDisk::SIZE);
    m_stepper->setRange(size, sizeProperty(*wheel, PartDisk::MIN_SIZE), sizeProperty(*wheel, PartDisk::MAX_SIZE));
}

void PartDiskItemRenderer::refreshButtons() {
    const bool isBack = part() && part()->isBack;
    // True only if there is a part, since partDisk() is cast from it. The call of states() below
    // relies on that.
    const bool adjustable = isSelected() && partDisk();
    m_backButton->setVisible(isBack);
    // The button shows the same arrow as the entry's picture, and sharper.
    imageLoader()->setVisible(!isBack);
    m_stepper->setVisible(adjustable && m_stepper->offersChoice());
    m_settingsButton->setVisible(adjustable && part()->states().size() >= LEAST_STATES_FOR_SETTINGS);
}

void PartDiskItemRenderer::layout() {
    // The base layout is not called, so the ground, the picture and the buttons get their places
    // here; the caption follows in layoutCaption().
    background().setX(SIDE_MARGIN);
    background().setSize(actualWidth() - 2 * SIDE_MARGIN, actualHeight());

    // In a cell 87 wide the picture spans 27.5 to 59.5, which puts the settings button at 64.5 and
    // the stepper at -1.5, slightly outside the cell.
    const QRectF picture((actualWidth() - PICTURE_SIZE) / 2, 0, PICTURE_SIZE, PICTURE_SIZE);
    imageLoader()->setPosition(picture.topLeft());
    imageLoader()->setSize(picture.width(), picture.height());
    m_backButton->setX((actualWidth() - BACK_BUTTON_SIZE) / 2);
    m_settingsButton->setPosition(picture.topRight() + SETTINGS_BUTTON_OFFSET);
    m_stepper->setPosition(picture.topLeft() + STEPPER_OFFSET);
}

void PartDiskItemRenderer::layoutCaption() {
    // The caption is centred unless that would run it into the stepper. In a cell 87 wide with the
    // stepper ending at 21.5, it may start no further left than 24.5: a caption 40 wide would be
    // centred at 23.5 and is moved to 24.5.
    const double leftmost = m_stepper->visible() ? m_stepper->bounds().right() + CAPTION_GAP : 0;
    label()->setMaxWidth(actualWidth() - leftmost);
    label()->setHeight(CAPTION_HEIGHT);
    label()->setPosition(std::max(leftmost, (actualWidth() - label()->width()) / 2), CAPTION_Y);
}

void PartDiskItemRenderer::applySize() {
    const auto list = owner();
    if (!list || !isSelected() || !partDisk())
        return;
    // Kept in the wheel and not in the cell, so commitData() finds the size again when the wheel
    // is shown anew.
    partDisk()->selectedDiskSize = m_stepper->curRadius();
    // Each size has states of its own.
    invalidate(Invalid::STATE);
    // Sent after the size is stored, so that listeners read the new one from the wheel.
    list->dispatchEvent(EVENT_CHANGE_PART_DATA);
}

void PartDiskItemRenderer::requestSettings() {
    if (const auto list = owner())
        list->dispatchEvent(EVENT_OPEN_DISK_SETTINGS_VIEW, {sharedFrom(this)});
}

// Passes an event on only if a touch has ended on this cell and belongs to its face; other phases
// do not reach the base class from here.
void PartDiskItemRenderer::touchHandler(const TouchEvent& event) {
    // A tap on the stepper or the settings must not count as a second tap on the wheel, which would take it off.
    if (const auto touch = event.touchOn(*this, TouchPhase::Ended); touch && beganOnFace(*touch))
        PartItemRenderer::touchHandler(event);
}

// Lists what counts as the wheel itself. The stepper and the settings button are left out on
// purpose, and a new child that should pick the wheel when tapped has to be added here.
bool PartDiskItemRenderer::beganOnFace(const Touch& touch) const {
    return touch.isTouching(background()) || touch.isTouching(*imageLoader()) || touch.isTouching(*label()) ||
           touch.isTouching(*m_backButton);
}

} // namespace gearwick
