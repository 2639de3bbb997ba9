#pragma once

#include "standin/studio/model/Design.h"

namespace standin::studio {

/// The sheet metal of a design, as distance fields over the car's left half (y >= 0).
class Shell {
public:
    explicit Shell(const Design& design) : m_design(design) {}

    const Design& design() const { return m_design; }
    Solids solids() const;

    float distance(Vec3 p) const;
    float flank(Vec3 p) const;
    float deck(Vec3 p) const;
    float front(Vec3 p) const;
    float rear(Vec3 p) const;
    float roof(Vec3 p) const;
    float cabinSide(Vec3 p) const;
    /// The distance from the edge of the nearer wheel arch, seen from the side; negative in the opening.
    float arch(Vec3 p) const;
    /// The x of the place on the centre line that is level with `p` across the bowed windscreen.
    float bowed(Vec3 p) const;

    float halfWidth(float x, float z) const { return -flank({x, 0, z}); }
    /// The height of the highest surface over a place.
    float top(float x, float y) const;

private:
    const Design& m_design;
};

} // namespace standin::studio
