/*
 * Waits for the share button, then passes the pop-up's text on as a notification and closes the
 * pop-up.
 */
#include "view/TuningSharingPopUpMediator.h"

#include "view/DisplayNotifications.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"

namespace gearwick {

TuningSharingPopUpMediator::TuningSharingPopUpMediator(const std::shared_ptr<TuningSharingPopUp>& popUp)
    : PopUpMediator(popUp), m_popUp(*popUp) {}

void TuningSharingPopUpMediator::onRegister() {
    PopUpMediator::onRegister();
    onView(TuningSharingPopUp::SHARE_BUTTON_SELECTED, [this] { share(); });
}

// The message is read and sent while the pop-up is still up, so the removal comes last.
void TuningSharingPopUpMediator::share() {
    sendNotification(Notifications::TUNING_SHARING_MESSAGE_ENTERED, m_popUp.message());
    sendNotification(Notifications::REMOVE_POP_UP, popUp());
}

} // namespace gearwick
