#pragma once

#include "platform/mvc/Command.h"
#include "view/WindowMediator.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"

namespace gearwick {

/// Asks for the message of a share.
struct DisplayTuningSharingPopUpCommand : Command {
    void execute(const QString& title) const {
        WindowMediator::current().addPopUp(
            std::make_shared<TuningSharingPopUp>(title.isEmpty() ? "SHARE ON FACEBOOK" : title));
    }
};

} // namespace gearwick
