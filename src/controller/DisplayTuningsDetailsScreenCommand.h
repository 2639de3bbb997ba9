#pragma once

#include "platform/mvc/Command.h"
#include "view/DisplayNotifications.h"

namespace gearwick {

/// Opens one tuning of the garage.
struct DisplayTuningsDetailsScreenCommand : Command {
    void execute(const Notifications::DisplayTuningsDetailsScreen& body) const;
};

} // namespace gearwick
