#pragma once

#include "platform/mvc/Command.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"
#include "view/components/tuning/TuningScreen.h"

namespace gearwick {

/// Opens the editor on a car of the catalogue, on a restored one, or on the car view that the garage lends it.
struct DisplayTuningScreenCommand : Command {
    void execute(const Notifications::DisplayTuningScreen& body) const {
        const auto screen = std::make_shared<TuningScreen>();
        screen->setCar(body.car);
        screen->setCarView(body.carView);
        screen->carViewBorrowed = body.carView != nullptr;
        screen->backLevel = body.backLevel;
        screen->tunning = body.tunning;
        screen->loadedCar = body.loadedCar;
        screen->carLoaded = body.carLoaded;
        WindowMediator::current().pushScreen(screen);
    }
};

} // namespace gearwick
