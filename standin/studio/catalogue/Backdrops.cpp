/*
 * Paints the built-in backgrounds pixel by pixel from formulas. painted() turns each pixel into a
 * position relative to the horizon and asks a scenery function for its colour. The sceneries build
 * on hashed noise and on ground(), which adds perspective, and they keep no state, so rows can be
 * painted in parallel and come out the same each time.
 */
#include "standin/studio/catalogue/Backdrops.h"

#include "standin/studio/geometry/Parallel.h"
#include "standin/studio/geometry/Vector.h"

#include <cstdint>

namespace standin::studio {

namespace {

constexpr QSize SIZE{1920, 1080};
/// As a share of the height, from the top.
constexpr float HORIZON = 0.44f;
// One pixel in picture heights. In this unit x runs from about -0.89 to 0.89, and y from 0.44 at
// the top to about -0.56.
constexpr float PIXEL = 1.f / SIZE.height();

/// Gives the colour at `x` from the middle and `y` above the horizon, both in picture heights.
using Scenery = Vec3 (*)(float x, float y);

// Hashes the unit cell around a point to a value from 0 to just under 1, the same for the whole
// cell.
float scatter(float x, float y) {
    const auto cell = [](float value) {
        // The step through a signed integer is needed because converting a negative float straight
        // to unsigned is undefined.
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(value)));
    };
    std::uint32_t hash = cell(x) * 0x9E3779B1u ^ cell(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return static_cast<float>(hash >> 8) / (1 << 24);
}

float noise(float x, float y) {
    // Blends the values of four neighbouring cells, so that the result has no jumps at the cell
    // borders as scatter() has.
    const float across = ramp(0, 1, x - std::floor(x));
    return mix(mix(scatter(x, y), scatter(x + 1, y), across), mix(scatter(x, y + 1), scatter(x + 1, y + 1), across),
               ramp(0, 1, y - std::floor(y)));
}

float roughNoise(float x, float y) {
    float sum = 0;
    for (const float scale : {1.f, 2.1f, 4.3f, 8.9f, 18.f})
        sum += noise(x * scale + scale, y * scale) / scale;
    // The weights 1/scale add up to about 1.88, so dividing by 1.9 keeps the sum below 1.
    return sum / 1.9f;
}

/// The place on the ground that shows at a point below the horizon.
Vec2 ground(float x, float y) {
    // The 0.02 keeps the divisor above zero up to the horizon, where the distance is 50. At y =
    // -0.48 it is 2, so x = 0.5 lands on {1, 4}.
    const float distance = 1 / (0.02f - y);
    return {x * distance, 2 * distance};
}

// Gives 1 under the edge and 0 above it, by passing ramp() its bounds in reverse. The default
// softness smooths the edge over about a pixel.
float below(float edge, float y, float softness = PIXEL) {
    return ramp(edge + softness, edge - softness, y);
}

Vec3 hall(float x, float y) {
    constexpr Vec3 LAMP{0.75f, 0.88f, 1};
    const float toLamp = offGrid(x + 0.11f, 0.22f);
    const float vignette = 0.35f + 0.65f * bell(x, 0.75f);
    if (y > 0) {
        // The last factor swaps edge and value and so is 1 above 0.02. With the one before it, the
        // tube is confined to heights between 0.02 and 0.33.
        const float tube = below(0.004f, toLamp) * below(0.33f, y) * below(y, 0.02f);
        const float wash = bell(toLamp, 0.05f) * bell(y - 0.17f, 0.2f);
        return (Vec3{0.12f, 0.135f, 0.16f} * (0.6f + 0.4f * ramp(0, 0.03f, y)) + LAMP * (0.16f * wash + 0.8f * tube)) *
               vignette;
    }
    const Vec2 spot = ground(x, y);
    const float pool = bell(x, 0.7f) * bell(y + 0.2f, 0.24f);
    // The reflection widens towards the viewer: its width is 0.008 at the horizon and 0.017 at y =
    // -0.1.
    const float mirrored = bell(toLamp, 0.008f - 0.09f * y) * bell(y + 0.05f, 0.12f) * ramp(0, -0.03f, y);
    return Vec3{0.9f, 0.95f, 1} * ((0.1f + 0.36f * pool) * (0.92f + 0.16f * roughNoise(spot.x * 2, spot.y * 2))) +
           LAMP * (0.16f * mirrored * vignette);
}

Vec3 saltFlat(float x, float y) {
    constexpr Vec3 HAZE{0.99f, 0.8f, 0.62f};
    const float sun = bell(x + 0.45f, 0.5f);
    if (y < 0) {
        const Vec2 spot = ground(x, y);
        // Near the horizon the ground is squeezed so tightly that noise would turn to speckle.
        // There crust fades to 0.5, which makes the factor below 0.9 + 0.2 * 0.5 = 1.
        const float crust = mix(0.5f, roughNoise(spot.x * 5, spot.y * 5), ramp(0, -0.12f, y));
        return mix(HAZE * (0.84f + 0.12f * sun), Vec3{0.66f, 0.64f, 0.7f}, ramp(0.05f, -0.4f, y)) *
               (0.9f + 0.2f * crust);
    }
    Vec3 color = mix(HAZE, Vec3{0.24f, 0.42f, 0.7f}, ramp(-0.08f, 0.36f + 0.15f * sun, y)) +
                 Vec3{0.2f, 0.14f, 0.04f} * (sun * bell(y, 0.16f));
    // Dividing by the height packs the clouds closer towards the horizon; the 0.2 keeps the
    // divisor above zero, as y is not negative here.
    const float clouds = ramp(0.5f, 0.8f, roughNoise(x * 0.9f / (y + 0.2f), 3.5f / (y + 0.2f))) * ramp(0.05f, 0.2f, y);
    color = mix(color, Vec3{1, 0.84f, 0.76f}, 0.6f * clouds);
    // From the highest and palest range to the lowest and darkest, each painted over those before
    // it.
    for (const float range : {0.f, 1.f, 2.f}) {
        const float crest = (0.17f - 0.05f * range) * (roughNoise(x * (3 + range) + 9 * range, 5 * range) - 0.15f);
        const Vec3 rock = mix(Vec3{0.68f, 0.58f, 0.62f}, Vec3{0.36f, 0.32f, 0.44f}, range / 2);
        color = mix(color, mix(rock, HAZE, 0.4f * bell(y, 0.025f)), below(crest, y));
    }
    return color;
}

Vec3 skyline(float x, float y) {
    Vec3 color = mix(Vec3{0.5f, 0.3f, 0.42f}, Vec3{0.04f, 0.06f, 0.16f}, ramp(-0.1f, 0.42f, y));
    for (const float row : {0.f, 1.f, 2.f}) {
        const float lot = x * (17 - 3 * row) + 0.37f * row;
        // Squaring favours low houses: a scatter of 0.5 gives 0.44 of the row's full height, or
        // 0.13 in the first row.
        const float height = (0.3f - 0.07f * row) * (0.25f + 0.75f * square(scatter(lot, row)));
        if (y > height || offGrid(lot, 1) < 0.04f * (1 + row))
            continue;
        color = mix(Vec3{0.2f, 0.16f, 0.3f}, Vec3{0.05f, 0.055f, 0.11f}, row / 2);
        const Vec2 window{lot * 9, y * (150 - 20 * row)};
        // A window has one brightness, as scatter() is constant within its cell, and stays dark up
        // to a value of 0.55. The last condition leaves a dark edge below the roof.
        if (offGrid(window.x, 1) > 0.2f && offGrid(window.y, 1) > 0.28f && y < height - 0.008f)
            color = mix(color, Vec3{1, 0.82f, 0.52f},
                        ramp(0.55f, 1.1f, scatter(window.x, window.y)) * (0.5f + 0.25f * row));
    }
    return color;
}

Vec3 city(float x, float y) {
    if (y > 0)
        return skyline(x, y);
    const Vec2 spot = ground(x, y);
    const float asphalt = 0.9f + 0.2f * roughNoise(spot.x * 6, spot.y * 6);
    // This noise depends on x alone, which draws the reflections out into upright streaks.
    const float streaks = square(noise(x * 45, 0)) * bell(y, 0.07f) * ramp(0, -0.015f, y);
    return Vec3{0.85f, 0.88f, 1} * ((0.1f + 0.26f * bell(x, 0.75f) * bell(y + 0.22f, 0.24f)) * asphalt) +
           Vec3{0.3f, 0.2f, 0.14f} * streaks;
}

QImage painted(Scenery scenery) {
    QImage picture(SIZE, QImage::Format_RGB32);
    // Fetched once before the threads start, since bits() may detach the image. Rows of 32-bit
    // pixels have no padding, so one running index reaches them all.
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    parallelFor(SIZE.height(), [&](std::size_t row) {
        const auto y = static_cast<float>(row);
        for (std::size_t column = 0; column < SIZE.width(); ++column) {
            const auto x = static_cast<float>(column);
            const Vec3 color = scenery((x - SIZE.width() / 2.f) * PIXEL, HORIZON - y * PIXEL);
            // Dither keeps the wide gradients from banding.
            const auto byte = [dither = scatter(x, y)](float level) {
                // Scaling to 254 leaves room for the dither, so the result stays within 255. A
                // level of 0.1 gives 25.4, which becomes 26 in about 40% of the pixels and 25 in
                // the rest.
                return static_cast<int>(saturate(level) * 254 + dither);
            };
            pixels[row * SIZE.width() + column] = qRgb(byte(color.x), byte(color.y), byte(color.z));
        }
    });
    return picture;
}

} // namespace

std::vector<Background> backdrops() {
    return {{"hall", painted(hall)}, {"salt-flat", painted(saltFlat)}, {"city", painted(city)}};
}

} // namespace standin::studio
