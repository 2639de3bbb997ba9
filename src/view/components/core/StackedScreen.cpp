/*
 * Names each screen from a run-wide counter and turns a press of its back button into a call of
 * the back handler. The constructor sets that handler to send BACK_BUTTON_SELECTED, so a subclass
 * that sets its own afterwards replaces the event.
 */
#include "view/components/core/StackedScreen.h"

#include "platform/runtime/PerRun.h"
#include "view/components/core/ButtonFactory.h"

namespace gearwick {

namespace {

constexpr QPointF BACK_BUTTON_POSITION{10, 10};

PerRun<int> screenCount{0};

} // namespace

StackedScreen::StackedScreen() : m_id((*screenCount)++) {
    setBackButtonHandler({lifetime(), [this] { dispatchEvent(BACK_BUTTON_SELECTED); }});
}

QString StackedScreen::screenName() const {
    return QString("Screen_%1").arg(m_id);
}

// The flag is read here, so it must be set before this runs.
void StackedScreen::initializeBackButton() {
    if (!hasBackButton)
        return;
    m_backButton = ButtonFactory::circleButton("backButton");
    m_backButton->setPosition(BACK_BUTTON_POSITION);
    m_backButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { backButtonTriggeredHandler(); });
    addChild(m_backButton);
}

void StackedScreen::backButtonTriggeredHandler() {
    backButtonHandler()();
}

} // namespace gearwick
