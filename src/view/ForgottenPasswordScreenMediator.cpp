/*
 * Asks the users proxy to reset the password of the typed email address and reacts to the answer.
 * A request starts in send, which blocks the button and puts up an alert, and ends with one of two
 * notifications. Both handlers take the alert down; success then leaves the screen, while failure
 * keeps it open for another try.
 */
#include "view/ForgottenPasswordScreenMediator.h"

#include "model/users/UsersProxy.h"
#include "view/DisplayNotifications.h"
#include "view/components/auth/ForgottenPasswordScreen.h"
#include "view/components/core/AlertView.h"

namespace gearwick {

ForgottenPasswordScreenMediator::ForgottenPasswordScreenMediator(const std::shared_ptr<ForgottenPasswordScreen>& screen)
    : StackedScreenMediator(screen), m_screen(*screen) {}

void ForgottenPasswordScreenMediator::listNotificationInterests() {
    on(Notifications::PASSWORD_RESET, [this] { confirmAndLeave(); });
    on(Notifications::PASSWORD_RESETTING_FAILED, [this] { handleFailure(); });
    StackedScreenMediator::listNotificationInterests();
}

void ForgottenPasswordScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    // Applies the rule before the first edit too, so an empty field starts with a disabled button.
    onView(DisplayObject::ADDED_TO_STAGE, [this] { applyButtonRule(); });
    onView(ForgottenPasswordScreen::EMAIL_CHANGED, [this] { applyButtonRule(); });
    onView(ForgottenPasswordScreen::SEND_SELECTED, [this] { send(); });
}

void ForgottenPasswordScreenMediator::applyButtonRule() {
    // Only emptiness is tested, so a single letter is enough to enable the button.
    m_screen.setSendButtonEnabled(!m_screen.email().isEmpty());
}

void ForgottenPasswordScreenMediator::send() {
    // Blocked before the request goes out, so that a second tap cannot send another one while the
    // first is pending.
    m_screen.setSendButtonEnabled(false);
    showLastingAlert("Loading");
    retrieveProxy<UsersProxy>().sendForgottenPassword(m_screen.email());
}

void ForgottenPasswordScreenMediator::confirmAndLeave() {
    hideAlert();
    AlertView::showBox(translate("mob_signup", "checkEmail"));
    sendNotification(Notifications::DISPLAY_PREVIOUS_SCREEN, {});
}

void ForgottenPasswordScreenMediator::handleFailure() {
    hideAlert();
    // The user may try again at once; the field's rule comes back with its next change.
    m_screen.setSendButtonEnabled(true);
}

} // namespace gearwick
