#pragma once

#include "standin/studio/geometry/Vector.h"

#include <vector>

namespace standin::studio {

/// A line of a blueprint, as a function: straight runs between points, with the bends smoothed. It never overshoots.
class Curve {
public:
    Curve() = default;
    /// `points` ascend in x. A bend reaches about twice `smoothing` to either side.
    Curve(const std::vector<Vec2>& points, double smoothing);

    float operator()(float x) const {
        const float position = (x - m_start) / STEP;
        const auto index = static_cast<std::size_t>(std::clamp(position, 0.f, static_cast<float>(m_values.size() - 2)));
        return mix(m_values[index], m_values[index + 1], position - static_cast<float>(index));
    }

    float slope(float x) const { return ((*this)(x + SLOPE_SPAN) - (*this)(x - SLOPE_SPAN)) / (2 * SLOPE_SPAN); }

private:
    static constexpr float STEP = 0.002f;
    static constexpr float SLOPE_SPAN = 0.05f;

    float m_start = 0;
    std::vector<float> m_values{0, 0};
};

} // namespace standin::studio
