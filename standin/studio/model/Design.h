#pragma once

#include "standin/studio/geometry/Curve.h"
#include "standin/studio/model/Detail.h"

namespace standin::studio {

/// The blueprint of a car. Lines run along x unless they say otherwise.
struct Design {
    float halfLength = 0;
    float height = 0;

    float frontAxle = 0;
    float rearAxle = 0;
    float tyreRadius = 0;
    float archRadius = 0;
    float flare = 0;    ///< How far the arches stand out of the flanks.
    float cladding = 0; ///< The width of the plastic around the arches.

    Curve plan;     ///< Half the width.
    Curve section;  ///< Over the height below the shoulder: what is added to `plan`.
    Curve shoulder; ///< The height of the crease along the flank.
    Curve scallop;  ///< The height of the lower crease, between the wheels.
    Curve deck;     ///< The height of the hood and the boot lid on the centre line.
    Curve floor;
    Curve nose;           ///< Over z: the front end on the centre line.
    Curve tail;           ///< Over z.
    float noseSweep = 0;  ///< How far the front corners lie behind the middle of the nose.
    float noseRadius = 0; ///< Of the edge between the hood and the front.

    Curve roof;      ///< With the windscreen, on the centre line.
    Curve cabinPlan; ///< Half the cabin's width at `beltHeight`.
    float beltHeight = 0;
    float tumblehome = 0;       ///< How far the side windows lean in, for each metre of height.
    float windscreenTop = 0;    ///< An x.
    Outline sideWindows;        ///< Its upper edge is left to the roof line.
    std::vector<float> pillars; ///< The x of each pillar between side windows.
    Outline rearWindow;         ///< Seen from behind.
    Finish windowSurround = Finish::Chrome;

    Vec2 mirror;               ///< x and z.
    std::vector<Vec2> handles; ///< x and z.
    std::vector<float> seatRows;
    Vec2 exhaust; ///< y and z.

    Details panels; ///< Shut lines, lamp housings and whatever else no choice of parts changes.
    Details frontBumper;
    Details rearBumper;
    Details frontLights;
    Details rearLights;
};

Design coupeDesign();
Design hatchbackDesign();
Design offRoaderDesign();

} // namespace standin::studio
