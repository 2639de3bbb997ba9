#pragma once

#include "platform/mvc/Command.h"
#include "view/DisplayNotifications.h"

namespace gearwick {

/// Opens the settings of the tuning screen; a photo from the camera is uploaded there.
struct DisplayTuningSettingsPopUpCommand : Command {
    void execute(const Notifications::DisplayTuningSettingsPopUp& body) const;
};

} // namespace gearwick
