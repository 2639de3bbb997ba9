#pragma once

#include "platform/mvc/Command.h"

namespace gearwick {

class Car;

/// Offers the parts of a car for download.
struct DisplayDownloadsPopUpCommand : Command {
    void execute(const std::shared_ptr<Car>& car) const;
};

} // namespace gearwick
