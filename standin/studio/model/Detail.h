#pragma once

#include "standin/studio/geometry/Outline.h"
#include "standin/studio/model/Finish.h"

#include <optional>

namespace standin::studio {

/// The areas of a body that are delivered as layers of their own.
enum class Panel { Body, Chassis, Windows, Hood, FrontBumper, RearBumper, FrontLights, RearLights };

/// The drawing in which a detail is laid out. All of them show the left half, which the right one mirrors.
enum class View {
    Side,    ///< x and z, on what faces sideways.
    Through, ///< x and z, across the whole width.
    Top,     ///< x and y.
    Front,   ///< y and z.
    Rear,
    FrontCorner, ///< The way from the middle of the nose around the corner, and z.
    RearCorner,
};

/// Something drawn on a body: a shut line, a lamp, a grille, or the extent of a panel.
struct Detail {
    View view = View::Side;
    Outline outline;
    std::optional<Finish> finish = {}; ///< None keeps what is there and cuts a shut line around it.
    std::optional<Panel> panel = {};
    float depth = 0;
    float rimWidth = 0;
    Finish rimFinish = Finish::Piano;

    Detail sunk(double by) && {
        depth = static_cast<float>(by);
        return std::move(*this);
    }
    Detail rimmed(double width, Finish with) && {
        rimWidth = static_cast<float>(width);
        rimFinish = with;
        return std::move(*this);
    }
    Detail as(Panel owner) && {
        panel = owner;
        return std::move(*this);
    }
};

/// Later details lie over earlier ones.
using Details = std::vector<Detail>;

inline Details operator+(Details first, const Details& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline Detail patch(View view, Finish finish, const std::vector<Vec2>& corners, double rounding = 0.025) {
    return {view, Outline::polygon(corners, rounding), finish};
}

inline Detail strip(View view, Finish finish, double width, const std::vector<Vec2>& points, double rounding = 0.025) {
    return {view, Outline::stroke(points, width, rounding), finish};
}

inline Detail disc(View view, Finish finish, Vec2 centre, double radius) {
    return {view, Outline::circle(centre, radius), finish};
}

inline Detail shutLine(View view, const std::vector<Vec2>& corners, double rounding = 0.06) {
    return {view, Outline::polygon(corners, rounding)};
}

} // namespace standin::studio
