/*
 * Pushes a newly built tunings list screen on each execution; no earlier instance is reused.
 */
#include "controller/DisplayTuningsListScreenCommand.h"

#include "view/WindowMediator.h"
#include "view/components/tunings/TuningsListScreen.h"

namespace gearwick {

void DisplayTuningsListScreenCommand::execute() const {
    WindowMediator::current().pushScreen(std::make_shared<TuningsListScreen>());
}

} // namespace gearwick
