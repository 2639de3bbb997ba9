/*
 * Models the parts that are fitted to a body, each as a distance field that is negative inside and
 * is turned into a mesh. A part first asks the shell where the body is, then sets a box around its
 * own place and describes its shape there; `max` cuts shapes and `min` joins them. pair() and
 * centred() do the meshing, so a field only has to be right on the left side. The box has to hold
 * the whole part, so a larger reach or size may need a larger box. Many parts start slightly below
 * the body's surface, which hides their ends and leaves no gap.
 */
#include "standin/studio/model/Fittings.h"

namespace standin::studio {

namespace {

constexpr float FINE = 0.005f;
constexpr float COARSE = 0.008f;

Box around(Vec3 centre, Vec3 halfSize) {
    return {centre - halfSize, centre + halfSize};
}

/// A solid on the left side and its twin on the right.
Solids pair(Finish finish, const Box& bounds, float cell, const Field& field) {
    // Only the left solid is meshed; the right one is its mirror image, so the two always match.
    const Mesh left = Mesh::of(field, bounds, cell);
    return {{left, finish}, {left.mirrored(), finish}};
}

/// A solid across the centre line. `field` and `bounds` describe its left half.
Solids centred(Finish finish, Box bounds, float cell, const Field& field) {
    // Widens the box to both sides, whatever `low.y` was: 0 to 0.8 becomes -0.8 to 0.8. The field
    // still sees only y from 0 up, because each point is folded first.
    bounds.low.y = -bounds.high.y;
    return {{Mesh::of([&](Vec3 p) { return field(folded(p)); }, bounds, cell), finish}};
}

// Zero exactly on the surface, but elsewhere only a lower bound of the distance. With radii of
// 0.075, 0.105 and 0.062, a point at x 0.15 gives (2 - 1) * 0.062 = 0.062, where 0.075 is true.
float ellipsoid(Vec3 p, Vec3 radii) {
    return (length(Vec3{p.x / radii.x, p.y / radii.y, p.z / radii.z}) - 1) * std::min({radii.x, radii.y, radii.z});
}

Solids mirrors(const Shell& shell, Vec3 size, float lift, Finish cap) {
    const Vec2 place = shell.design().mirror;
    // On the centre line the field is negative by the distance to the cabin's side, so its
    // negation is the y of the door.
    const float door = -shell.cabinSide({place.x, 0, place.y});
    const Vec3 centre{place.x, door + 0.09f + size.y, place.y + lift};
    const Box bounds = around(centre, {0.2f, 0.28f, 0.18f});
    // Slants the part instead of turning it: 0.1 farther out, it lies 0.025 farther back and 0.008
    // higher.
    const auto local = [=](Vec3 p) {
        const Vec3 q = p - centre;
        return Vec3{q.x + 0.25f * q.y, q.y, q.z - 0.08f * q.y};
    };
    const auto housing = [=](Vec3 p) {
        const Vec3 q = local(p);
        // A shape halfway between an ellipsoid and a box, cut flat 0.025 behind its centre. The
        // steel face below spans 0.014 to 0.030 behind the centre, so it stands 0.005 out of that
        // cut.
        return smoothMax(mix(ellipsoid(q, size), roundedBox(q, size * 0.9f, size.z * 0.7f), 0.5f), -q.x - 0.025f,
                         0.012f);
    };
    const Vec3 foot{place.x + 0.04f, door + 0.02f, place.y - 0.085f};
    return pair(cap, bounds, FINE, housing) +
           pair(Finish::Piano, bounds, FINE,
                [=](Vec3 p) {
                    // The lower part of the housing, grown by 0.002 so that it covers the cap
                    // instead of sharing its surface.
                    const float base = std::max(housing(p) - 0.002f, local(p).z + size.z * 0.45f);
                    return std::min(base, capsule(p, foot, centre - Vec3{0, 0.03f, size.z * 0.7f}, 0.016f));
                }) +
           pair(Finish::Steel, bounds, FINE, [=](Vec3 p) {
               return roundedBox(local(p) + Vec3{0.022f, 0, 0}, {0.008f, size.y * 0.72f, size.z * 0.62f}, 0.008f);
           });
}

} // namespace

Solids doorMirrors(const Shell& shell) {
    return mirrors(shell, {0.075f, 0.105f, 0.062f}, 0.015f, Finish::Paint);
}

Solids racingMirrors(const Shell& shell) {
    return mirrors(shell, {0.1f, 0.085f, 0.042f}, 0.05f, Finish::Carbon);
}

Solids doorHandles(const Shell& shell) {
    Solids handles;
    for (const Vec2 place : shell.design().handles) {
        // The grip is 0.016 thick to each side of this centre, so it reaches from 0.004 inside the
        // flank to 0.028 outside. The plastic behind it is centred on the flank itself.
        const Vec3 centre{place.x, shell.halfWidth(place.x, place.y) + 0.012f, place.y};
        const Box bounds = around(centre, {0.14f, 0.06f, 0.06f});
        handles = handles +
                  pair(Finish::Paint, bounds, FINE,
                       [=](Vec3 p) {
                           return roundedBox(p - centre, {0.095f, 0.016f, 0.014f}, 0.013f);
                       }) +
                  pair(Finish::Plastic, bounds, FINE, [=](Vec3 p) {
                      return ellipsoid(p - centre + Vec3{0, 0.012f, 0.008f}, {0.085f, 0.009f, 0.024f});
                  });
    }
    return handles;
}

Solids seats(const Shell& shell) {
    const Design& design = shell.design();
    Solids all;
    for (const float x : design.seatRows) {
        const Vec3 shoulders{x, 0.36f, design.beltHeight + 0.03f};
        all = all + pair(Finish::Upholstery, around(shoulders, {0.4f, 0.32f, 0.6f}), 0.015f, [=](Vec3 p) {
                  Vec3 q = p - shoulders;
                  // Leans the seat back: a point 0.16 above the shoulders moves 0.04 to the rear.
                  q.x += 0.25f * q.z;
                  return smoothMin(roundedBox(q + Vec3{0, 0, 0.25f}, {0.07f, 0.24f, 0.3f}, 0.07f),
                                   roundedBox(q - Vec3{0.02f, 0, 0.16f}, {0.055f, 0.115f, 0.085f}, 0.05f), 0.06f);
              });
    }
    return all;
}

Solids exhausts(const Shell& shell, int pipesPerSide) {
    const Vec2 place = shell.design().exhaust;
    Solids pipes;
    for (int i = 0; i < pipesPerSide; ++i) {
        // `exhaust` holds y and z, so `place.x` is a y here. Further pipes go towards the middle,
        // 0.11 apart.
        const float y = place.x - 0.11f * static_cast<float>(i);
        // Taken at x 0, the field gives the x of the tail, which is then moved outwards: -2.2
        // becomes -2.333.
        const Vec3 mouth{shell.rear({0, y, place.y}) * 1.04f - 0.045f, y, place.y};
        const Box bounds = around(mouth, {0.16f, 0.07f, 0.07f});
        const auto tube = [mouth](Vec3 p, float radius, float setBack) {
            const Vec3 q = p - mouth;
            // The tube runs forward from the mouth for 0.14, and `setBack` shortens it at both
            // ends. The bore passes -1, which makes it longer than the pipe, so it cuts through
            // both ends. The dark core starts 0.012 inside and, at 0.042 against the bore's 0.039,
            // reaches into the wall so that no gap shows.
            return std::max(length(Vec2{q.y, q.z}) - radius, std::abs(q.x - 0.07f) - 0.07f + setBack);
        };
        pipes = pipes +
                pair(Finish::Chrome, bounds, 0.004f,
                     [=](Vec3 p) { return smoothMax(tube(p, 0.05f, 0), -tube(p, 0.039f, -1), 0.008f); }) +
                pair(Finish::Void, bounds, FINE, [=](Vec3 p) { return tube(p, 0.042f, 0.012f); });
    }
    return pipes;
}

Solids splitter(const Shell& shell, float reach) {
    const Design& design = shell.design();
    const float start = design.frontAxle + design.archRadius + 0.02f;
    const float z = design.floor(design.halfLength);
    return centred(Finish::Carbon, {{start - 0.05f, 0, z - 0.06f}, {design.halfLength + 0.2f, 1, z + 0.15f}}, COARSE,
                   [&](Vec3 p) {
                       // Nose and flank are measured at one height for all points, which makes the
                       // blade's edge upright instead of following the body's curve.
                       const Vec3 level{p.x, p.y, z + 0.03f};
                       const float plan = smoothMax(shell.front(level) - reach, shell.flank(level) - 0.005f, 0.1f);
                       // Raises the upper face by up to 0.07 at the outer rear corners. The second
                       // ramp runs backwards, from 0 at `start` + 0.3 to 1 at `start` + 0.05.
                       const float endPlate = 0.07f * ramp(0.78f, 0.86f, p.y) * ramp(start + 0.3f, start + 0.05f, p.x);
                       return smoothMax(std::max(plan, start - p.x),
                                        std::max(z - 0.018f - p.z, p.z - z - 0.012f - endPlate), 0.012f);
                   });
}

Solids diffuser(const Shell& shell) {
    const float end = -shell.design().halfLength;
    const float z = shell.design().floor(end);
    return centred(Finish::Carbon, {{end - 0.05f, 0, z - 0.15f}, {end + 0.5f, 0.4f, z + 0.16f}}, FINE, [=](Vec3 p) {
        // Repeats one fin at y 0, 0.16 and 0.32, so five with the mirrored ones. Past 0.34 the
        // distance just grows: y 0.48 gives 0.02 + 0.14 = 0.16 and not another fin.
        return roundedBox(
            {p.x - end - 0.24f, offGrid(std::min(p.y, 0.34f), 0.16f) + std::max(p.y - 0.34f, 0.f), p.z - z - 0.02f},
            {0.22f, 0.009f, 0.085f}, 0.008f);
    });
}

Solids sideSkirts(const Shell& shell, float reach, Finish finish) {
    const Design& design = shell.design();
    const float z = design.floor(0);
    return pair(finish, {{design.rearAxle, 0.7f, z - 0.08f}, {design.frontAxle, 1.05f, z + 0.22f}}, COARSE,
                [&](Vec3 p) {
                    const float kick = 0.07f * ramp(design.rearAxle + 0.9f, design.rearAxle + 0.4f, p.x);
                    // The skirt stands out by the full `reach` at its lower edge and by almost
                    // nothing at its upper one, which `kick` lifts towards the rear wheel.
                    const float outer = shell.flank(p) - reach * ramp(z + 0.08f + kick, z - 0.01f, p.z) - 0.004f;
                    const float band = std::max(z - 0.03f - p.z, p.z - z - 0.075f - kick);
                    // Keeps the skirt 0.012 clear of the wheel arches and cuts off what lies
                    // nearer to the middle than 0.75.
                    return smoothMax(std::max({outer, 0.75f - p.y, 0.012f - shell.arch(p)}), band, 0.012f);
                });
}

Solids hoodScoop(const Shell& shell) {
    const float x = shell.design().frontAxle + 0.12f;
    const Vec3 mouth{x, 0, shell.top(x, 0)};
    const Box bounds{mouth - Vec3{0.7f, 0, 0.08f}, mouth + Vec3{0.1f, 0.34f, 0.16f}};
    const auto hump = [&shell, x](Vec3 p) {
        // Climbs from 0.012 below the hood to 0.073 above it at the mouth. Where the cut ends the
        // hump, 0.65 behind the mouth, it is still about 0.008 under the hood, so that end is
        // hidden.
        const float rise = 0.085f * ramp(x - 0.75f, x, p.x) - 0.012f;
        return smoothMax(shell.deck(p) - rise, p.y - 0.22f + 0.5f * shell.deck(p), 0.04f);
    };
    const auto cut = [&shell, x](Vec3 p) { return std::max({p.x - x, x - 0.65f - p.x, -shell.deck(p) - 0.02f}); };
    return centred(Finish::Paint, bounds, FINE, [&](Vec3 p) { return smoothMax(hump(p), cut(p), 0.012f); }) +
           centred(Finish::Void, bounds, FINE, [&](Vec3 p) {
               // Fills the mouth 0.014 inside the hump, which leaves a painted lip, and stands
               // 0.003 in front of the paint so that the opening looks dark.
               return std::max({hump(p) + 0.014f, cut(p) - 0.003f, x - 0.1f - p.x});
           });
}

Solids ducktail(const Shell& shell) {
    const float end = -shell.design().halfLength;
    const float z = shell.top(end + 0.2f, 0);
    return centred(Finish::Paint, {{end - 0.08f, 0, z - 0.16f}, {end + 0.55f, 0.8f, z + 0.14f}}, COARSE, [&](Vec3 p) {
        const float toEdge = shell.rear({p.x, p.y, z});
        // The lip starts 0.26 ahead of the tail's edge and steepens towards it: halfway it has
        // 0.09 / 4 = 0.0225, less the 0.004 that sinks its front end into the lid.
        const float rise = 0.09f * square(saturate(1 + toEdge / 0.26f)) * ramp(0.8f, 0.5f, p.y) - 0.004f;
        // Lets the rear face lean back as it rises: at 0.09 above the lid it may pass the edge by
        // 0.036 - 0.012 = 0.024.
        const float overhang = toEdge - 0.4f * shell.deck(p) + 0.012f;
        return smoothMax(std::max({shell.deck(p) - rise, -shell.deck(p) - 0.02f, p.y - 0.74f}), overhang, 0.014f);
    });
}

Solids wing(const Shell& shell, float x, float rise, float halfSpan, Finish finish) {
    const float strutY = halfSpan * 0.58f;
    const float foot = shell.top(x, strutY);
    const Vec3 centre{x - 0.09f, 0, foot + rise};
    const Box bounds{{x - 0.34f, 0, foot - 0.08f}, {x + 0.14f, halfSpan + 0.04f, centre.z + 0.12f}};
    const auto blade = [=](Vec3 p) {
        const float chord = p.x - centre.x - 0.06f * p.y * p.y;
        // Bends the section so that the trailing edge is higher: 0.15 behind the centre it is
        // raised by 0.040, and 0.15 ahead it is lowered by 0.008.
        const float camber = p.z - centre.z + 0.16f * chord - 0.7f * chord * chord;
        return smoothMax(ellipsoid({chord, 0, camber}, {0.15f, 1, 0.017f}), p.y - halfSpan, 0.01f);
    };
    const auto supports = [=](Vec3 p) {
        const float up = p.z - foot;
        // The strut leans back by 0.08 over its height to meet the blade, and its foot goes 0.04
        // into the lid. `rise` is a divisor, so it must be above 0.
        const float strut = roundedBox({p.x - x + 0.08f * up / rise, p.y - strutY, up - rise / 2 + 0.02f},
                                       {0.045f, 0.009f, rise / 2 + 0.02f}, 0.008f);
        const Vec3 q = p - centre - Vec3{0.02f, halfSpan, 0.005f};
        return std::min(strut, roundedBox({q.x + 0.3f * q.z, q.y, q.z + 0.12f * q.x},
                                          {0.16f, 0.008f, 0.02f + 0.14f * rise}, 0.008f));
    };
    return centred(finish, bounds, 0.006f, blade) + pair(Finish::Piano, bounds, FINE, supports);
}

Solids roofRails(const Shell& shell) {
    const Design& design = shell.design();
    const float front = design.windscreenTop - 0.25f;
    const float back = 0.55f - design.halfLength;
    const Box bounds{{back - 0.1f, 0.45f, design.height - 0.25f}, {front + 0.1f, 0.65f, design.height + 0.1f}};
    return pair(Finish::Chrome, bounds, COARSE, [&](Vec3 p) {
        const float inside = std::min(front - p.x, p.x - back);
        // The rail runs 0.035 above the roof and dives at its ends. Where it is cut off, 0.06
        // beyond `front` or `back`, its centre is about 0.022 below the roof, deeper than its
        // radius of 0.017, so the cut doesn't show.
        const float lift = 0.06f * ramp(-0.1f, 0.2f, inside) - 0.025f;
        return std::max(length(Vec2{p.y - 0.55f, shell.roof(p) - lift}) - 0.017f, -inside - 0.06f);
    });
}

Solids roofBox(const Shell& shell) {
    const Vec3 centre{-0.75f, 0, shell.top(-0.75f, 0) + 0.135f};
    const Box bounds = around(centre, {1.0f, 0.64f, 0.2f});
    const auto box = [=](Vec3 p) {
        const Vec3 q = p - centre;
        // Grows only towards the front. At the nose the box is 0.12 narrower on each side and its
        // top drops from 0.1 to 0.025 above the centre, while its underside stays almost level, at
        // -0.095 instead of -0.1.
        const float taper = square(saturate(q.x / 0.9f));
        return roundedBox({q.x, q.y + 0.12f * taper, q.z + 0.035f * taper}, {0.9f, 0.42f, 0.1f - 0.04f * taper}, 0.06f);
    };
    return centred(Finish::Paint, bounds, 0.012f, box) + centred(Finish::Plastic, bounds, COARSE, [=](Vec3 p) {
               const Vec3 q = p - centre;
               return roundedBox({std::abs(q.x) - 0.45f, q.y, q.z + 0.125f}, {0.03f, 0.58f, 0.018f}, 0.014f);
           });
}

} // namespace standin::studio
