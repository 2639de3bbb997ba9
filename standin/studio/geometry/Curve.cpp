/*
 * Turns the corner points of a line into a table of evenly spaced heights, which the curve then
 * reads by interpolation.
 */
#include "standin/studio/geometry/Curve.h"

namespace standin::studio {

namespace {

double slopeBetween(Vec2 a, Vec2 b) {
    return (b.y - a.y) / (b.x - a.x);
}

/// max(x, 0), blurred by a Gaussian.
double blurredHinge(double x, double sigma) {
    const double t = x / (sigma * std::numbers::sqrt2);
    return x * (1 + std::erf(t)) / 2 + sigma * std::exp(-t * t) * std::numbers::inv_sqrtpi / std::numbers::sqrt2;
}

double smoothedValue(const std::vector<Vec2>& points, double x, double sigma) {
    // Starts with the first run as an endless line and adds each change of slope from its point
    // on. For (0, 0), (1, 0), (2, 1) the bend at 1 is 1, so x = 2 gives about 1.
    double value = points[0].y + slopeBetween(points[0], points[1]) * (x - points[0].x);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double bend = slopeBetween(points[i], points[i + 1]) - slopeBetween(points[i - 1], points[i]);
        value += bend * blurredHinge(x - points[i].x, sigma);
    }
    return value;
}

} // namespace

Curve::Curve(const std::vector<Vec2>& points, double smoothing) {
    const auto margin = static_cast<float>(3 * smoothing);
    m_start = points.front().x - margin;
    // The extra two make up for the truncation and for the neighbour that interpolation reads.
    m_values.resize(static_cast<std::size_t>((points.back().x + margin - m_start) / STEP) + 2);
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = static_cast<float>(smoothedValue(points, m_start + static_cast<double>(i) * STEP, smoothing));
}

} // namespace standin::studio
