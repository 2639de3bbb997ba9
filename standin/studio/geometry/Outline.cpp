/*
 * Keeps a flat shape as a chain of short edges, and finds the signed distance and direction from
 * its border to a point. Polygons, strokes and circles share this form: a polygon is closed and
 * filled, while the other two are lines given a thickness. Corners are rounded once, on
 * construction, so nearest() deals with straight edges alone.
 */
#include "standin/studio/geometry/Outline.h"

namespace standin::studio {

namespace {

void appendCorner(std::vector<Vec2>& path, Vec2 before, Vec2 corner, Vec2 after, float rounding) {
    const auto towards = [&](Vec2 other) {
        // At most half of an edge goes to one corner, so the roundings at its two ends cannot
        // overlap.
        return mix(corner, other, std::min(0.5f, rounding / length(other - corner)));
    };
    const int steps = std::clamp(static_cast<int>(rounding / 0.012f), 1, 6);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // A quadratic Bezier curve that starts and ends on the edges and is drawn towards the
        // corner. A rounding of 0.03 gives 2 steps, thus 3 points.
        path.push_back(mix(mix(towards(before), corner, t), mix(corner, towards(after), t), t));
    }
}

} // namespace

Outline::Outline(std::vector<Vec2> points, bool isFilled, float thickness)
    : m_points(std::move(points)), m_isFilled(isFilled), m_thickness(thickness) {
    for (const Vec2 p : m_points) {
        m_low = {std::min(m_low.x, p.x - thickness), std::min(m_low.y, p.y - thickness)};
        m_high = {std::max(m_high.x, p.x + thickness), std::max(m_high.y, p.y + thickness)};
    }
}

Outline Outline::polygon(const std::vector<Vec2>& corners, double rounding) {
    std::vector<Vec2> path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i)
        appendCorner(path, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count],
                     static_cast<float>(rounding));
    path.push_back(path.front());
    return {std::move(path), true, 0};
}

Outline Outline::stroke(const std::vector<Vec2>& points, double width, double rounding) {
    std::vector<Vec2> path{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        appendCorner(path, points[i - 1], points[i], points[i + 1], static_cast<float>(rounding));
    path.push_back(points.back());
    return {std::move(path), false, static_cast<float>(width / 2)};
}

Outline Outline::circle(Vec2 centre, double radius) {
    // A line of no length, whose thickness is the radius.
    return {{centre, centre}, false, static_cast<float>(radius)};
}

Outline::Nearest Outline::nearest(Vec2 p) const {
    Vec2 shortest{1e3, 0};
    float shortestSquared = dot(shortest, shortest);
    bool isInside = false;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const Vec2 from = m_points[i - 1];
        const Vec2 edge = m_points[i] - from;
        const Vec2 offset = p - from;
        // The tiny addend avoids 0 / 0 on edges of no length, such as a circle's.
        const Vec2 away = offset - edge * saturate(dot(offset, edge) / (dot(edge, edge) + 1e-12f));
        if (dot(away, away) < shortestSquared) {
            shortest = away;
            shortestSquared = dot(away, away);
        }
        // Each edge crossed by a level ray from the point flips the answer. The first test also
        // ensures that edge.y is not zero.
        if ((from.y > p.y) != (m_points[i].y > p.y) && offset.x < edge.x * offset.y / edge.y)
            isInside = !isInside;
    }
    const float sign = m_isFilled && isInside ? -1 : 1;
    return {sign * std::sqrt(shortestSquared) - m_thickness, normalized(shortest) * sign};
}

} // namespace standin::studio
