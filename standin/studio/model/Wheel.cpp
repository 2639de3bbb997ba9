/*
 * Builds a wheel from separate solids, one for each finish, and sets copies of it on a car. A
 * wheel is modelled with its axle along y and its outer face near y 0, so that its parts reach
 * back to negative y. wheel() gives the detailed one and blankWheel() a plain drum that fills the
 * same tyre size. mounted() then leans, steers, mirrors and moves either of them to the four
 * places under the shell.
 */
#include "standin/studio/model/Wheel.h"

namespace standin::studio {

namespace {

constexpr float TYRE_WIDTH = 0.26f;
constexpr float METRES_PER_INCH = 0.0254f;
constexpr float RIM_FLANGE = 0.02f;
constexpr float HUB_RADIUS = 0.068f;
/// Keeps the tyres inside the wings, so that the body may simply be drawn over them.
constexpr float TUCK = 0.016f;

float radial(Vec3 p) {
    return length(Vec2{p.x, p.z});
}

/// A ring around the axle with a rounded rectangular section.
float ring(Vec3 p, float inner, float outer, float back, float face, float rounding) {
    // The third side is a dummy, with q.z at 0, so the box acts as a flat section swept round the
    // axle. An `inner` of -1 lies beyond the axle and gives a full disc without a hole.
    const Vec3 q{radial(p) - (inner + outer) / 2, p.y - (back + face) / 2, 0};
    return roundedBox(q, {(outer - inner) / 2, (face - back) / 2, 1}, rounding);
}

/// `p` in the first of `count` equal sectors: along its middle, and away from it.
Vec2 inSector(Vec3 p, int count, float turn) {
    const float angle = offGrid(std::atan2(p.x, p.z) + turn, 2 * PI / static_cast<float>(count));
    return rotated({radial(p), 0}, angle);
}

float tyre(Vec3 p, float rim, float radius) {
    // Nil halfway up the sidewall and 0.012 at rim and tread, so the tyre stands out furthest in
    // the middle of its side.
    const float bulge = 0.012f * square((radial(p) - (rim + radius) / 2) / (radius - rim) * 2);
    const float carcass = ring(p, rim - 0.03f, radius, -TYRE_WIDTH, -std::min(bulge, 0.02f), 0.028f);
    const float groove =
        ramp(0.01f, 0.003f, offGrid(p.y + TYRE_WIDTH / 2 + 0.027f, 0.054f)) * ramp(-0.03f, -0.045f, p.y);
    const float sipe =
        ramp(0.007f, 0.002f, inSector(p, 56, p.y * 2).y) * ramp(radius - 0.028f, radius - 0.012f, radial(p));
    // Grooves and sipes are added to the distance, which cuts them into the tread; the last term
    // clears the space for the rim.
    return std::max(carcass + 0.006f * groove * ramp(radius - 0.02f, radius, radial(p)) + 0.002f * sipe,
                    rim - 0.008f - radial(p));
}

float face(Vec3 p, const RimStyle& style, float rim) {
    const float out = radial(p) / rim;
    // The face sinks from 0.008 behind the edge at the rim to a further 1.6 times `dish` at the
    // hub.
    const float level = -0.008f - style.dish * square(1 - saturate(out)) * 1.6f;
    const Vec2 q = inSector(p, style.spokes, style.twist * out);
    // From forkStart outwards the arm moves off the middle of its sector, by `fork` at the rim.
    // forkStart has to stay below 1.
    const float branch = style.fork * saturate((out - style.forkStart) / (1 - style.forkStart));
    const float spoke = std::abs(q.y - branch) - style.width * mix(1.f, 0.62f, saturate(out));
    const float pattern = std::max(smoothMin(spoke, radial(p) - HUB_RADIUS, 0.03f), radial(p) - rim + 0.006f);
    // Cuts the flat pattern to a slab 0.036 thick whose front follows `level`.
    const float spokes = smoothMax(pattern, std::abs(p.y - level + 0.018f) - 0.018f, 0.009f);
    const float boltHole = length(inSector(p, 5, PI / 5) - Vec2{0.05, 0}) - 0.01f;
    return smoothMin(std::max(spokes, -boltHole), ring(p, rim - 0.017f, rim, -0.04f, -0.002f, 0.006f), 0.008f);
}

} // namespace

Solids wheel(const RimStyle& style, int rimInches, float tyreRadius, bool hasNeonTube) {
    // An 18 inch rim gives 18 * 0.0254 / 2 + 0.02 = 0.2486.
    const float rim = static_cast<float>(rimInches) * METRES_PER_INCH / 2 + RIM_FLANGE;
    const float hubLevel = -0.008f - style.dish * 1.3f;
    const auto solid = [](Finish finish, float radius, float back, float cell, const Field& field) {
        // Two cells of room keep the surface off the sides of the box, where the mesh would be
        // left open.
        const float reach = radius + 2 * cell;
        return Solid{Mesh::of(field, {{-reach, back - 2 * cell, -reach}, {reach, 0.02f, reach}}, cell), finish};
    };
    const float disc = rim - 0.065f;
    Solids solids{
        solid(style.bareFinish, rim, -0.14f, 0.004f, [&](Vec3 p) { return face(p, style, rim); }),
        solid(Finish::Rubber, tyreRadius, -TYRE_WIDTH, 0.007f, [&](Vec3 p) { return tyre(p, rim, tyreRadius); }),
        solid(Finish::Plastic, rim, -0.24f, 0.012f,
              [&](Vec3 p) {
                  return std::min(ring(p, rim - 0.02f, rim + 0.005f, -0.23f, -0.035f, 0.004f),
                                  ring(p, -1, rim, -0.2f, -0.15f, 0.004f));
              }),
        solid(Finish::Steel, disc, -0.13f, 0.008f,
              [&](Vec3 p) { return ring(p, 0.085f, disc, -0.125f, -0.095f, 0.004f); }),
        solid(Finish::Caliper, rim, -0.15f, 0.007f,
              [&](Vec3 p) {
                  // Keeps the part of the ring within about 31 degrees of +x, where x is at least
                  // 0.86 of the radius.
                  return smoothMax(ring(p, disc - 0.05f, disc + 0.022f, -0.14f, -0.066f, 0.014f),
                                   0.86f * radial(p) - p.x, 0.015f);
              }),
        solid(Finish::Piano, 0.04f, -0.14f, 0.004f,
              [&](Vec3 p) { return ring(p, -1, 0.03f, -0.13f, hubLevel + 0.004f, 0.006f); }),
    };
    if (hasNeonTube)
        solids.push_back(solid(Finish::NeonTube, rim, -0.05f, 0.004f,
                               [&](Vec3 p) { return ring(p, rim - 0.031f, rim - 0.017f, -0.03f, -0.012f, 0.006f); }));
    return solids;
}

// One drum with coarse cells, with its faces at the same y as the tyre's, so mounted() can treat
// it alike.
Solids blankWheel(float tyreRadius) {
    const float reach = tyreRadius + 0.03f;
    const auto drum = [=](Vec3 p) { return ring(p, -1, tyreRadius, -TYRE_WIDTH, 0, 0.028f); };
    return {{Mesh::of(drum, {{-reach, -TYRE_WIDTH - 0.03f, -reach}, {reach, 0.03f, reach}}, 0.015f), Finish::Rubber}};
}

Solids mounted(const Solids& wheel, const Shell& shell, const WheelPose& pose) {
    const Design& design = shell.design();
    Solids all;
    for (const float axle : {design.frontAxle, design.rearAxle}) {
        // The pose applies to the front wheels alone, told by an axle at positive x.
        const WheelPose own = axle > 0 ? pose : WheelPose{};
        // Finds the middle of the tyre, so that without an offset its outer face ends TUCK inside
        // the flank at axle height.
        const float track = shell.halfWidth(axle, design.tyreRadius) - TUCK + own.offset - TYRE_WIDTH / 2;
        for (const float side : {1.f, -1.f}) {
            const auto place = [&](Vec3 p) {
                // Camber turns about the middle of the tyre's width and comes before the
                // mirroring, so left and right lean opposite ways.
                const Vec2 leaning = rotated({p.y + TYRE_WIDTH / 2, p.z}, own.camber);
                // Front wheels have x turned round, which puts the caliper behind the front axle
                // but ahead of the rear one. Steering follows the mirroring, so both front wheels
                // turn the same way.
                const Vec2 steered = rotated({axle > 0 ? -p.x : p.x, side * leaning.x}, own.steering);
                return Vec3{axle + steered.x, side * track + steered.y, design.tyreRadius - 0.004f + leaning.y};
            };
            for (const Solid& solid : wheel)
                all.push_back({solid.mesh.moved(place), solid.finish});
        }
    }
    return all;
}

} // namespace standin::studio
