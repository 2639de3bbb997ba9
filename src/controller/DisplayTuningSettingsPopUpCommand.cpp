/*
 * Copies the car and the camera bitmap from the notification into a new pop-up, so both are set
 * before the window receives it.
 */
#include "controller/DisplayTuningSettingsPopUpCommand.h"

#include "view/WindowMediator.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"

namespace gearwick {

void DisplayTuningSettingsPopUpCommand::execute(const Notifications::DisplayTuningSettingsPopUp& body) const {
    const auto popUp = std::make_shared<TuningSettingsPopUp>();
    popUp->car = body.car;
    popUp->bitmapdataFromCamera = body.bitmapdataFromCamera;
    WindowMediator::current().addPopUp(popUp);
}

} // namespace gearwick
