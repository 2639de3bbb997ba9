/*
 * Works out the colour of one place on the car from formulas for a studio's lamps, walls and
 * floor. The constructor turns the normal and the mirrored line of sight into the studio's
 * directions, because the light stands still while the car turns, and stores how much of each
 * light arrives. The call operator then combines these amounts for the pass it is asked for:
 * `paint` serves the finishes that vary with the paint passes, `unpainted` the others, and both
 * use `metal`.
 */
#include "standin/studio/render/Shading.h"

#include "standin/studio/render/Camera.h"

namespace standin::studio {

namespace {

constexpr Vec3 DAYLIGHT{0.96f, 0.98f, 1};

// The studio is the same on the left as on the right, so that half the frames can be mirror images.

/// A pale floor that darkens towards the walls, and walls that are lit from their foot.
float room(Vec3 direction) {
    const float height = direction.z;
    const float floor = mix(0.1f, 0.5f, ramp(-0.08f, -0.7f, height));
    // The walls behind the car, where x is negative, fall to half their brightness. The blend on
    // the next line keeps the horizon from being mirrored as a hard line.
    const float wall = mix(0.85f, 0.3f, ramp(0, 0.55f, height)) * mix(0.5f, 1.f, ramp(-0.95f, -0.2f, direction.x));
    return mix(floor, wall, ramp(-0.035f, 0.0f, height));
}

/// A wide soft box overhead and an upright strip on either side. `blur` softens their edges.
float softBoxes(Vec3 direction, float blur) {
    float light = 0;
    if (direction.z > 0.05f) {
        // Carries the direction on to a ceiling at height 1, where the box is a rectangle around x
        // = -0.45. `edge` is 1 on its border; straight up gives 0.45 / 1.5 = 0.3, well inside. The
        // test above keeps the division away from zero.
        const Vec2 onCeiling{direction.x / direction.z, std::abs(direction.y) / direction.z};
        const float edge = std::max(std::abs(onCeiling.x + 0.45f) / 1.5f, onCeiling.y / 2.3f);
        light = ramp(1 + blur, 1 - blur, edge) * mix(1.f, 0.55f, ramp(-1.8f, 1, onCeiling.x));
    }
    // Without y in it, the same formula yields a strip on the left and one on the right.
    const float strip = std::max(std::abs(direction.x - 0.35f) / 0.12f, std::abs(direction.z - 0.25f) / 0.26f);
    return light + 0.6f * ramp(1 + 3 * blur, 1 - 3 * blur, strip);
}

// How a finish without paint looks: its own colour, how strongly it mirrors, and the light it
// gives off when switched on.
struct Look {
    Vec3 color;
    float gloss = 0;
    Vec3 emission = {};
};

Look lookOf(Finish finish) {
    switch (finish) {
    case Finish::Void:
        return {grey(0.035f)};
    case Finish::Plastic:
        return {{0.15f, 0.155f, 0.165f}, 0.1f};
    case Finish::Piano:
        return {grey(0.045f), 0.9f};
    case Finish::Carbon:
        return {{0.14f, 0.145f, 0.155f}, 0.6f};
    case Finish::Honeycomb:
    case Finish::Slats:
        return {grey(0.3f)};
    case Finish::Housing:
        return {{0.09f, 0.1f, 0.12f}, 0.5f, grey(0.1f)};
    case Finish::Projector:
        return {{0.22f, 0.3f, 0.42f}, 0.8f, {0.9f, 0.95f, 1}};
    case Finish::WhiteLed:
        return {{0.86f, 0.9f, 0.96f}, 0.3f, {0.92f, 0.96f, 1}};
    case Finish::RedLens:
        return {{0.3f, 0.015f, 0.025f}, 0.6f, {0.45f, 0.02f, 0.01f}};
    case Finish::RedLed:
        return {{0.88f, 0.1f, 0.09f}, 0.3f, {1, 0.25f, 0.15f}};
    case Finish::Amber:
        return {{0.95f, 0.55f, 0.1f}, 0.3f, {1, 0.6f, 0.1f}};
    case Finish::Plate:
        return {grey(0.95f)};
    case Finish::Rubber:
        return {{0.17f, 0.17f, 0.18f}, 0.04f};
    case Finish::Caliper:
        return {{1.1f, 0.14f, 0.08f}, 0.3f};
    case Finish::NeonTube:
        return {grey(0.3f), 0.3f, grey(1)};
    // Painted finishes, glass, chrome and steel end up here too. Their colour is made elsewhere,
    // and what counts for them is that the emission is zero.
    default:
        return {grey(0.3f)};
    }
}

bool isPainted(Finish finish) {
    return finish == Finish::Paint || finish == Finish::Alloy || finish == Finish::DarkAlloy ||
           finish == Finish::Bronze;
}

// A premultiplied film of daylight. An opacity above 1 is allowed and cut off.
Rgba veil(float opacity) {
    return {DAYLIGHT * saturate(opacity), saturate(opacity)};
}

} // namespace

Shading::Shading(const Surface& surface, Vec3 sight, const Camera& camera, Vec3 behindGlass)
    : m_surface(surface), m_behindGlass(behindGlass) {
    m_facing = saturate(-dot(sight, surface.normal));
    // This mirrors the line of sight in the surface, given that both vectors have length 1. A
    // normal that points away has a `m_facing` of 0, which leaves the direction as it is.
    const Vec3 mirrored = camera.toStudio(sight + surface.normal * (2 * m_facing));
    // Mirrored light vanishes in narrow places, from an openness of 0.25 downwards. Diffuse light
    // fades more gently: the root leaves half of it at 0.25.
    const float clear = ramp(0.25f, 0.9f, surface.openness);
    m_diffuse = softLight(camera.toStudio(surface.normal)) * std::sqrt(surface.openness);
    m_room = room(mirrored) * clear;
    m_lamps = softBoxes(mirrored, 0.07f) * clear;
    m_sheen = softBoxes(mirrored, 0.9f) * clear;
    // Runs from 0.3 head-on to 1 edge-on, with the rise close to the edge: at a facing of 0.5 it
    // is still 0.344.
    m_fresnel = 0.3f + 0.7f * square(square(1 - m_facing));
}

// Upwards gives 0.96, downwards 0.24, towards the camera 0.77. No direction of length 1 leaves the
// range from 0.2 to 1, and y is left out because both sides are lit alike.
float Shading::softLight(Vec3 studioNormal) {
    return 0.6f + 0.36f * studioNormal.z + 0.17f * studioNormal.x;
}

Rgba Shading::operator()(Pass pass) const {
    const Finish finish = m_surface.finish;
    const Vec3 emission = lookOf(finish).emission;
    switch (pass) {
    case Pass::Backing:
        return {grey(1), 1};
    case Pass::Trim:
        if (finish == Finish::Glass)
            return {};
        return isPainted(finish) ? veil(0.3f * m_fresnel * square(m_room)) : Rgba{unpainted(), 1};
    case Pass::Glint:
        return veil(m_fresnel * (0.95f * m_lamps + 0.45f * m_room) * (finish == Finish::Glass ? 1 : 0.3f));
    case Pass::Glow:
        // The strongest channel as opacity keeps the hue when the colour is divided by it: a red
        // lens with 0.45 prints as full red at 45 percent.
        return {emission, std::max({emission.x, emission.y, emission.z})};
    case Pass::Lit:
        // The emission adds no alpha, as the metal is opaque already. Levels above 1 are cut off
        // when the film is printed.
        return (*this)(Pass::BareMetal) + Rgba{emission, 0};
    default:
        return isPainted(finish) ? paint(pass) : Rgba{unpainted(), 1};
    }
}

Rgba Shading::paint(Pass pass) const {
    // A highlight of 0.3 leaves the coat at 70 percent, colour and alpha alike, and the backing
    // shows through the rest.
    const auto coat = [](Vec3 color, float highlight) { return Rgba{color, 1} * (1 - saturate(highlight)); };
    // Light that the floor throws back fades towards the sills.
    const float depth = m_surface.finish == Finish::Paint ? mix(0.72f, 1.f, ramp(0.1f, 0.7f, m_surface.position.z)) : 1;
    const float lacquered = saturate((m_diffuse * (0.7f + 0.22f * m_facing) + 0.34f * m_room + 0.1f * m_sheen) * depth);
    const float highlight = m_lamps * m_fresnel * 0.9f;
    switch (pass) {
    case Pass::Mate:
        // The sharp lamps are left out here, and the blurred sheen alone brightens the coat.
        return coat(grey(saturate(m_diffuse * 0.92f * depth + 0.05f * m_sheen)), 0.08f * m_sheen);
    case Pass::Pearl:
        // The root lifts the middle tones, 0.25 to 0.5, and the coat thins out as the surface
        // turns away.
        return coat(grey(std::sqrt(lacquered)), highlight + 0.5f * m_diffuse * ramp(0.95f, 0.1f, m_facing));
    case Pass::TwoTone:
        return coat(mix(Vec3{0.16f, 0.05f, 0.05f}, Vec3{1, 0.55f, 0.5f}, ramp(0.2f, 0.95f, m_facing)) * lacquered,
                    highlight);
    // Opaque and with a colour of its own, so no highlight has to be left open.
    case Pass::BareMetal:
        if (m_surface.finish == Finish::DarkAlloy)
            return {metal({0.36f, 0.37f, 0.4f}, 0.4f), 1};
        if (m_surface.finish == Finish::Bronze)
            return {metal({0.85f, 0.66f, 0.36f}, 0.35f), 1};
        return {metal(DAYLIGHT * depth, m_surface.finish == Finish::Paint ? 0.55f : 0.3f), 1};
    default:
        return coat(grey(lacquered), highlight);
    }
}

Vec3 Shading::unpainted() const {
    switch (m_surface.finish) {
    case Finish::Glass:
        return m_behindGlass;
    case Finish::Chrome:
        return metal(DAYLIGHT * 1.1f, 0.55f);
    case Finish::Steel:
        return metal(grey(0.72f), 0.2f);
    default:
        break;
    }
    const Look look = lookOf(m_surface.finish);
    // Reflectors gather light, so lamps look bright from any side.
    const float light = length(look.emission) > 0.4f ? 0.95f : m_diffuse * 1.15f;
    const float mirrored =
        look.gloss * m_fresnel * (0.8f * m_lamps + 0.35f * m_room) + 0.07f * m_sheen * std::sqrt(look.gloss);
    return mix(look.color * (light * pattern()), DAYLIGHT, saturate(mirrored));
}

// `polish` leads from a brushed look, made of diffuse light and sheen, to a mirror of the room and
// the lamps.
Vec3 Shading::metal(Vec3 color, float polish) const {
    return color *
           saturate(mix(m_diffuse * 1.12f + 0.2f * m_sheen, 0.12f * m_diffuse + m_room + 0.8f * m_lamps, polish));
}

// A factor for the colour, taken from the place on the car so that the pattern turns with it.
float Shading::pattern() const {
    const Vec3 p = m_surface.position;
    switch (m_surface.finish) {
    case Finish::Honeycomb: {
        // Two sets of slanted lines cross, and the nearer one decides. Within 0.003 of it the wire
        // has its full colour; from 0.007 on, the gap keeps 6 percent.
        const float wire = std::min(offGrid(p.y * 0.5f + p.z, 0.042f), offGrid(p.y * 0.5f - p.z, 0.042f));
        return mix(1.f, 0.06f, ramp(0.003f, 0.007f, wire));
    }
    case Finish::Slats:
        return mix(1.f, 0.06f, ramp(0.004f, 0.01f, offGrid(p.z, 0.046f)));
    case Finish::Carbon:
        return 0.75f + 0.4f * offGrid(p.x + std::abs(p.y) + p.z, 0.03f) / 0.015f;
    default:
        return 1;
    }
}

} // namespace standin::studio
