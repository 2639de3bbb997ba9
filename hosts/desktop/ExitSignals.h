#pragma once

// SIGINT and SIGTERM as a normal exit.

namespace gearwick {

/// From now on these signals do not end the process; one that comes before quitOnExitSignal() is kept for it.
void catchExitSignals();

/// Makes a caught signal end the event loop of the application object, which must exist.
void quitOnExitSignal();

} // namespace gearwick
