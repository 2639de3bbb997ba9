/*
 * Asks UsersProxy for a current user and answers with one of two notifications, leaving it to
 * their receivers to act.
 */
#include "controller/AuthUserCommand.h"

#include "model/users/UsersProxy.h"
#include "view/DisplayNotifications.h"

namespace gearwick {

void AuthUserCommand::execute() const {
    if (retrieveProxy<UsersProxy>().currentUser())
        sendNotification(Notifications::USER_AUTHENTICATED, {.wasAlreadyAuthenticated = true});
    else
        sendNotification(Notifications::DISPLAY_LOGIN_SCREEN, {});
}

} // namespace gearwick
