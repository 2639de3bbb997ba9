// What a car casts on the floor: shadows and neon light.
#include "standin/studio/geometry/Parallel.h"
#include "standin/studio/render/Turntable.h"

namespace standin::studio {

namespace {

/// The pixels over which anything on the floor fades out before the canvas ends.
constexpr float EDGE_FADE = 22;
// The floor canvas starts at this row and takes the rest of the layer's height, so both end at the
// same bottom edge.
constexpr int FLOOR_TOP = 200;
constexpr QRect LAYER_FLOOR{0, FLOOR_TOP, LAYER_CANVAS.width(), LAYER_CANVAS.height() - FLOOR_TOP};
// Half of the extra width goes to each side, which keeps the shadow centred on the layer and makes
// its left edge negative.
constexpr int SHADOW_OVERHANG = (SHADOW_CANVAS.width() - LAYER_CANVAS.width()) / 2;

/// The distance from the car's outline on the floor, negative below the car.
float fromFootprint(const Design& design, Vec2 p) {
    // A z of 0 lies deep inside the half-height of 9, so only length and width decide the
    // distance.
    return roundedBox({p.x, p.y, 0}, {design.halfLength - 0.04f, design.plan(0), 9}, 0.5f);
}

} // namespace

Reel Turntable::shootShadow() const {
    // A higher floor gives a wider, softer edge.
    const float softness = 0.2f + m_design.floor(0);
    return recordFloor(LAYER_FLOOR.adjusted(-SHADOW_OVERHANG, 0, SHADOW_OVERHANG, 0), {}, [&](Vec2 p) {
        const float distance = fromFootprint(m_design, p);
        // The core starts at 0.9 softness outside the outline and is full at 0.8 softness inside
        // it.
        const float core = 0.86f * ramp(softness * 0.9f, -softness * 0.8f, distance);
        const float penumbra = 0.5f * square(ramp(1.25f, -0.5f, distance));
        // Multiplying what each part lets through keeps the sum below 1: at full strength, 1 -
        // 0.14 * 0.5 = 0.93.
        return 1 - (1 - core) * (1 - penumbra);
    });
}

Reel Turntable::shootTyreShadows() const {
    return recordFloor(LAYER_FLOOR, {}, [&](Vec2 p) {
        const float axle = p.x > 0 ? m_design.frontAxle : m_design.rearAxle;
        // Taking the absolute y serves both sides with one tyre. Its centre lies 0.11 inside the
        // outline, so with a half-width of 0.13 the box reaches 0.02 beyond it.
        const Vec3 fromTyre{p.x - axle, std::abs(p.y) - m_design.plan(axle) + 0.11f, 0};
        return 0.95f * square(ramp(0.25f, -0.04f, roundedBox(fromTyre, {0.2f, 0.13f, 9}, 0.08f)));
    });
}

Reel Turntable::shootUnderglow(bool isAllRound) const {
    return recordFloor(LAYER_FLOOR, grey(1), [&](Vec2 p) {
        const float distance = fromFootprint(m_design, p) + 0.1f;
        // Without the all-round tubes, the light fades from 0.7 behind the front axle to nothing
        // 0.2 ahead of it. The absolute x applies the same limits to the rear.
        const float tubes = isAllRound ? 1 : ramp(m_design.frontAxle + 0.2f, m_design.frontAxle - 0.7f, std::abs(p.x));
        return tubes * (0.6f * bell(distance, 0.3f) + 0.38f * bell(distance, 0.62f));
    });
}

Reel Turntable::recordFloor(const QRect& canvas, Vec3 color, const std::function<float(Vec2)>& opacity) const {
    Reel reel;
    // All keys are inserted before the threads start, because inserting into a map from several
    // threads is a data race. Afterwards each task assigns only the print of its own frame.
    for (const int frame : m_frames)
        reel[frame] = {};
    const QRectF edges = canvas;
    parallelFor(m_frames.size(), [&](std::size_t n) {
        const Camera camera(m_frames[n], m_focalLength);
        Film film(canvas, 1);
        film.expose([&](Vec2 point, std::span<Rgba> colors) {
            const Ray ray = camera.ray(point);
            // Solves z = 0 along the ray: from a height of 2 with a z direction of -0.5, the floor
            // is met at 4.
            const Vec3 spot = ray.at(-ray.origin.z / ray.direction.z);
            // The top edge is left out, so nothing fades towards it.
            const double room = std::min({point.x - edges.left(), edges.right() - point.x, edges.bottom() - point.y});
            colors[0] = Rgba{color, 1} * (opacity({spot.x, spot.y}) * ramp(0, EDGE_FADE, static_cast<float>(room)));
        });
        reel.at(m_frames[n]) = film.print(0);
    });
    return reel;
}

} // namespace standin::studio
