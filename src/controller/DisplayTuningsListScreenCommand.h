#pragma once

#include "platform/mvc/Command.h"

namespace gearwick {

/// Opens the garage.
struct DisplayTuningsListScreenCommand : Command {
    void execute() const;
};

} // namespace gearwick
