/*
 * Builds the car body as one field, negative inside the metal, and meshes it. Flank, deck and nose
 * are intersected into a lower body, the cabin is joined to it, and tail, floor and wheel wells
 * are then cut away. solids() meshes the left half and mirrors it. The skin reads the same fields
 * to tell glass and chassis from paint, so a change to one of them moves finishes as well as
 * metal.
 */
#include "standin/studio/model/Shell.h"

namespace standin::studio {

namespace {

constexpr float CELL = 0.011f;
constexpr float WHEEL_WELL_WALL = 0.5f;
constexpr float DECK_CROWN = 0.085f;
constexpr float ROOF_CROWN = 0.13f;
constexpr float WINDSCREEN_BOW = 0.3f;
constexpr float CABIN_MIDDLE = -0.5f;
constexpr float ARCH_LIP = 0.03f;
constexpr float TAIL_SWEEP = 0.26f;

/// How far a bumper falls back at `y`, as a share of what it does at the corner.
float sweep(float y) {
    // Gives 1 at y 0.9 but 0.156 at y 0.45, so a bumper is nearly flat in the middle and turns
    // quickly at its corner.
    const float across = square(y / 0.9f);
    return 0.6f * across + 0.4f * across * across * across;
}

// Turns a gap along one axis into the shorter one at right angles to the surface, which keeps
// blends even on raked faces.
float perpendicular(float gap, float slope) {
    return gap / std::sqrt(1 + slope * slope);
}

} // namespace

Solids Shell::solids() const {
    const float reach = m_design.halfLength + 0.1f;
    // The first cells straddle the centre plane, so that the halves meet there.
    const Box half{{-reach, -CELL / 2, 0.05f}, {reach, 1.05f, m_design.height + 0.1f}};
    Mesh left = Mesh::of([this](Vec3 p) { return distance(folded(p)); }, half, CELL);
    // Vertices of the first cells may lie half a cell off the centre; at y 0 they meet their
    // mirrored twins without a slit.
    for (Vertex& vertex : left.vertices)
        if (vertex.position.y < CELL / 2)
            vertex.position.y = 0;
    return {{left}, {left.mirrored()}};
}

float Shell::distance(Vec3 p) const {
    const float side = flank(p);
    float lower = smoothMax(side, deck(p), 0.11f);
    lower = smoothMax(lower, front(p), mix(0.16f, m_design.noseRadius, ramp(-0.25f, -0.05f, deck(p))));

    // The cabin is cut off 0.2 below the belt, so that it overlaps the lower body before the two
    // are joined.
    const float cabin = std::max(smoothMax(roof(p), cabinSide(p), 0.1f), m_design.beltHeight - 0.2f - p.z);
    float body = smoothMin(lower, cabin, 0.04f);
    // The tail comes after the cabin has joined because it trims both, while the nose trims the
    // lower body alone.
    body = smoothMax(body, rear(p), mix(0.06f, 0.17f, ramp(0.5f, 0.8f, p.y)));
    body = smoothMax(body, m_design.floor(p.x) - p.z, 0.035f);
    // Hollows out the wheel wells, where arch() is negative, but leaves the metal inward of
    // WHEEL_WELL_WALL.
    return smoothMax(body, std::min(-arch(p), p.y - WHEEL_WELL_WALL), 0.014f);
}

// halfWidth() reads this field at y 0, so the width that is taken from p.y must not depend on y
// itself.
float Shell::flank(Vec3 p) const {
    const Design& d = m_design;
    const float fromArch = arch(p);
    const float flare = bell(smoothMax(fromArch - ARCH_LIP, 0, 0.02f) + 0.06f, 0.17f) / bell(0.06f, 0.17f);
    const float overScallop = p.z - d.scallop(p.x);
    // The scallop fades out towards the arches and is nil at and beyond the axles.
    const float scallop = 0.032f * ramp(-0.02f, 0.05f, overScallop) * bell(overScallop, 0.2f) *
                          ramp(0.05f, 0.5f, fromArch) * ramp(0, 0.3f, std::min(d.frontAxle - p.x, p.x - d.rearAxle));
    return p.y - (d.plan(p.x) + d.section(p.z - d.shoulder(p.x)) + d.flare * flare - scallop);
}

float Shell::deck(Vec3 p) const {
    const Design& d = m_design;
    const float alongHood = saturate((d.halfLength - p.x) / 1.5f);
    const float onHood = ramp(0.3f, 0.8f, p.x) * ramp(0, 0.3f, alongHood);
    const float creaseY = mix(0.27f, 0.5f, alongHood);
    const float dome = 0.016f * ramp(creaseY + 0.07f, creaseY, p.y) * onHood;
    const float wings = 0.028f * bell(p.y - 0.76f, 0.16f) * bell(p.x - d.frontAxle - 0.1f, 0.6f);
    return p.z - (d.deck(p.x) - DECK_CROWN * p.y * p.y + dome + wings);
}

float Shell::front(Vec3 p) const {
    const float setBack = m_design.noseSweep * sweep(p.y);
    return perpendicular(p.x - m_design.nose(p.z) + setBack, 2 * m_design.noseSweep * p.y);
}

float Shell::rear(Vec3 p) const {
    return perpendicular(m_design.tail(p.z) + TAIL_SWEEP * sweep(p.y) - p.x, 2 * TAIL_SWEEP * p.y);
}

float Shell::roof(Vec3 p) const {
    const float x = bowed(p);
    return perpendicular(p.z - m_design.roof(x) + ROOF_CROWN * p.y * p.y, m_design.roof.slope(x));
}

float Shell::cabinSide(Vec3 p) const {
    const float rise = p.z - m_design.beltHeight;
    return p.y - (m_design.cabinPlan(p.x) - m_design.tumblehome * rise * (1 + 0.7f * std::max(rise, 0.f)));
}

float Shell::arch(Vec3 p) const {
    const Design& d = m_design;
    const float along = std::min(std::abs(p.x - d.frontAxle), std::abs(p.x - d.rearAxle));
    // Below the axle the height counts half, which stretches the opening down to the ground.
    const float rise = p.z - d.tyreRadius;
    return length(Vec2{along, rise > 0 ? rise : rise * 0.5f}) - d.archRadius;
}

float Shell::bowed(Vec3 p) const {
    // At x 0.5, y 0.6 this adds 0.3 * 0.36 * 1 = 0.108: the roof curve is read further forward,
    // where the windscreen is lower, so the glass falls away to its sides.
    return p.x + WINDSCREEN_BOW * p.y * p.y * std::clamp(p.x - CABIN_MIDDLE, -0.4f, 1.f);
}

// Steps down from above the roof, so the result lies up to 0.004 below the surface, or at about 0
// where there is no metal. `y` must not be negative, as the place is not folded here.
float Shell::top(float x, float y) const {
    float z = m_design.height + 0.1f;
    while (z > 0 && distance({x, y, z}) > 0)
        z -= 0.004f;
    return z;
}

} // namespace standin::studio
