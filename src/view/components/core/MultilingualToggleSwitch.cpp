/*
 * Slides a thumb between the two halves of a bar. A tap on the button underneath starts the slide,
 * slide() moves the thumb frame by frame, and setLeftIsSelected() ends it, also when the owner
 * calls it midway. Both slide() and draw() take the thumb's resting place from thumbXFor(), so
 * they agree after a resize.
 */
#include "view/components/core/MultilingualToggleSwitch.h"

#include "view/components/core/ButtonFactory.h"
#include "view/components/core/HitExtButton.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr QSizeF DEFAULT_SIZE{26, 40};
constexpr double TOP_TITLE_HEIGHT = 12;
constexpr double TOP_TITLE_ALPHA = 0.7;
constexpr double SLIDE_PER_FRAME = 10;
constexpr Rgb THUMB_COLOR = 0xB01313;
constexpr Rgb TITLE_COLOR = 0xFEFFFF;

} // namespace

MultilingualToggleSwitch::MultilingualToggleSwitch(bool leftIsSelected)
    : m_touchButton(addNew<HitExtButton>()), m_track(ButtonFactory::barSkin("button2", Color::BLACK)),
      m_thumb(ButtonFactory::defaultButton2({}, THUMB_COLOR)), m_leftIsSelected(leftIsSelected) {
    m_touchButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { startSlide(); });
    for (const auto& part : {m_track, m_thumb}) {
        // Taps have to pass through to m_touchButton, which was added first and lies beneath the
        // other parts.
        part->setTouchable(false);
        addChild(part);
    }
    m_leftLabel = addTitle(7);
    m_rightLabel = addTitle(7);
    m_topLabel = addTitle(8);
    m_topLabel->setAlpha(TOP_TITLE_ALPHA);
    setMeasuredSize(DEFAULT_SIZE.width(), DEFAULT_SIZE.height());
}

void MultilingualToggleSwitch::setLeftIsSelected(bool left) {
    // A slide under way is dropped, so no CHANGE comes from it and the next tap can start a new
    // one.
    m_slide.cancel();
    m_sliding = false;
    m_leftIsSelected = left;
    m_thumb->setX(thumbXFor(left));
}

void MultilingualToggleSwitch::setLeftTitle(const QString& title) {
    m_leftLabel->setLabel(title);
}

void MultilingualToggleSwitch::setRightTitle(const QString& title) {
    m_rightLabel->setLabel(title);
}

void MultilingualToggleSwitch::setTopTitle(const QString& title) {
    m_topLabel->setLabel(title);
}

void MultilingualToggleSwitch::updateWithLanguage(const Language& language) {
    for (const auto& label : {m_leftLabel, m_rightLabel, m_topLabel})
        label->updateWithLanguage(language);
}

void MultilingualToggleSwitch::draw() {
    if (!isInvalid(Invalid::SIZE))
        return;
    const double half = actualWidth() / 2;
    const auto placeInBar = [this](DisplayObject& part, double x, double width) {
        part.setPosition(x, TOP_TITLE_HEIGHT);
        part.setSize(width, actualHeight() - TOP_TITLE_HEIGHT);
    };
    m_touchButton->setSize(actualWidth(), actualHeight());
    m_topLabel->setSize(actualWidth(), TOP_TITLE_HEIGHT);
    placeInBar(*m_track, 0, actualWidth());
    placeInBar(*m_leftLabel, 0, half);
    placeInBar(*m_rightLabel, half, half);
    // A layout in mid-slide leaves the thumb where it is, and slide() carries on from there
    // towards the new width's target.
    placeInBar(*m_thumb, m_sliding ? m_thumb->x() : thumbXFor(m_leftIsSelected), half);
}

std::shared_ptr<MultilingualButton> MultilingualToggleSwitch::addTitle(double fontSize) {
    auto label = addNew<MultilingualButton>(TextFormat{Font::ARIAL, fontSize, TITLE_COLOR, HorizontalAlign::Center});
    label->setTouchable(false);
    return label;
}

void MultilingualToggleSwitch::startSlide() {
    // A tap during a slide is ignored; a second frame callback would double the speed.
    if (!std::exchange(m_sliding, true))
        clock().everyFrame(m_slide.lifetime(), [this](Seconds) { slide(); });
}

void MultilingualToggleSwitch::slide() {
    const double remaining = thumbXFor(!m_leftIsSelected) - m_thumb->x();
    // With a width of 26 the thumb goes from 0 to 10, then has 3 left, so the second frame puts it
    // on 13 exactly instead of overshooting.
    if (std::abs(remaining) > SLIDE_PER_FRAME) {
        m_thumb->setX(m_thumb->x() + std::copysign(SLIDE_PER_FRAME, remaining));
        return;
    }
    // The side changes before the event, so listeners already read the new one.
    setLeftIsSelected(!m_leftIsSelected);
    dispatchEvent(CHANGE);
}

double MultilingualToggleSwitch::thumbXFor(bool left) const {
    return left ? 0 : actualWidth() / 2;
}

} // namespace gearwick
