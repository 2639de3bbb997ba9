#pragma once

#include "platform/mvc/Notifier.h"

namespace gearwick {

/// The answer to one notification. A subclass has `void execute(const Body&)`, or `void execute()`; the facade makes a
/// fresh instance each time and drops it when `execute` returns.
class Command : public Notifier {};

} // namespace gearwick
