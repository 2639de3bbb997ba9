/*
 * Decides what a place on the body looks like, without any mesh for the details. at() folds the
 * place and the line of sight to the left half, lets chassis and then glazing claim it, and
 * otherwise lays the details over it in order. Each detail flattens the place by its view and acts
 * on the distance to its outline, negative inside: it cuts a gap, bends the normal, changes the
 * finish or moves the position into a recess. The result is folded back at the end.
 */
#include "standin/studio/model/Skin.h"

namespace standin::studio {

namespace {

constexpr float SHUT_LINE = 0.0032f; // Half its width.
constexpr float BEVEL = 0.014f;
constexpr float CORNER_COSINE = 0.82f;
constexpr float CORNER_SINE = 0.57f;
/// Front and rear views show only this much of the car's length.
constexpr float END_DEPTH = 0.75f;

/// How a view lays the car flat.
struct Projection {
    Vec3 across;
    Vec3 up{0, 0, 1};
    float shift = 0;

    Vec2 operator()(Vec3 p) const { return {dot(p, across) + shift, dot(p, up)}; }
    Vec3 lift(Vec2 direction) const { return across * direction.x + up * direction.y; }
};

/// None where the view does not show the place.
std::optional<Projection> projection(View view, Vec3 p, Vec3 normal, float halfLength) {
    const auto when = [](bool isShown, Projection shown) { return isShown ? std::optional(shown) : std::nullopt; };
    const bool isAtFront = p.x > halfLength - END_DEPTH;
    const bool isAtRear = p.x < END_DEPTH - halfLength;
    switch (view) {
    case View::Side:
        return when(normal.y > 0.25f && p.y > 0.55f, {{1, 0, 0}});
    // Takes places whichever way they face, so one outline can wrap a whole bumper.
    case View::Through:
        return Projection{{1, 0, 0}};
    case View::Top:
        return when(normal.z > 0.2f && p.z > 0.55f, {{1, 0, 0}, {0, 1, 0}});
    case View::Front:
        return when(isAtFront && normal.x > 0.1f, {{0, 1, 0}});
    case View::Rear:
        return when(isAtRear && normal.x < -0.1f, {{0, 1, 0}});
    case View::FrontCorner:
        // The shift puts 0 at the tip of the nose on the centre line; from there the measure grows
        // both outwards and backwards along the corner.
        return when(isAtFront, {{-CORNER_SINE, CORNER_COSINE, 0}, {0, 0, 1}, halfLength * CORNER_SINE});
    case View::RearCorner:
        return when(isAtRear, {{CORNER_SINE, CORNER_COSINE, 0}, {0, 0, 1}, halfLength * CORNER_SINE});
    }
    return {};
}

void tilt(Surface& surface, Vec3 towards, float amount) {
    surface.normal = normalized(surface.normal + towards * amount);
}

// The paint on either side leans into the gap, from three line widths out, which reads as two
// rounded edges. Other finishes keep their normal and are just darkened.
void cutShutLine(Surface& surface, float distance, Vec3 outward) {
    const float gap = std::abs(distance);
    if (surface.finish == Finish::Paint)
        tilt(surface, outward, std::copysign(0.25f, -distance) * ramp(3 * SHUT_LINE, SHUT_LINE, gap));
    surface.openness *= mix(0.03f, 1.f, ramp(SHUT_LINE * 0.6f, SHUT_LINE * 1.6f, gap));
}

/// Follows the line of sight into a recess, to its floor or its wall.
void sink(const Detail& detail, const Projection& flatten, Vec3 sight, Surface& surface) {
    // Goes along the sight until it is `depth` below the skin: at a depth of 0.04 that is 0.04
    // head on and 0.08 at 60 degrees. The 0.15 limits the run at grazing angles, where it would
    // grow without end.
    const Vec3 floor = surface.position + sight * (detail.depth / std::max(-dot(sight, surface.normal), 0.15f));
    const Outline::Nearest edge = detail.outline.nearest(flatten(floor));
    const float inset = -edge.distance - detail.rimWidth;
    // The line of sight left the outline before it reached the floor, so it meets the wall, whose
    // normal points back into the recess.
    if (inset < 0) {
        surface.normal = normalized(surface.normal * 0.3f - flatten.lift(edge.outward));
        surface.finish = detail.finish == Finish::Paint ? Finish::Paint : Finish::Plastic;
        surface.openness *= 0.5f;
        return;
    }
    surface.position = floor;
    surface.openness *= mix(0.35f, 0.9f, ramp(0, 1.5f * detail.depth, inset));
}

} // namespace

Surface Skin::at(const Vertex& place, Vec3 sight) const {
    const float side = place.position.y < 0 ? -1 : 1;
    const auto fold = [side](Vec3 v) { return Vec3{v.x, v.y * side, v.z}; };
    const Vertex left{fold(place.position), fold(place.normal), place.openness};

    Surface surface{left.position, left.normal, left.openness};
    if (!applyChassis(surface) && !applyGlazing(surface)) {
        // Later details win, so the order of the list matters. Cladding comes after them and
        // overrides their finish near the arches.
        for (const Detail& detail : m_details)
            apply(detail, left, fold(sight), surface);
        if (const float cladding = m_shell.design().cladding; cladding > 0 && m_shell.arch(left.position) < cladding)
            surface.finish = Finish::Plastic;
    }
    surface.position = fold(surface.position);
    surface.normal = fold(surface.normal);
    return surface;
}

bool Skin::isCovered(const Surface& surface, const Details& details) const {
    const Vec3 p = folded(surface.position);
    return std::ranges::any_of(details, [&](const Detail& detail) {
        const auto flatten = projection(detail.view, p, folded(surface.normal), m_shell.design().halfLength);
        // isNear() goes first as a rough test, to spare places far from the outline the exact
        // distance.
        return flatten && detail.outline.isNear((*flatten)(p), 0) && detail.outline.distance((*flatten)(p)) < 0;
    });
}

bool Skin::applyChassis(Surface& surface) const {
    const Vec3 p = surface.position;
    // Near the arch edge the outer skin counts as body still; a place must lie more than 0.014
    // inside the flank to be part of the well.
    const bool isInWell = m_shell.arch(p) < 0.012f && m_shell.flank(p) < -0.014f;
    const bool isUnderside = p.z < m_shell.design().floor(p.x) + 0.003f;
    if (!isInWell && !isUnderside)
        return false;
    surface.panel = Panel::Chassis;
    surface.finish = Finish::Void;
    return true;
}

bool Skin::applyGlazing(Surface& surface) const {
    const Design& design = m_shell.design();
    const Vec3 p = surface.position;
    if (p.z < design.beltHeight - 0.1f)
        return false;

    float distance = 1;
    Finish surround = Finish::Piano;
    bool isPillar = false;
    const float fromSide = m_shell.cabinSide(p);
    if (fromSide > -0.03f) {
        // The side glass ends at its outline or 0.058 under the roof, whichever comes first, so
        // outlines may reach above the roof.
        distance = smoothMax(design.sideWindows.distance({p.x, p.z}), m_shell.roof(p) + 0.058f, 0.02f);
        surround = design.windowSurround;
        // Pillars lean back as they rise: 0.3 above the belt, a pillar stands 0.054 further back
        // than at the belt.
        const float x = p.x + 0.18f * (p.z - design.beltHeight);
        isPillar = std::ranges::any_of(design.pillars, [x](float pillar) { return std::abs(x - pillar) < 0.045f; });
    } else if (surface.normal.x > 0) {
        distance = smoothMax(fromSide + 0.06f, design.windscreenTop - m_shell.bowed(p), 0.06f);
        distance = smoothMax(distance, 0.006f - m_shell.deck(p), 0.02f);
    } else {
        distance = design.rearWindow.distance({p.y, p.z});
    }
    if (distance > 0)
        return false;

    // From the edge inwards come 0.015 of surround, a black band up to 0.026, then glass. The
    // surround is tested first, so it runs on unbroken past the pillars. Glass alone joins the
    // Windows panel.
    if (distance > -0.015f) {
        surface.finish = surround;
    } else if (distance > -0.026f || isPillar) {
        surface.finish = Finish::Piano;
    } else {
        surface.finish = Finish::Glass;
        surface.panel = Panel::Windows;
    }
    return true;
}

// Views and outlines are tested against `place`, the bare skin, and not against `surface`, which
// an earlier detail may have sunk or tilted.
void Skin::apply(const Detail& detail, const Vertex& place, Vec3 sight, Surface& surface) const {
    const auto flatten = projection(detail.view, place.position, place.normal, m_shell.design().halfLength);
    if (!flatten || !detail.outline.isNear((*flatten)(place.position), BEVEL))
        return;
    const Outline::Nearest edge = detail.outline.nearest((*flatten)(place.position));
    const Vec3 outward = flatten->lift(edge.outward);
    if (edge.distance < 0 && detail.panel)
        surface.panel = *detail.panel;

    if (!detail.finish) {
        cutShutLine(surface, edge.distance, outward);
    } else if (edge.distance >= 0) {
        // Paint rolls in towards a recess or a separate panel over the last BEVEL before its edge.
        if (surface.finish == Finish::Paint && (detail.depth > 0 || detail.panel))
            tilt(surface, outward, -0.7f * ramp(BEVEL, 0, edge.distance));
    } else {
        // Starts afresh from the bare skin, which drops the recess or gap of an earlier detail;
        // the panel is kept.
        surface = {place.position, place.normal, place.openness, *detail.finish, surface.panel};
        if (-edge.distance < detail.rimWidth) {
            surface.finish = detail.rimFinish;
            // The lean goes from 0.6 outwards at the outer edge to 0.6 inwards at the inner one,
            // like a round bead. A rimWidth of 0 does not get here, so the division holds.
            tilt(surface, outward, 0.6f + 1.2f * edge.distance / detail.rimWidth);
        } else if (detail.depth > 0) {
            sink(detail, *flatten, sight, surface);
        } else if (detail.finish == Finish::Chrome) {
            tilt(surface, outward, 0.6f * ramp(-0.008f, 0, edge.distance));
        }
    }
}

} // namespace standin::studio
