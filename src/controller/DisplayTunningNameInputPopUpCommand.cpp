/*
 * Hands the tuning to a new name pop-up before the window receives it; a null tuning is passed on,
 * not rejected.
 */
#include "controller/DisplayTunningNameInputPopUpCommand.h"

#include "view/WindowMediator.h"
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

namespace gearwick {

void DisplayTunningNameInputPopUpCommand::execute(const std::shared_ptr<Tuning>& tuning) const {
    const auto popUp = std::make_shared<TunningNameInputPopUp>();
    popUp->tuning = tuning;
    WindowMediator::current().addPopUp(popUp);
}

} // namespace gearwick
