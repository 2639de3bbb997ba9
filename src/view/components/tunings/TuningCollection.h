#pragma once

#include "platform/controls/ListCollection.h"

namespace gearwick {

struct Tuning;

/// The saved tunings that have been loaded so far. The garage's list fills it, and its details screen browses it.
using TuningCollection = ListCollection<std::shared_ptr<Tuning>>;

} // namespace gearwick
