#include "platform/controls/Screen.h"

#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Stage.h"

namespace gearwick {

Screen::Screen() {
    addEventListener(ADDED_TO_STAGE, lifetime(), [this] {
        stage().keyboard().addKeyHandler(
            {m_onStage.renew(), [this](const KeyEvent& event) { return handleKey(event.key); }});
    });
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] { m_onStage.cancel(); });
}

bool Screen::handleKey(int key) {
    const auto navigator = owner();
    const bool leaving = navigator && navigator->activeScreen().get() != this;
    if (key != Qt::Key_Back || leaving || !m_backButtonHandler)
        return false;
    m_backButtonHandler();
    return true;
}

} // namespace gearwick
