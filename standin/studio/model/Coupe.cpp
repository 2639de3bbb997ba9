/*
 * Holds the coupe as drawings: coupeDesign() joins measures and curves with the factory details,
 * and the functions after it return sets to use in place of one of those. Within a list the order
 * is the layering, so a background comes before what sits on it. The sets for lamps and hoods are
 * laid out to fit the outlines in panels(), so moving one means checking the others. Corners at
 * negative y only carry a shape across the centre line.
 */
#include "standin/studio/model/Coupe.h"

namespace standin::studio {

namespace {

using enum Finish;
using enum View;

// The bumper outlines run far past the body, to z -1 and x 2.6, to catch all of its end. Their
// inner edges, at x 1.5 and -1.5, fall within the wheel arches: the front one spans 1.36 - 0.385 =
// 0.975 to 1.745. The plastic along the sill fills the space between the arches, from -0.95 to
// 0.98.
Details panels() {
    return {
        shutLine(Through, {{1.5, -1}, {1.5, 0.57}, {1.86, 0.615}, {2.6, 0.615}, {2.6, -1}}).as(Panel::FrontBumper),
        shutLine(Through, {{-1.5, -1}, {-1.5, 0.6}, {-1.85, 0.665}, {-2.6, 0.665}, {-2.6, -1}}).as(Panel::RearBumper),
        shutLine(Top, {{0.62, -0.7}, {0.62, 0.7}, {1.5, 0.64}, {2.02, 0.43}, {2.14, 0}, {2.02, -0.43}}, 0.15)
            .as(Panel::Hood),
        shutLine(Side, {{0.66, 0.93}, {0.78, 0.7}, {0.74, 0.24}, {-0.45, 0.24}, {-0.68, 0.62}, {-0.62, 0.99}}, 0.14),
        shutLine(Top, {{-1.78, -0.6}, {-1.78, 0.6}, {-2.4, 0.55}, {-2.4, -0.55}}),
        shutLine(Side, {{-1.12, 0.79}, {-1.12, 0.89}, {-0.98, 0.885}, {-0.98, 0.785}}, 0.05),
        patch(Side, Plastic, {{0.98, 0}, {0.98, 0.185}, {-0.95, 0.2}, {-0.95, 0}}),
        patch(Side, Slats, {{0.9, 0.69}, {0.815, 0.7}, {0.8, 0.46}, {0.83, 0.44}}, 0.015).sunk(0.02),
        patch(FrontCorner, Housing,
              {{0.45, 0.635}, {0.53, 0.712}, {0.8, 0.75}, {1.07, 0.775}, {0.95, 0.665}, {0.7, 0.635}}, 0.04)
            .rimmed(0.008, Piano)
            .as(Panel::FrontLights),
        patch(RearCorner, RedLens,
              {{-0.2, 0.85}, {-0.2, 0.895}, {0.6, 0.9}, {1.06, 0.885}, {0.92, 0.79}, {0.5, 0.79}, {0.4, 0.85}})
            .rimmed(0.008, Piano)
            .as(Panel::RearLights),
        disc(Top, Piano, {2.08, 0}, 0.036).rimmed(0.012, Chrome),
        disc(Rear, Piano, {0, 0.77}, 0.036).rimmed(0.01, Chrome),
    };
}

Details frontBumper() {
    return {
        patch(Front, Honeycomb, {{-0.4, 0.565}, {0.4, 0.565}, {0.5, 0.44}, {0.41, 0.26}, {-0.41, 0.26}, {-0.5, 0.44}},
              0.06)
            .rimmed(0.014, Chrome)
            .sunk(0.04),
        patch(Front, Slats, {{0.52, 0.25}, {0.6, 0.43}, {0.81, 0.49}, {0.81, 0.24}}, 0.035).sunk(0.05),
        patch(Through, Piano, {{1.6, 0}, {1.6, 0.185}, {2.5, 0.2}, {2.5, 0}}),
    };
}

// The plate must follow the painted recess, as it lies wholly within it: 0.24 against at least
// 0.33 to each side.
Details rearBumper() {
    return {
        patch(Rear, Plastic, {{-0.9, 0.1}, {-0.82, 0.36}, {-0.6, 0.43}, {0.6, 0.43}, {0.82, 0.36}, {0.9, 0.1}}, 0.06),
        patch(Rear, Paint, {{-0.33, 0.47}, {-0.38, 0.63}, {0.38, 0.63}, {0.33, 0.47}}).sunk(0.02),
        patch(Rear, Plate, {{-0.24, 0.495}, {-0.24, 0.6}, {0.24, 0.6}, {0.24, 0.495}}, 0.01).rimmed(0.008, Piano),
        strip(Rear, RedLens, 0.022, {{0.58, 0.49}, {0.78, 0.485}}),
    };
}

Details frontLights() {
    return {
        strip(FrontCorner, WhiteLed, 0.013, {{0.55, 0.695}, {0.5, 0.652}, {0.7, 0.652}, {0.93, 0.68}, {1.0, 0.75}}),
        disc(FrontCorner, Projector, {0.7, 0.697}, 0.027).rimmed(0.007, Chrome),
        disc(FrontCorner, Projector, {0.83, 0.712}, 0.027).rimmed(0.007, Chrome),
    };
}

// The long strip starts at -0.1, beyond the middle, so that both halves meet in one band. Its
// outer end hooks back, and the short strip at z 0.845 lies between the runs at 0.876 and 0.815.
Details rearLights() {
    return {
        strip(RearCorner, RedLed, 0.015, {{-0.1, 0.873}, {0.6, 0.876}, {0.98, 0.866}, {0.9, 0.815}, {0.54, 0.815}}),
        strip(RearCorner, Plate, 0.01, {{0.56, 0.845}, {0.72, 0.845}}),
    };
}

} // namespace

// Designated initializers must keep the order in which Design declares its members; `cladding` is
// left out and stays 0. Some values depend on each other: `nose` and `tail` peak at 2.25 and
// -2.25, which is `halfLength`, and the arch is 0.035 larger than the tyre.
Design coupeDesign() {
    return {
        .halfLength = 2.25f,
        .height = 1.33f,
        .frontAxle = 1.36f,
        .rearAxle = -1.33f,
        .tyreRadius = 0.35f,
        .archRadius = 0.385f,
        .flare = 0.035f,
        .plan = {{{-2.3, 0.85}, {-1.35, 0.945}, {-0.3, 0.895}, {0.6, 0.9}, {1.4, 0.92}, {2.3, 0.86}}, 0.25},
        .section = {{{-0.7, -0.05}, {-0.45, -0.012}, {-0.2, 0}, {-0.05, -0.012}, {0, -0.004}, {0.2, -0.1}}, 0.012},
        .shoulder = {{{-2.3, 0.86}, {-1.3, 0.865}, {-0.2, 0.78}, {1.3, 0.775}, {2.3, 0.62}}, 0.3},
        .scallop = {{{-1, 0.42}, {-0.2, 0.3}, {1, 0.27}}, 0.2},
        .deck = {{{-2.3, 1.035},
                  {-2.05, 1.01},
                  {-1.4, 1.04},
                  {-0.4, 0.975},
                  {0.7, 0.965},
                  {1.45, 0.895},
                  {1.95, 0.795},
                  {2.3, 0.66}},
                 0.13},
        .floor = {{{-2.3, 0.28}, {-1.5, 0.16}, {1.6, 0.14}, {2.3, 0.15}}, 0.1},
        .nose = {{{0.1, 2.25}, {0.19, 2.24}, {0.25, 2.2}, {0.5, 2.25}, {0.6, 2.24}, {0.8, 2.15}}, 0.025},
        .tail = {{{0.2, -2.1}, {0.42, -2.22}, {0.62, -2.25}, {0.68, -2.19}, {0.9, -2.17}, {1.0, -2.21}, {1.3, -2.2}},
                 0.02},
        .noseSweep = 0.42f,
        .noseRadius = 0.1f,
        .roof = {{{-2.4, 0.86}, {-1.9, 1.03}, {-1.0, 1.28}, {-0.45, 1.345}, {0.08, 1.315}, {1.1, 0.83}}, 0.15},
        .cabinPlan = {{{-2.2, 0.6}, {-1.2, 0.75}, {-0.3, 0.8}, {0.9, 0.77}}, 0.3},
        .beltHeight = 0.93f,
        .tumblehome = 0.42f,
        .windscreenTop = 0.1f,
        .sideWindows =
            Outline::polygon({{0.8, 0.925}, {-0.5, 0.955}, {-1.08, 1.01}, {-1.3, 1.12}, {-1.0, 1.6}, {0.8, 1.6}}, 0.12),
        .pillars = {-0.62f},
        .rearWindow = Outline::polygon(
            {{-0.55, 1.055}, {0, 1.085}, {0.55, 1.055}, {0.5, 1.235}, {0, 1.275}, {-0.5, 1.235}}, 0.05),
        .windowSurround = Chrome,
        .mirror = {0.42, 1.0},
        .handles = {{-0.43, 0.745}},
        .seatRows = {-0.5f},
        .exhaust = {0.56, 0.325},
        .panels = panels(),
        .frontBumper = frontBumper(),
        .rearBumper = rearBumper(),
        .frontLights = frontLights(),
        .rearLights = rearLights(),
    };
}

Details coupeSportFront() {
    return {
        patch(Front, Slats, {{-0.42, 0.575}, {0.42, 0.575}, {0.36, 0.485}, {-0.36, 0.485}})
            .rimmed(0.008, Piano)
            .sunk(0.03),
        patch(Front, Honeycomb, {{-0.36, 0.42}, {0.36, 0.42}, {0.5, 0.22}, {-0.5, 0.22}}, 0.04).sunk(0.06),
        patch(Front, Honeycomb, {{0.58, 0.23}, {0.45, 0.44}, {0.82, 0.52}, {0.83, 0.23}}, 0.035).sunk(0.06),
        strip(Front, WhiteLed, 0.014, {{0.56, 0.43}, {0.78, 0.475}, {0.79, 0.3}}),
    };
}

// The steel patch comes after the honeycomb that surrounds it and is sunk by 0.01 instead of 0.07,
// so it stands in front of the mesh.
Details coupeRaceFront() {
    return {
        patch(Front, Honeycomb, {{-0.44, 0.585}, {0.44, 0.585}, {0.6, 0.2}, {-0.6, 0.2}}, 0.05)
            .rimmed(0.03, Carbon)
            .sunk(0.07),
        patch(Front, Steel, {{-0.34, 0.26}, {-0.34, 0.4}, {0.34, 0.4}, {0.34, 0.26}}, 0.01).sunk(0.01),
        patch(Front, Void, {{0.68, 0.22}, {0.58, 0.53}, {0.8, 0.55}, {0.83, 0.22}}).rimmed(0.014, Carbon).sunk(0.06),
    };
}

// The plate has the same corners as in rearBumper(), so it stays in place when the bumper is
// changed.
Details coupeSportRear() {
    return {
        patch(Rear, Carbon,
              {{-0.92, 0.1},
               {-0.8, 0.42},
               {-0.42, 0.46},
               {-0.34, 0.63},
               {0.34, 0.63},
               {0.42, 0.46},
               {0.8, 0.42},
               {0.92, 0.1}}),
        patch(Rear, Plate, {{-0.24, 0.495}, {-0.24, 0.6}, {0.24, 0.6}, {0.24, 0.495}}, 0.01).rimmed(0.008, Piano),
        patch(Rear, Honeycomb, {{0.52, 0.52}, {0.47, 0.61}, {0.81, 0.62}, {0.81, 0.48}}).sunk(0.04),
    };
}

Details coupeVentedHood() {
    Details louvres;
    // Each louvre is 0.09 long and the step is 0.14, which leaves 0.05 of hood between two: the
    // first ends at 1.29 and the next starts at 1.34.
    for (const double x : {1.2, 1.34, 1.48, 1.62})
        louvres.push_back(
            patch(Top, Void, {{x, 0.27}, {x - 0.04, 0.53}, {x + 0.05, 0.52}, {x + 0.09, 0.27}}, 0.012).sunk(0.012));
    return louvres;
}

// The carbon stays inside the hood's shut line, which leaves a painted border. It ends at x 1.98,
// short of the badge that panels() puts at 2.08 with a radius of 0.036.
Details coupeCarbonHood() {
    return {
        patch(Top, Carbon, {{0.7, -0.6}, {0.7, 0.6}, {1.5, 0.52}, {1.98, 0.3}, {1.98, -0.3}, {1.5, -0.52}}, 0.1),
        patch(Top, Void, {{1.3, 0.27}, {1.25, 0.47}, {1.62, 0.38}, {1.7, 0.27}}).sunk(0.02),
    };
}

Details coupeRingLights() {
    Details rings;
    // The centres climb with the housing's slanted edges. They are at least 0.13 apart, more than
    // two radii with their rims, 2 * 0.049 = 0.098, so the rings don't touch.
    for (const Vec2 centre : {Vec2{0.6, 0.681}, Vec2{0.73, 0.692}, Vec2{0.87, 0.708}})
        rings.push_back(disc(FrontCorner, Projector, centre, 0.038).rimmed(0.011, WhiteLed));
    rings.push_back(strip(FrontCorner, Amber, 0.014, {{0.95, 0.7}, {1.01, 0.752}}));
    return rings;
}

Details coupeSmokedRearLights() {
    // Larger on purpose than the red lens in panels(), which ends at 1.06 along and lies between z
    // 0.79 and 0.9, so that none of the lens shows around the lamps.
    Details lamps{patch(RearCorner, Housing, {{-0.2, 0.7}, {-0.2, 1}, {1.2, 1}, {1.2, 0.7}})};
    for (const double along : {0.58, 0.72, 0.86})
        lamps.push_back(disc(RearCorner, RedLens, {along, 0.843}, 0.04).rimmed(0.013, RedLed));
    return lamps;
}

} // namespace standin::studio
