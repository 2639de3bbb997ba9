#pragma once

#include "standin/studio/geometry/Mesh.h"

namespace standin::studio {

/// What a surface is made of. Only `Paint` and `Alloy` take the user's colour.
enum class Finish {
    Paint,
    Alloy,
    DarkAlloy,
    Bronze,
    Void,
    Plastic,
    Piano,
    Carbon,
    Chrome,
    Honeycomb,
    Slats,
    Glass,
    Housing,
    Projector,
    WhiteLed,
    RedLens,
    RedLed,
    Amber,
    Plate,
    Rubber,
    Steel,
    Caliper,
    NeonTube,
    Upholstery,
};

/// A mesh of one finish.
struct Solid {
    Mesh mesh;
    Finish finish = Finish::Paint;
};

using Solids = std::vector<Solid>;

inline Solids operator+(Solids first, const Solids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace standin::studio
