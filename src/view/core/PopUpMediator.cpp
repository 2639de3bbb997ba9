#include "view/core/PopUpMediator.h"

#include "com/utils/FlurryAds.h"
#include "view/DisplayNotifications.h"
#include "view/components/core/PopUp.h"

namespace gearwick {

PopUpMediator::PopUpMediator(const std::shared_ptr<PopUp>& popUp) : ExtendedMediator(popUp->popUpName(), popUp) {
    FlurryAds::hide();
}

void PopUpMediator::onRegister() {
    ExtendedMediator::onRegister();
    onView(PopUp::CLOSE_BUTTON_SELECTED, [this] { popUpCloseButtonSelectedHandler(); });
}

std::shared_ptr<PopUp> PopUpMediator::popUp() const {
    return std::static_pointer_cast<PopUp>(displayObject());
}

void PopUpMediator::popUpCloseButtonSelectedHandler() {
    sendNotification(Notifications::REMOVE_POP_UP, popUp());
    FlurryAds::show();
    // Also past the coordinator, whose blocker is set for as long as a banner of our own exists.
    if (const auto banner = FlurryAds::ourAdsButton->lock())
        banner->show();
}

} // namespace gearwick
