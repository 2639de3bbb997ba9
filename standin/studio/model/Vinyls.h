#pragma once

#include "standin/studio/model/Design.h"

/// The shapes of the vinyls. Those on the flanks follow the car's own lines.
namespace standin::studio {

Details twinStripes();
Details sideSweep(const Design& design);
Details chequers(const Design& design);
Details roundel(const Design& design);

} // namespace standin::studio
