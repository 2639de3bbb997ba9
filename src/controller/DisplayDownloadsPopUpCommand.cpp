/*
 * Fills a downloads pop-up with the car and the saveDefCar result for its id, then hands it to the
 * window.
 */
#include "controller/DisplayDownloadsPopUpCommand.h"

#include "model/users/UsersProxy.h"
#include "view/WindowMediator.h"
#include "view/components/downloads/DownloadsPopUp.h"

namespace gearwick {

void DisplayDownloadsPopUpCommand::execute(const std::shared_ptr<Car>& car) const {
    // Without a car no pop-up opens; the check must precede the use of car->id.
    if (!car)
        return;
    const auto popUp = std::make_shared<DownloadsPopUp>();
    popUp->setSaveDefCar(retrieveProxy<UsersProxy>().saveDefCar(car->id));
    popUp->car = car;
    WindowMediator::current().addPopUp(popUp);
}

} // namespace gearwick
