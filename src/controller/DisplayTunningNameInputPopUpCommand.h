#pragma once

#include "platform/mvc/Command.h"

namespace gearwick {

struct Tuning;

/// Asks for the name of a tuning that is about to be saved; the body is null for a new one.
struct DisplayTunningNameInputPopUpCommand : Command {
    void execute(const std::shared_ptr<Tuning>& tuning) const;
};

} // namespace gearwick
