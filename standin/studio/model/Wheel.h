#pragma once

#include "standin/studio/model/Shell.h"

namespace standin::studio {

/// The pattern of a rim.
struct RimStyle {
    int spokes = 5;
    float width = 0.02f; ///< Half a spoke's, at the hub.
    float fork = 0;      ///< How far the two branches of a spoke stand from its middle at the rim; 0 for one branch.
    float forkStart = 0; ///< Where they part, as a share of the radius.
    float twist = 0;     ///< In radians, from the hub to the rim.
    float dish = 0.03f;  ///< How far the hub lies behind the rim's lip.
    Finish bareFinish = Finish::Alloy;
};

struct WheelPose {
    float camber = 0; ///< These three apply to the front wheels; angles are in radians.
    float offset = 0;
    float steering = 0; ///< Positive turns to the car's left.
};

/// A wheel with its tyre and brake. Its axis is y, and the outer face of the tyre lies at y = 0.
Solids wheel(const RimStyle& style, int rimInches, float tyreRadius, bool hasNeonTube = false);
/// A plain drum of a wheel's size.
Solids blankWheel(float tyreRadius);
/// Four copies of `wheel` in the arches of a shell.
Solids mounted(const Solids& wheel, const Shell& shell, const WheelPose& pose = {});

} // namespace standin::studio
