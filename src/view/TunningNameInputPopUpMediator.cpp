/*
 * Keeps the OK button on just while the pop-up is open and holds a name, and on OK asks for its
 * removal before handing the name on.
 */
#include "view/TunningNameInputPopUpMediator.h"

#include "view/DisplayNotifications.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

namespace gearwick {

TunningNameInputPopUpMediator::TunningNameInputPopUpMediator(const std::shared_ptr<TunningNameInputPopUp>& popUp)
    : PopUpMediator(popUp), m_view(*popUp) {}

void TunningNameInputPopUpMediator::onRegister() {
    PopUpMediator::onRegister();
    onView(TunningNameInputPopUp::NAME_CHANGED, [this] { updateOkButton(); });
    onView(TunningNameInputPopUp::OK_BUTTON_SELECTED, [this] { confirm(); });
    updateOkButton();
}

void TunningNameInputPopUpMediator::updateOkButton() {
    // The isClosing() check keeps an edit made while the pop-up closes from enabling the button
    // that confirm() has disabled.
    m_view.setOKButtonEnabled(!m_view.isClosing() && !m_view.tuningName().isEmpty());
}

void TunningNameInputPopUpMediator::confirm() {
    m_view.setOKButtonEnabled(false);
    sendNotification(Notifications::REMOVE_POP_UP, popUp());
    sendNotification(Notifications::TUNING_BEGIN_ADDING, m_view.tuningName());
}

} // namespace gearwick
