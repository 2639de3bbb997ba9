#pragma once

#include "standin/studio/render/Shading.h"

#include <QImage>
#include <QRect>

#include <span>

namespace standin::studio {

/// A picture and the place of its top left corner on the layer canvas. It is null when nothing shows.
struct Print {
    QImage picture;
    QPoint offset;

    /// The same view of a symmetric thing from the other side of the centre line.
    Print mirrored() const;
};

/// Records several pictures of one area at once, with smooth edges.
class Film {
public:
    /// Gives the colour of each picture at a point of the canvas. The colours start out transparent.
    using Sampler = std::function<void(Vec2 point, std::span<Rgba> colors)>;

    Film(const QRect& area, std::size_t pictureCount);

    /// Samples every pixel once, and many times where it differs from a neighbour.
    void expose(const Sampler& sampler);
    /// Shrinks `backing` to where none of it can show at an edge, and makes the `paints` opaque elsewhere.
    void fitBacking(std::size_t backing, const std::vector<std::size_t>& paints);
    /// Makes the `paints` as opaque as `coverage`, for a part that has no backing.
    void fillHighlights(std::size_t coverage, const std::vector<std::size_t>& paints);
    /// Adds to `target` the halo of the light in `source`.
    void addHalo(std::size_t source, std::size_t target);

    /// The picture, cropped to what shows.
    Print print(std::size_t picture) const;

private:
    std::span<Rgba> pixel(int x, int y) { return {&m_colors[index(x, y)], m_pictureCount}; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * m_area.width() + x) * m_pictureCount; }
    std::vector<QPoint> edgePixels();

    QRect m_area;
    std::size_t m_pictureCount;
    std::vector<Rgba> m_colors;
};

} // namespace standin::studio
