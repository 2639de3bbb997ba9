#pragma once

#include "standin/studio/geometry/Vector.h"

#include <vector>

namespace standin::studio {

/// A flat shape that knows how far any point is from its edge.
class Outline {
public:
    struct Nearest {
        float distance = 0; ///< Negative inside.
        Vec2 outward;
    };

    Outline() = default;
    /// A polygon whose corners are rounded from `rounding` before each to as far after it.
    static Outline polygon(const std::vector<Vec2>& corners, double rounding);
    static Outline stroke(const std::vector<Vec2>& points, double width, double rounding);
    static Outline circle(Vec2 centre, double radius);

    /// A quick test that is false only for points farther out than `margin`.
    bool isNear(Vec2 p, float margin) const {
        return p.x > m_low.x - margin && p.x < m_high.x + margin && p.y > m_low.y - margin && p.y < m_high.y + margin;
    }
    Nearest nearest(Vec2 p) const;
    float distance(Vec2 p) const { return nearest(p).distance; }

private:
    Outline(std::vector<Vec2> points, bool isFilled, float thickness);

    std::vector<Vec2> m_points;
    bool m_isFilled = false;
    float m_thickness = 0;
    Vec2 m_low{1e9, 1e9};
    Vec2 m_high{-1e9, -1e9};
};

} // namespace standin::studio
