/*
 * Listens for the back button of a screen once registered, and asks for the previous screen with
 * the level that the screen holds at that moment.
 */
#include "view/core/StackedScreenMediator.h"

#include "view/DisplayNotifications.h"
#include "view/components/core/StackedScreen.h"

namespace gearwick {

StackedScreenMediator::StackedScreenMediator(const std::shared_ptr<StackedScreen>& stackedScreen)
    : ExtendedMediator(stackedScreen->screenName(), stackedScreen) {}

void StackedScreenMediator::onRegister() {
    ExtendedMediator::onRegister();
    onView(StackedScreen::BACK_BUTTON_SELECTED, [this] { stackedScreenBackButtonSelectedHandler(); });
}

// The cast is unchecked. It holds because the constructor takes nothing but a StackedScreen as the
// display object.
StackedScreen& StackedScreenMediator::stackedScreen() const {
    return static_cast<StackedScreen&>(*displayObject());
}

void StackedScreenMediator::stackedScreenBackButtonSelectedHandler() {
    sendNotification(Notifications::DISPLAY_PREVIOUS_SCREEN, {stackedScreen().backLevel});
}

} // namespace gearwick
