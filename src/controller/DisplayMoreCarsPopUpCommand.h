#pragma once

#include "platform/mvc/Command.h"
#include "view/WindowMediator.h"
#include "view/components/morecars/MoreCarsPopUp.h"

namespace gearwick {

/// Opens the more-cars pop-up for the catalogue entry that was picked.
struct DisplayMoreCarsPopUpCommand : Command {
    void execute(const std::shared_ptr<Car>& car) const {
        const auto popUp = std::make_shared<MoreCarsPopUp>();
        popUp->car = car;
        WindowMediator::current().addPopUp(popUp);
    }
};

} // namespace gearwick
