#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// The arithmetic of the studio. Lengths are in metres; a car's x points forward, y to its left and z up, from the
/// ground below its middle.
namespace standin::studio {

inline constexpr float PI = std::numbers::pi_v<float>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes doubles, so that drawings can be written without suffixes.
    constexpr Vec2(double across, double up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

/// A point, a direction or a colour.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Box {
    Vec3 low;
    Vec3 high;
};

inline float square(float value) {
    return value * value;
}

inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}

inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}

template <typename Vector>
Vector normalized(Vector v) {
    return v * (1 / std::max(length(v), 1e-12f));
}

inline Vec3 grey(float level) {
    return {level, level, level};
}

/// The same place on the car's left half.
inline Vec3 folded(Vec3 p) {
    return {p.x, std::abs(p.y), p.z};
}

inline Vec2 rotated(Vec2 v, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

inline float saturate(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <typename Value>
Value mix(Value from, Value to, float share) {
    return from + (to - from) * share;
}

/// Eases from 0 at `from` to 1 at `to`, which may lie on either side.
inline float ramp(float from, float to, float value) {
    const float t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline float bell(float offset, float width) {
    return std::exp(-square(offset / width));
}

/// The distance from `value` to the nearest multiple of `period`.
inline float offGrid(float value, float period) {
    return std::abs(value - period * std::floor(value / period + 0.5f));
}

/// The intersection of two distance fields. The edge is rounded without a jump in curvature, which reflections show.
inline float smoothMax(float a, float b, float radius) {
    const float overlap = std::max(radius - std::abs(a - b), 0.f) / radius;
    return std::max(a, b) + overlap * overlap * overlap * radius / 6;
}

/// The union of two distance fields, with a fillet.
inline float smoothMin(float a, float b, float radius) {
    return -smoothMax(-a, -b, radius);
}

/// The distance from a box around the origin, negative inside.
inline float roundedBox(Vec3 p, Vec3 halfSize, float radius) {
    const Vec3 q = Vec3{std::abs(p.x), std::abs(p.y), std::abs(p.z)} - halfSize + grey(radius);
    const Vec3 outside{std::max(q.x, 0.f), std::max(q.y, 0.f), std::max(q.z, 0.f)};
    return length(outside) + std::min(std::max({q.x, q.y, q.z}), 0.f) - radius;
}

inline float capsule(Vec3 p, Vec3 from, Vec3 to, float radius) {
    const Vec3 axis = to - from;
    return length(p - from - axis * saturate(dot(p - from, axis) / dot(axis, axis))) - radius;
}

} // namespace standin::studio
