#pragma once

#include "model/users/UsersProxy.h"
#include "platform/mvc/Command.h"
#include "view/WindowMediator.h"
#include "view/components/brands/BrandsScreen.h"

namespace gearwick {

/// Pushes the home screen, and counts that as a start of the application.
struct DisplayBrandsScreenCommand : Command {
    void execute() const {
        WindowMediator::current().pushScreen(std::make_shared<BrandsScreen>());
        retrieveProxy<UsersProxy>().ShowRateBoxIfNeed();
    }
};

} // namespace gearwick
