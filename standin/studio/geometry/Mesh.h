#pragma once

#include "standin/studio/geometry/Vector.h"

#include <array>
#include <functional>
#include <vector>

namespace standin::studio {

/// Roughly the distance from a solid's surface, negative inside. It may overstate the distance up to twofold.
using Field = std::function<float(Vec3)>;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    float openness = 1; ///< The share of the studio's light that no other surface keeps away.
};

/// A smooth surface of quads.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<unsigned, 4>> quads;

    /// The surface of `field` inside `bounds`, with quads about `cell` wide.
    static Mesh of(const Field& field, const Box& bounds, float cell);

    /// A copy moved by a function that keeps lengths.
    Mesh moved(const std::function<Vec3(Vec3)>& move) const;
    /// The copy on the car's other side.
    Mesh mirrored() const;
};

} // namespace standin::studio
