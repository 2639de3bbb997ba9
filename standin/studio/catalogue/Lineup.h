#pragma once

#include "standin/studio/catalogue/CarPlan.h"

/// The cars on show and the parts that each is offered with.
namespace standin::studio {

/// Has every kind of part and state that the app knows; comes partly as single files, partly packed.
CarPlan coupePlan();
/// Comes as single files.
CarPlan hatchbackPlan();
/// Comes packed.
CarPlan offRoaderPlan();

} // namespace standin::studio
