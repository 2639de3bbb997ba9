#include "platform/controls/Screen.h"

#include "platform/controls/PopUpManager.h"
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
    // A screen that has come back below a pop-up is asked before it, but the key is the pop-up's.
    if (key != Qt::Key_Back || leaving || !m_backButtonHandler || PopUpManager::hasModalPopUp())
        return false;
    m_backButtonHandler();
    return true;
}

} // namespace gearwick
