/*
 * Stacks a minus button, a round number label and a plus button, and keeps the number that the two
 * buttons move by one. setRange() replaces the number and its limits without an event, while a tap
 * goes through changeRadius(), which redraws and then sends CHANGE, so a listener already reads
 * the new curRadius(). The look of the buttons is derived in refresh(), which has to follow a
 * change of the number or of a limit.
 */
#include "view/components/tuning/cells/DiskSizeStepper.h"

#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double WIDTH = 23;
constexpr double BUTTON_SIZE = 20;
constexpr double MINUS_HEIGHT = 16;
constexpr double GAP = 3;
constexpr int REACH = 7;
constexpr double LABEL_SIZE = 8;
/// The digits sit a little up and left of the middle of their round ground.
constexpr QPointF LABEL_OFFSET{-0.5, -1};

/// A spent button still takes its taps, so that they do not reach the cell behind it.
void setUsable(Button& button, bool usable) {
    setAvailable(button, usable);
    button.setTouchable(true);
    button.setEnabled(usable);
}

} // namespace

DiskSizeStepper::DiskSizeStepper() {
    m_minus = addButton("btn_radius_minus", MINUS_HEIGHT);
    m_sizeLabel = addButton("btn_radius", BUTTON_SIZE);
    m_plus = addButton("btn_radius_plus", BUTTON_SIZE);
    setMeasuredSize(WIDTH, m_plus->bounds().bottom());

    m_sizeLabel->setLabelFormat({Font::ARIAL, LABEL_SIZE, Color::CIRCLE_BUTTON_TEXT, HorizontalAlign::Center, true});
    m_sizeLabel->setLabelOffset(LABEL_OFFSET);
    m_sizeLabel->setTouchable(false);
    m_sizeLabel->setEnabled(false);
    m_minus->addEventListener(Button::TRIGGERED, lifetime(), [this] { changeRadius(-1); });
    m_plus->addEventListener(Button::TRIGGERED, lifetime(), [this] { changeRadius(+1); });
    refresh();
}

void DiskSizeStepper::setRange(int radius, int minSize, int maxSize) {
    m_curRadius = radius;
    m_minSize = minSize;
    m_maxSize = maxSize;
    refresh();
}

std::shared_ptr<Button> DiskSizeStepper::addButton(const QString& textureName, double height) {
    const auto button = ButtonFactory::circleButton(textureName);
    button->setSize(BUTTON_SIZE, height);
    // Goes below what was added before, so the order of the calls is the order on screen. Heights
    // of 16, 20 and 20 with gaps of 3 give tops of 0, 19 and 42 and a total height of 62.
    button->setPosition((WIDTH - BUTTON_SIZE) / 2, children().empty() ? 0 : childrenBounds().bottom() + GAP);
    button->setHitAreaPadding(REACH);
    addChild(button);
    return button;
}

void DiskSizeStepper::changeRadius(int step) {
    m_curRadius += step;
    refresh();
    dispatchEvent(CHANGE);
}

void DiskSizeStepper::refresh() {
    // With a range of 15 to 17, minus is spent at 15 and plus at 17. This is what keeps the number
    // within its limits, as changeRadius() does not check them.
    setUsable(*m_minus, m_curRadius > m_minSize);
    setUsable(*m_plus, m_curRadius < m_maxSize);
    m_sizeLabel->setLabel(QString::number(m_curRadius));
}

} // namespace gearwick
