#pragma once

#include "standin/studio/model/Design.h"

/// The drawings of the parts that replace the coupe's factory ones.
namespace standin::studio {

Details coupeSportFront();
Details coupeRaceFront();
Details coupeSportRear();
Details coupeVentedHood();
Details coupeCarbonHood();
Details coupeRingLights();
Details coupeSmokedRearLights();

} // namespace standin::studio
