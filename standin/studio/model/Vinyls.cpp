/*
 * Makes the outlines of painted decorations, as details for the top and side views. Their heights
 * and ends on the flanks are worked out from the floor, shoulder and axles, so one shape fits
 * different cars. A shape is given for one side and shows on both, because the skin folds places
 * to the left half.
 */
#include "standin/studio/model/Vinyls.h"

namespace standin::studio {

namespace {

Detail onFlank(const std::vector<Vec2>& corners, double rounding = 0.001) {
    return patch(View::Side, Finish::Paint, corners, rounding);
}

} // namespace

// The stripes run from x -3 to 3, past both ends of the car, so that their own ends do not show.
Details twinStripes() {
    return {strip(View::Top, Finish::Paint, 0.16, {{-3, 0.115}, {3, 0.115}}),
            strip(View::Top, Finish::Paint, 0.016, {{-3, 0.222}, {3, 0.222}})};
}

Details sideSweep(const Design& design) {
    const double front = design.frontAxle - design.archRadius - 0.22;
    const double low = design.floor(0) + 0.2;
    const double high = design.shoulder(design.rearAxle) - 0.09;
    Details blades;
    for (const double step : {0.0, 1.0, 2.0}) {
        // Each further blade starts 0.3 behind and 0.1 above the last, and thins by 0.015 at the
        // knee.
        const Vec2 tip{front - 0.3 * step, low + 0.1 * step};
        const Vec2 end{design.rearAxle + 0.3 + 0.12 * step, high - 0.13 + 0.05 * step};
        const Vec2 knee = mix(tip, end, 0.6f) - Vec2{0, 0.06};
        blades.push_back(onFlank({tip, knee - Vec2{0, 0.075 - 0.015 * step}, end, knee}, 0.5));
    }
    return blades;
}

Details chequers(const Design& design) {
    constexpr int COLUMNS = 20;
    constexpr double SIZE = 0.075;
    constexpr double SLANT = 0.4;
    Details squares;
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = column % 2; row < 4; row += 2) {
            const double half = SIZE / 2 * std::min(1.0, 0.3 + 1.3 * column / COLUMNS);
            const Vec2 centre{0.7 - SIZE * (column + SLANT * row), design.floor(0) + 0.24 + SIZE * row};
            const auto corner = [&](double x, double z) { return centre + Vec2{(x - SLANT * z) * half, z * half}; };
            squares.push_back(onFlank({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}));
        }
    return squares;
}

// The disc spans x -0.04 to 0.34, so the bars at 0.38 and -0.08 leave 0.04 free on either side.
Details roundel(const Design& design) {
    const double z = design.floor(0) + 0.38;
    return {disc(View::Side, Finish::Paint, {0.15, z}, 0.19),
            onFlank({{0.38, z - 0.035}, {0.75, z - 0.035}, {0.77, z + 0.035}, {0.38, z + 0.035}}),
            onFlank({{-0.08, z - 0.035}, {-0.85, z - 0.035}, {-0.87, z + 0.035}, {-0.08, z + 0.035}})};
}

} // namespace standin::studio
