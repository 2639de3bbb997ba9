#pragma once

#include "standin/content/Catalogue.h"
#include "standin/studio/geometry/Vector.h"

namespace standin::studio {

/// The view of one frame, in pixels of the layer canvas. Frame 0 is head-on; then the nose swings to the right, with
/// the finger that drags it. The camera is level and its lens shifted, so upright lines stay upright.
class Camera {
public:
    Camera(int frame, float focalLength) : m_focalLength(focalLength) {
        const float angle = 2 * PI * static_cast<float>(frame) / FRAME_COUNT;
        m_back = {std::cos(angle), -std::sin(angle), 0};
        m_right = {std::sin(angle), std::cos(angle), 0};
        m_eye = m_back * DISTANCE + Vec3{0, 0, HEIGHT};
        m_centre = {LAYER_CANVAS.width() / 2.0, GROUND_AT_AXIS - focalLength * HEIGHT / DISTANCE};
    }

    Vec3 eye() const { return m_eye; }

    Ray ray(Vec2 pixel) const {
        const Vec2 offset = (pixel - m_centre) * (1 / m_focalLength);
        return {m_eye, normalized(m_right * offset.x - Vec3{0, 0, offset.y} - m_back)};
    }

    Vec2 project(Vec3 point) const {
        const Vec3 seen = toStudio(point - m_eye);
        return m_centre + Vec2{seen.y, -seen.z} * (m_focalLength / -seen.x);
    }

    /// A direction of the car as the lamps see it, which stand still: x to the camera, y to its right, z up.
    Vec3 toStudio(Vec3 direction) const { return {dot(direction, m_back), dot(direction, m_right), direction.z}; }

private:
    static constexpr float DISTANCE = 12;
    static constexpr float HEIGHT = 1.65f;
    static constexpr float GROUND_AT_AXIS = 290;

    float m_focalLength;
    Vec3 m_back;
    Vec3 m_right;
    Vec3 m_eye;
    Vec2 m_centre;
};

} // namespace standin::studio
