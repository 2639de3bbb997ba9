#pragma once

#include "platform/mvc/Command.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"

namespace gearwick {

// The commands that build no view of their own.

/// Goes one screen back, or to the screen at the body's level.
struct DisplayPreviousScreenCommand : Command {
    void execute(const Notifications::DisplayPreviousScreen& body) const {
        if (body.backLevel > 0)
            WindowMediator::current().popToRootScreen(body.backLevel);
        else
            WindowMediator::current().popScreen();
    }
};

struct DisplayRootScreenCommand : Command {
    void execute() const { WindowMediator::current().popToRootScreen(); }
};

struct RemovePopUpCommand : Command {
    void execute(const std::shared_ptr<PopUp>& popUp) const { WindowMediator::current().removePopUp(popUp); }
};

} // namespace gearwick
