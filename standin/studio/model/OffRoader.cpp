/*
 * Describes a tall car with plastic-clad arches, as curves for the metal and ordered outlines for
 * what covers it. offRoaderDesign() gathers the curves and calls the list functions above it. The
 * outlines hold plain coordinates, so a change to the nose, the tail or an axle does not carry
 * them along: whatever lies there has to be moved by hand.
 */
#include "standin/studio/model/Design.h"

namespace standin::studio {

namespace {

using enum Finish;
using enum View;

// Both bumper outlines turn their upper corner inside a wheel opening, so that a level cut alone
// shows. In front the corner {1.55, 0.76} is 0.13 along and 0.36 above the axle, 0.38 away and
// thus within archRadius 0.455; the cut comes out of the arch near x 1.70.
Details panels() {
    // The chrome strip comes after the plastic sill because it lies on it. The plate is listed
    // here and not in rearBumper(), as it starts at 0.84, above the bumper's cut at 0.74.
    return {
        shutLine(Through, {{1.55, -1}, {1.55, 0.76}, {2.7, 0.76}, {2.7, -1}}).as(Panel::FrontBumper),
        shutLine(Through, {{-1.55, -1}, {-1.55, 0.74}, {-2.7, 0.74}, {-2.7, -1}}).as(Panel::RearBumper),
        shutLine(Top, {{0.8, -0.76}, {0.8, 0.76}, {1.9, 0.7}, {2.13, 0.45}, {2.19, 0}, {2.13, -0.45}, {1.9, -0.7}},
                 0.12)
            .as(Panel::Hood),
        shutLine(Side, {{0.78, 1.17}, {0.84, 0.9}, {0.82, 0.42}, {-0.22, 0.42}, {-0.24, 1.2}}),
        shutLine(Side, {{-0.24, 1.2}, {-0.22, 0.42}, {-0.82, 0.42}, {-0.92, 0.78}, {-1.18, 0.99}, {-1.18, 1.22}}),
        shutLine(Side, {{-1.72, 0.93}, {-1.72, 1.04}, {-1.56, 1.04}, {-1.56, 0.93}}, 0.035),
        shutLine(Rear, {{-0.64, 0.77}, {-0.68, 1.35}, {0.68, 1.35}, {0.64, 0.77}}),
        patch(Side, Plastic, {{1.1, 0}, {1.1, 0.43}, {-1.1, 0.45}, {-1.1, 0}}),
        strip(Side, Chrome, 0.022, {{0.78, 0.41}, {-0.78, 0.425}}),
        patch(FrontCorner, Housing, {{0.44, 0.865}, {0.44, 0.985}, {1.04, 1.005}, {0.97, 0.885}}, 0.025)
            .rimmed(0.009, Piano)
            .as(Panel::FrontLights),
        patch(RearCorner, RedLens, {{0.36, 1.01}, {0.36, 1.1}, {1.05, 1.11}, {0.98, 0.99}})
            .rimmed(0.009, Piano)
            .as(Panel::RearLights),
        patch(Front, Slats, {{-0.48, 0.99}, {0.48, 0.99}, {0.44, 0.78}, {-0.44, 0.78}}, 0.04)
            .rimmed(0.018, Chrome)
            .sunk(0.025),
        disc(Front, Piano, {0, 0.885}, 0.058).rimmed(0.014, Chrome),
        patch(Rear, Piano, {{-0.42, 1.03}, {-0.42, 1.09}, {0.42, 1.09}, {0.42, 1.03}}, 0.01),
        patch(Rear, Paint, {{-0.32, 0.81}, {-0.38, 0.98}, {0.38, 0.98}, {0.32, 0.81}}).sunk(0.02),
        patch(Rear, Plate, {{-0.24, 0.84}, {-0.24, 0.945}, {0.24, 0.945}, {0.24, 0.84}}, 0.01).rimmed(0.008, Piano),
    };
}

// The plastic band goes first, since the steel panel lies over it. The steel runs down to 0.2,
// below the floor line there, so that no plastic shows under it. The light strip stays at skin
// level, in front of the slats' 0.04 recess.
Details frontBumper() {
    return {
        patch(Through, Plastic, {{1.6, 0}, {1.6, 0.47}, {2.6, 0.49}, {2.6, 0}}),
        patch(Front, Honeycomb, {{-0.42, 0.68}, {0.42, 0.68}, {0.52, 0.48}, {-0.52, 0.48}}, 0.04).sunk(0.04),
        patch(Front, Steel, {{-0.42, 0.45}, {0.42, 0.45}, {0.52, 0.2}, {-0.52, 0.2}}, 0.04),
        patch(Front, Slats, {{0.62, 0.53}, {0.58, 0.69}, {0.84, 0.71}, {0.84, 0.53}}).sunk(0.04),
        strip(Front, WhiteLed, 0.018, {{0.64, 0.66}, {0.8, 0.672}}),
    };
}

// Through carries the plastic round the corners and up from 0.53 to 0.6 towards the tail; the
// steel then replaces it in the middle.
Details rearBumper() {
    return {
        patch(Through, Plastic, {{-1.6, 0}, {-1.6, 0.53}, {-2.6, 0.6}, {-2.6, 0}}),
        patch(Rear, Steel, {{-0.4, 0.52}, {0.4, 0.52}, {0.48, 0.2}, {-0.48, 0.2}}, 0.04),
        strip(Rear, RedLens, 0.028, {{0.56, 0.64}, {0.8, 0.64}}),
    };
}

// Nothing clips these shapes to the housing in panels(), so they have to stay within its outline,
// 0.44 to 1.04 across and 0.865 to 1.005 up.
Details frontLights() {
    return {
        strip(FrontCorner, WhiteLed, 0.015, {{0.48, 0.89}, {0.48, 0.962}, {0.99, 0.98}}, 0.015),
        disc(FrontCorner, Projector, {0.6, 0.915}, 0.03).rimmed(0.007, Chrome),
        disc(FrontCorner, Projector, {0.72, 0.919}, 0.03).rimmed(0.007, Chrome),
        strip(FrontCorner, Amber, 0.018, {{0.83, 0.918}, {0.94, 0.922}}),
    };
}

// The strips change the finish of the lens beneath but keep its panel, because they name none of
// their own.
Details rearLights() {
    return {
        strip(RearCorner, RedLed, 0.018, {{0.4, 1.075}, {1.0, 1.084}, {0.96, 1.02}, {0.7, 1.025}}),
        strip(RearCorner, Plate, 0.014, {{0.42, 1.036}, {0.62, 1.034}}),
    };
}

} // namespace

// cladding turns what lies within 0.055 of the arch edge to plastic. tumblehome narrows the cabin
// upwards: 0.5 above the belt each side has moved in by 0.22 * 0.5 * 1.35 = 0.149. The side
// windows reach up to 2, above the roof, because the roof line trims them.
Design offRoaderDesign() {
    return {
        .halfLength = 2.3f,
        .height = 1.78f,
        .frontAxle = 1.42f,
        .rearAxle = -1.38f,
        .tyreRadius = 0.4f,
        .archRadius = 0.455f,
        .flare = 0.04f,
        .cladding = 0.055f,
        .plan = {{{-2.4, 0.89}, {-1.4, 0.95}, {0, 0.935}, {1.4, 0.945}, {2.4, 0.9}}, 0.25},
        .section = {{{-0.8, -0.04}, {-0.5, -0.005}, {-0.25, 0}, {-0.06, -0.018}, {0, -0.008}, {0.2, -0.085}}, 0.012},
        .shoulder = {{{-2.4, 1.11}, {0, 1.06}, {1.5, 1.03}, {2.4, 0.97}}, 0.3},
        .scallop = {{{-1, 0.58}, {1, 0.53}}, 0.2},
        .deck = {{{-2.4, 1.27}, {0, 1.225}, {1.0, 1.215}, {1.9, 1.14}, {2.4, 1.03}}, 0.15},
        .floor = {{{-2.4, 0.42}, {-1.7, 0.3}, {1.7, 0.28}, {2.4, 0.35}}, 0.1},
        .nose = {{{0.25, 2.17}, {0.46, 2.29}, {0.72, 2.3}, {0.78, 2.27}, {1.0, 2.255}, {1.2, 2.2}}, 0.02},
        .tail = {{{0.3, -2.18},
                  {0.55, -2.29},
                  {0.72, -2.3},
                  {0.77, -2.24},
                  {1.12, -2.25},
                  {1.22, -2.22},
                  {1.65, -2.02},
                  {1.68, -2.12},
                  {1.9, -2.14}},
                 0.012},
        .noseSweep = 0.3f,
        .noseRadius = 0.1f,
        .roof = {{{-2.4, 1.72}, {-1.2, 1.785}, {-0.3, 1.79}, {0.38, 1.75}, {1.2, 1.1}}, 0.09},
        .cabinPlan = {{{-2.4, 0.8}, {-1.3, 0.855}, {0, 0.865}, {1.1, 0.83}}, 0.3},
        .beltHeight = 1.18f,
        .tumblehome = 0.22f,
        .windscreenTop = 0.43f,
        .sideWindows = Outline::polygon({{1.0, 1.175}, {-1.2, 1.215}, {-1.92, 1.26}, {-1.55, 2}, {1.0, 2}}, 0.07),
        .pillars = {-0.24f, -1.12f},
        .rearWindow = Outline::polygon({{-0.7, 1.24}, {0.7, 1.24}, {0.61, 1.63}, {-0.61, 1.63}}, 0.08),
        .windowSurround = Chrome,
        .mirror = {0.6, 1.26},
        .handles = {{-0.06, 0.99}, {-1.0, 1.01}},
        .seatRows = {-0.2f, -1.1f},
        .exhaust = {0.62, 0.45},
        .panels = panels(),
        .frontBumper = frontBumper(),
        .rearBumper = rearBumper(),
        .frontLights = frontLights(),
        .rearLights = rearLights(),
    };
}

} // namespace standin::studio
