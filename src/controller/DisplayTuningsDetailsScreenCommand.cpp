/*
 * Pushes a details screen built from the notification's tunings collection and selected index,
 * which are passed on as they come.
 */
#include "controller/DisplayTuningsDetailsScreenCommand.h"

#include "view/WindowMediator.h"
#include "view/components/tunings/TuningsDetailsScreen.h"

namespace gearwick {

void DisplayTuningsDetailsScreenCommand::execute(const Notifications::DisplayTuningsDetailsScreen& body) const {
    WindowMediator::current().pushScreen(
        std::make_shared<TuningsDetailsScreen>(body.tuningsListCollection, body.selectedIndex));
}

} // namespace gearwick
