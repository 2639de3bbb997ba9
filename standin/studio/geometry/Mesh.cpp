/*
 * Turns a distance field into a mesh of quads, and moves or mirrors finished meshes. The field is
 * sampled on a grid first, then cells are visited in ascending order to make vertices and join
 * them, and last the vertices are pulled on to the surface. Sampling and settling run in parallel,
 * so the field must bear calls from several threads at once. Joining relies on the order of visits
 * and stays on one thread.
 */
#include "standin/studio/geometry/Mesh.h"

#include "standin/studio/geometry/Parallel.h"

namespace standin::studio {

namespace {

using Index = std::array<int, 3>;

/// Surface nets: one vertex in every cell that the surface crosses, one quad around every edge that it crosses.
class SurfaceNet {
public:
    SurfaceNet(const Field& field, const Box& bounds, float cell) : m_field(field), m_origin(bounds.low), m_cell(cell) {
        // Counts whole blocks of 4 points per axis. An extent of 1 with cells of 0.02 is 12.5
        // blocks, which makes 13 blocks or 52 points.
        const Vec3 extent = (bounds.high - bounds.low) * (1 / (cell * BLOCK));
        const auto points = [](float blocks) { return (static_cast<int>(blocks) + 1) * BLOCK; };
        m_size = {points(extent.x), points(extent.y), points(extent.z)};
        m_values.resize(offset({m_size[0], 0, 0}));
        m_vertexOfCell.resize(m_values.size());
    }

    Mesh build() {
        parallelFor(static_cast<std::size_t>(m_size[0] / BLOCK), [this](std::size_t slab) {
            for (int y = 0; y < m_size[1]; y += BLOCK)
                for (int z = 0; z < m_size[2]; z += BLOCK)
                    sampleBlock({static_cast<int>(slab) * BLOCK, y, z});
        });
        for (int x = 0; x + 1 < m_size[0]; ++x)
            for (int y = 0; y + 1 < m_size[1]; ++y)
                for (int z = 0; z + 1 < m_size[2]; ++z)
                    visitCell({x, y, z});
        parallelFor(m_mesh.vertices.size(), [this](std::size_t index) { settle(m_mesh.vertices[index]); });
        return std::move(m_mesh);
    }

private:
    static constexpr int BLOCK = 4;

    std::size_t offset(Index i) const {
        const auto at = [](int value) { return static_cast<std::size_t>(value); };
        return (at(i[0]) * at(m_size[1]) + at(i[1])) * at(m_size[2]) + at(i[2]);
    }
    Vec3 position(Index i) const {
        return m_origin + Vec3{static_cast<float>(i[0]), static_cast<float>(i[1]), static_cast<float>(i[2])} * m_cell;
    }
    bool isInside(Index i) const { return m_values[offset(i)] < 0; }
    static Index step(Index i, std::size_t axis, int by) {
        i[axis % 3] += by;
        return i;
    }

    void sampleBlock(Index first) {
        // One sample in the middle may stand for all 64 points of a block. The corners are 1.5
        // cells away along each axis, about 2.6 in all. A field above 6 cells means at least 3
        // even when overstated twofold, so no point of the block lies across the surface and the
        // sign is right for all.
        const float middle = m_field(position(first) + grey(m_cell * (BLOCK - 1) / 2));
        const bool isFarFromSurface = std::abs(middle) > 1.5f * BLOCK * m_cell;
        for (int n = 0; n < BLOCK * BLOCK * BLOCK; ++n) {
            const Index i{first[0] + n / (BLOCK * BLOCK), first[1] + n / BLOCK % BLOCK, first[2] + n % BLOCK};
            m_values[offset(i)] = isFarFromSurface ? middle : m_field(position(i));
        }
    }

    void visitCell(Index cell) {
        const auto corner = [cell](int n) {
            return Index{cell[0] + (n & 1), cell[1] + (n >> 1 & 1), cell[2] + (n >> 2)};
        };
        int inside = 0;
        for (int n = 0; n < 8; ++n)
            inside += isInside(corner(n));
        if (inside == 0 || inside == 8)
            return;

        Vec3 sum;
        float crossings = 0;
        for (int n = 0; n < 8; ++n)
            for (const int bit : {1, 2, 4}) {
                // Where n already has the bit, both ends are the same corner and are skipped, so
                // each of the 12 edges counts once.
                const float from = m_values[offset(corner(n))];
                const float to = m_values[offset(corner(n | bit))];
                if ((from < 0) == (to < 0))
                    continue;
                // Places the crossing by linear interpolation: values of -1 and 3 put it a quarter
                // of the way along. The signs differ, so the divisor is not zero.
                sum = sum + mix(position(corner(n)), position(corner(n | bit)), from / (from - to));
                ++crossings;
            }
        m_vertexOfCell[offset(cell)] = static_cast<unsigned>(m_mesh.vertices.size());
        m_mesh.vertices.push_back({sum * (1 / crossings), {}});
        joinToEarlierCells(cell);
    }

    void joinToEarlierCells(Index cell) {
        const auto vertex = [this](Index i) { return m_vertexOfCell[offset(i)]; };
        // Four cells share the grid edge that leaves this cell's first corner along `axis`. If the
        // surface crosses it, all four have a vertex, and the other three were visited before.
        // Cells at the lower border lack such neighbours, so a surface that reaches the bounds
        // stays open there.
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (cell[(axis + 1) % 3] == 0 || cell[(axis + 2) % 3] == 0 ||
                isInside(cell) == isInside(step(cell, axis, 1)))
                continue;
            const Index beside = step(cell, axis + 1, -1);
            m_mesh.quads.push_back(
                {vertex(cell), vertex(beside), vertex(step(beside, axis + 2, -1)), vertex(step(cell, axis + 2, -1))});
        }
    }

    /// Moves a vertex on to the true surface, and gives it the normal there.
    void settle(Vertex& vertex) const {
        const float span = m_cell * 0.4f;
        const Vec3 p = vertex.position;
        const auto slope = [&](Vec3 axis) {
            return (m_field(p + axis * span) - m_field(p - axis * span)) / (2 * span);
        };
        const Vec3 gradient{slope({1, 0, 0}), slope({0, 1, 0}), slope({0, 0, 1})};
        vertex.normal = normalized(gradient);
        // Steps by the field's value over its steepness: 0.003 at a steepness of 1.5 moves the
        // vertex 0.002 inwards. The floor of 0.5 and the clamp keep a flat or uneven field from
        // throwing it out of place.
        vertex.position = p - vertex.normal * std::clamp(m_field(p) / std::max(length(gradient), 0.5f), -span, span);
    }

    const Field& m_field;
    Vec3 m_origin;
    float m_cell;
    Index m_size{};
    std::vector<float> m_values;
    std::vector<unsigned> m_vertexOfCell;
    Mesh m_mesh;
};

} // namespace

Mesh Mesh::of(const Field& field, const Box& bounds, float cell) {
    return SurfaceNet(field, bounds, cell).build();
}

Mesh Mesh::moved(const std::function<Vec3(Vec3)>& move) const {
    Mesh copy = *this;
    // A normal is a direction, so the shift is taken off again: a move by (1, 0, 0) leaves normals
    // as they were.
    const Vec3 origin = move({});
    for (Vertex& vertex : copy.vertices) {
        vertex.position = move(vertex.position);
        vertex.normal = move(vertex.normal) - origin;
    }
    return copy;
}

Mesh Mesh::mirrored() const {
    return moved([](Vec3 p) { return Vec3{p.x, -p.y, p.z}; });
}

} // namespace standin::studio
