/*
 * Carries an alert from its fade-in to its disposal, while the derived class supplies the content.
 * Buttons are added first, then present() puts the alert on the stage, and the derived draw()
 * calls layoutAround() to size and centre it. A button, a touch outside and the time-out all end
 * in fadeOut(), which disposes of the alert and its outside layer.
 */
#include "view/components/core/Alert.h"

#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Numbers.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr Seconds FADE_DURATION = 0.35s;
constexpr double TOAST_WIDTH = 100;
constexpr double TOAST_BACKGROUND_ALPHA = 0.8;
constexpr double TOAST_FONT_SIZE = 15;
constexpr double BOX_WIDTH = 200;
constexpr double BOX_FONT_SIZE = 10;

} // namespace

Alert::Alert(bool simple, std::optional<double> width)
    : m_simpleAlert(simple), m_background(ButtonFactory::panelSkin()) {
    m_background->setAlpha(simple ? TOAST_BACKGROUND_ALPHA : 1);
    addChild(m_background);
    Control::setWidth(width.value_or(simple ? TOAST_WIDTH : BOX_WIDTH));
    setTouchable(!simple);
}

void Alert::addButton(const QString& title, Rgb color, Callback<void(bool)> handler, bool result) {
    const auto button = ButtonFactory::defaultButton(title, color);
    button->updateWithLanguage(Language::current());
    button->addEventListener(Button::TRIGGERED, lifetime(), [this, handler = std::move(handler), result] {
        // hide() only begins the fade, so the alert is still on the stage when the handler runs.
        hide();
        handler(result);
    });
    addChild(button);
    m_buttons.push_back(button);
}

// The alert must already be owned by a shared_ptr, which sharedFrom() hands to the stage. The
// outside layer is added first so that it lies beneath the alert. A time-out of zero or less sets
// no timer.
void Alert::present(Seconds hideTimeout) {
    if (!m_simpleAlert)
        addOutsideLayer();
    setAlpha(0);
    stage().addChild(sharedFrom(this));
    tween(lifetime(), *this, FADE_DURATION, Easing::EaseInOut).alpha(1);
    if (hideTimeout > 0s)
        clock().delayCall(lifetime(), hideTimeout, [this] { fadeOut(); });
}

void Alert::fadeOut() {
    if (std::exchange(m_hiding, true))
        return;
    for (const auto& button : m_buttons)
        button->setVisible(false);
    // The fade-in may still be running and would work against this tween on the same alpha.
    removeTweensOf(*this);
    tween(lifetime(), *this, FADE_DURATION, Easing::EaseInOut).alpha(0).onComplete([this] {
        if (m_outsideLayer)
            m_outsideLayer->dispose();
        dispose();
    });
}

TextFormat Alert::messageFormat() const {
    return {Font::ARIAL, m_simpleAlert ? TOAST_FONT_SIZE : BOX_FONT_SIZE, Color::WHITE, HorizontalAlign::Center};
}

// Content 40 high makes a toast 100 high, as 40 + 30 is below the minimum. In a box with buttons
// 20 high, it gives 40 + 30 + 40 = 110.
double Alert::heightFor(double contentHeight) const {
    const double buttonRow = m_buttons.empty() ? 0 : m_buttons.front()->height() + 2 * PADDING;
    return std::max(m_simpleAlert ? MIN_HEIGHT : 0, contentHeight + 3 * PADDING + buttonRow);
}

double Alert::layoutAround(double contentHeight) {
    // The size has to be set first, because the panel, the buttons and the position are all
    // computed from it.
    setMeasuredSize(actualWidth(), heightFor(std::ceil(contentHeight)));
    m_background->setSize(actualWidth(), actualHeight());
    layoutButtons();
    setPosition((stage().stageWidth() - actualWidth()) / 2, (stage().stageHeight() - actualHeight()) / 2);

    const bool centred = m_simpleAlert && actualHeight() == MIN_HEIGHT;
    // In a toast at its least height, content 40 high starts at 30, with equal space above and
    // below.
    return centred ? (MIN_HEIGHT - contentHeight) / 2 : PADDING;
}

void Alert::addOutsideLayer() {
    m_outsideLayer = stage().addNew<Quad>(stage().stageWidth(), stage().stageHeight());
    m_outsideLayer->setAlpha(0);
    m_outsideLayer->addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) {
        if (event.touchOn(*m_outsideLayer, TouchPhase::Ended))
            hide();
    });
}

void Alert::layoutButtons() {
    double x = PADDING;
    for (const auto& button : m_buttons) {
        // Each button takes an equal share, with PADDING between them. In a box 200 wide, two
        // buttons get (180 + 10) / 2 - 10 = 85 each and stand at 10 and 105.
        button->setWidth(truncateToInt((contentWidth() + PADDING) / static_cast<double>(m_buttons.size()) - PADDING));
        button->setPosition(x, actualHeight() - button->height() - PADDING);
        x += button->width() + PADDING;
    }
}

} // namespace gearwick
