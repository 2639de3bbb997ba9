/*
 * Describes one small car as numbers: curves that shape its metal, and flat outlines that lie on
 * it. An outline is drawn in the plane of its view: {x, z} for Side and Through, {x, y} for Top,
 * {y, z} for Front and Rear. Lists are laid on in order, so a later detail covers an earlier one,
 * and the bumper and light lists fall inside areas that panels() marks out.
 */
#include "standin/studio/model/Design.h"

namespace standin::studio {

namespace {

using enum Finish;
using enum View;

// The bumper outlines run below the ground and past the car's ends, so that just their upper edges
// show. The front one starts at x 1.35, inside the wheel opening, which reaches 1.24 + 0.365 =
// 1.605. The hood is drawn on both sides of the centre because an outline closed at y 0 would cut
// a line down its middle.
Details panels() {
    // Both doors use the points {-0.3, 1.02} and {-0.26, 0.25}, so that one gap parts them; move
    // them together.
    return {
        shutLine(Through, {{1.35, -1}, {1.35, 0.56}, {1.62, 0.665}, {2.4, 0.665}, {2.4, -1}}).as(Panel::FrontBumper),
        shutLine(Through, {{-1.4, -1}, {-1.4, 0.58}, {-1.65, 0.66}, {-2.4, 0.66}, {-2.4, -1}}).as(Panel::RearBumper),
        shutLine(Top, {{0.8, -0.7}, {0.8, 0.7}, {1.45, 0.63}, {1.8, 0.42}, {1.9, 0}, {1.8, -0.42}}, 0.12)
            .as(Panel::Hood),
        shutLine(Side, {{0.74, 0.97}, {0.8, 0.7}, {0.77, 0.25}, {-0.26, 0.25}, {-0.3, 1.02}}, 0.07),
        shutLine(Side, {{-0.3, 1.02}, {-0.26, 0.25}, {-0.83, 0.25}, {-0.9, 0.6}, {-1.2, 0.84}, {-1.17, 1.08}}, 0.07),
        shutLine(Rear, {{-0.56, 0.69}, {-0.62, 1.2}, {0.62, 1.2}, {0.56, 0.69}}),
        patch(Side, Plastic, {{0.95, 0}, {0.95, 0.205}, {-0.95, 0.215}, {-0.95, 0}}),
        patch(FrontCorner, Housing,
              {{0.37, 0.675}, {0.41, 0.765}, {0.75, 0.815}, {1.05, 0.85}, {0.93, 0.715}, {0.62, 0.675}}, 0.035)
            .rimmed(0.008, Piano)
            .as(Panel::FrontLights),
        patch(RearCorner, RedLens, {{0.34, 0.9}, {0.36, 0.955}, {0.98, 0.97}, {0.88, 0.84}, {0.5, 0.84}}, 0.03)
            .rimmed(0.008, Piano)
            .as(Panel::RearLights),
        patch(Front, Honeycomb, {{-0.42, 0.745}, {0.42, 0.745}, {0.39, 0.67}, {-0.39, 0.67}}, 0.01).sunk(0.015),
        disc(Front, Piano, {0, 0.705}, 0.048).rimmed(0.012, Chrome),
        disc(Rear, Piano, {0, 0.88}, 0.045).rimmed(0.012, Chrome),
    };
}

// Through lets the last patch wrap round the corner, where Front would drop the faces that turn
// sideways.
Details frontBumper() {
    return {
        patch(Front, Honeycomb, {{-0.38, 0.53}, {0.38, 0.53}, {0.52, 0.27}, {-0.52, 0.27}}, 0.05)
            .rimmed(0.016, Piano)
            .sunk(0.05),
        patch(Front, Slats, {{0.6, 0.3}, {0.53, 0.49}, {0.77, 0.54}, {0.78, 0.29}}, 0.035).sunk(0.04),
        disc(Front, Projector, {0.68, 0.39}, 0.036).rimmed(0.009, Chrome),
        patch(Through, Piano, {{1.5, 0}, {1.5, 0.205}, {2.3, 0.215}, {2.3, 0}}),
    };
}

// The plate follows the painted recess around it. It starts from the unsunk skin, so it stands
// level with the body inside a hollow 0.02 deep; in the other order the recess would hide it.
Details rearBumper() {
    return {
        patch(Rear, Plastic, {{-0.88, 0.1}, {-0.78, 0.38}, {-0.5, 0.43}, {0.5, 0.43}, {0.78, 0.38}, {0.88, 0.1}}, 0.06),
        patch(Rear, Paint, {{-0.3, 0.46}, {-0.37, 0.62}, {0.37, 0.62}, {0.3, 0.46}}).sunk(0.02),
        patch(Rear, Plate, {{-0.24, 0.485}, {-0.24, 0.59}, {0.24, 0.59}, {0.24, 0.485}}, 0.01).rimmed(0.008, Piano),
        strip(Rear, RedLens, 0.026, {{0.52, 0.51}, {0.75, 0.515}}),
    };
}

// Corner views measure 0.82 y + 0.57 (halfLength - x) across, so a lens at 0.62 lies near x 1.8, y
// 0.6: 0.492 + 0.131 = 0.623.
Details frontLights() {
    return {
        strip(FrontCorner, WhiteLed, 0.014, {{0.43, 0.745}, {0.75, 0.793}, {0.98, 0.82}, {0.92, 0.74}}),
        disc(FrontCorner, Projector, {0.62, 0.723}, 0.03).rimmed(0.007, Chrome),
        disc(FrontCorner, Projector, {0.77, 0.742}, 0.03).rimmed(0.007, Chrome),
    };
}

Details rearLights() {
    return {
        strip(RearCorner, RedLed, 0.017, {{0.39, 0.93}, {0.92, 0.943}, {0.86, 0.868}, {0.66, 0.868}}),
        strip(RearCorner, Plate, 0.014, {{0.48, 0.885}, {0.6, 0.885}}),
    };
}

} // namespace

// halfLength equals the furthest reach of nose and tail and must follow them, since the mesh box
// is sized from it. The tail steps back from -1.68 to -1.78 above height 1.36, a lip over the rear
// window, which ends at 1.345.
Design hatchbackDesign() {
    return {
        .halfLength = 2.03f,
        .height = 1.47f,
        .frontAxle = 1.24f,
        .rearAxle = -1.31f,
        .tyreRadius = 0.33f,
        .archRadius = 0.365f,
        .flare = 0.035f,
        .plan = {{{-2.1, 0.82}, {-1.3, 0.885}, {0, 0.875}, {1.25, 0.88}, {2.1, 0.82}}, 0.25},
        .section = {{{-0.7, -0.04}, {-0.45, -0.005}, {-0.22, 0}, {-0.05, -0.022}, {0, -0.014}, {0.2, -0.09}}, 0.012},
        .shoulder = {{{-2.1, 0.95}, {-1.2, 0.92}, {1.2, 0.81}, {2.1, 0.7}}, 0.3},
        .scallop = {{{-1, 0.42}, {0, 0.33}, {1, 0.31}}, 0.2},
        .deck = {{{-2.1, 1.1}, {-1.2, 1.09}, {0, 1.03}, {0.95, 1.02}, {1.45, 0.95}, {1.8, 0.86}, {2.1, 0.74}}, 0.12},
        .floor = {{{-2.1, 0.29}, {-1.5, 0.18}, {1.5, 0.16}, {2.1, 0.17}}, 0.1},
        .nose = {{{0.1, 2.02}, {0.22, 2.02}, {0.28, 1.99}, {0.55, 2.03}, {0.62, 2.03}, {0.9, 1.92}}, 0.025},
        .tail = {{{0.2, -1.93},
                  {0.42, -2.02},
                  {0.63, -2.03},
                  {0.69, -1.97},
                  {0.96, -1.98},
                  {1.04, -1.95},
                  {1.36, -1.68},
                  {1.39, -1.78},
                  {1.6, -1.8}},
                 0.012},
        .noseSweep = 0.4f,
        .noseRadius = 0.1f,
        .roof = {{{-2.1, 1.37}, {-1.2, 1.46}, {-0.4, 1.495}, {0.25, 1.45}, {1.25, 0.9}}, 0.14},
        .cabinPlan = {{{-2.1, 0.72}, {-1.2, 0.785}, {-0.2, 0.8}, {1.0, 0.77}}, 0.3},
        .beltHeight = 0.99f,
        .tumblehome = 0.32f,
        .windscreenTop = 0.28f,
        .sideWindows = Outline::polygon(
            {{0.95, 0.975}, {-0.9, 1.035}, {-1.42, 1.1}, {-1.1, 1.42}, {-0.9, 1.8}, {0.95, 1.8}}, 0.07),
        .pillars = {-0.3f, -1.06f},
        .rearWindow = Outline::polygon({{-0.64, 1.06}, {0.64, 1.06}, {0.54, 1.345}, {-0.54, 1.345}}, 0.08),
        .windowSurround = Piano,
        .mirror = {0.56, 1.05},
        .handles = {{-0.13, 0.82}, {-1.0, 0.87}},
        .seatRows = {-0.25f, -1.1f},
        .exhaust = {0.55, 0.335},
        .panels = panels(),
        .frontBumper = frontBumper(),
        .rearBumper = rearBumper(),
        .frontLights = frontLights(),
        .rearLights = rearLights(),
    };
}

} // namespace standin::studio
