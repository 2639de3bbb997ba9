/*
 * Takes colours from a sampler for several pictures at once and turns them into cropped images.
 * The colours of one pixel lie side by side in a single array, so a step can fix one picture with
 * the help of another at the same place. `expose` has to come first, since the backing, highlight
 * and halo steps rework what it recorded; `print` then reads one picture out. Colours stay
 * premultiplied until `toPixel`, which lets samples, fills and light simply be added.
 */
#include "standin/studio/render/Film.h"

#include "standin/content/Catalogue.h"

#include <cmath>

namespace standin::studio {

namespace {

constexpr float EDGE_CONTRAST = 0.07f;
constexpr float OPAQUE = 0.999f;
constexpr int HALO_RADIUS = 5;
constexpr float HALO_STRENGTH = 1.5f;
/// With the pixel's centre, no two of these share a row or a column.
constexpr std::array<Vec2, 8> SUBSAMPLES{{{-0.44, -0.11},
                                          {-0.33, 0.22},
                                          {-0.22, -0.44},
                                          {-0.11, 0.44},
                                          {0.11, -0.33},
                                          {0.22, 0.33},
                                          {0.33, -0.22},
                                          {0.44, 0.11}}};

// Alpha and the red channel alone decide. An alpha of 0.50 beside 0.58 differs by 0.08, which is
// above 0.07 and makes an edge.
bool differ(std::span<const Rgba> a, std::span<const Rgba> b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::max(std::abs(a[i].alpha - b[i].alpha), std::abs(a[i].color.x - b[i].color.x)) > EDGE_CONTRAST)
            return true;
    return false;
}

// Adding the same amount to colour and alpha lays white beneath a premultiplied colour. A paint
// with alpha 0.7 under an opacity of 1 gains 0.3 of white and becomes opaque, while its own colour
// keeps its share.
void fillUpTo(std::span<Rgba> colors, float opacity, const std::vector<std::size_t>& paints) {
    for (const std::size_t paint : paints)
        colors[paint] = colors[paint] + Rgba{grey(1), 1} * (opacity - colors[paint].alpha);
}

// The image format holds straight colours, so the opacity is divided out: a level of 0.3 at alpha
// 0.5 becomes 0.6 and is stored as 153. An alpha that rounds to zero returns first, which also
// keeps the division away from zero.
QRgb toPixel(Rgba value) {
    const auto byte = [](float level) { return static_cast<int>(std::lround(saturate(level) * 255)); };
    if (byte(value.alpha) == 0)
        return 0;
    const Vec3 color = value.color * (1 / std::min(value.alpha, 1.f));
    return qRgba(byte(color.x), byte(color.y), byte(color.z), byte(value.alpha));
}

/// A box blur along the direction in which neighbours are `stride` apart. What runs over a row's end is negligible.
std::vector<Rgba> blurred(const std::vector<Rgba>& colors, std::ptrdiff_t stride) {
    std::vector<Rgba> result(colors.size());
    for (std::ptrdiff_t i = 0; i < std::ssize(colors); ++i) {
        const Rgba share = colors[static_cast<std::size_t>(i)] * (1.f / (2 * HALO_RADIUS + 1));
        if (share.alpha <= 0)
            continue;
        // Each pixel hands an eleventh of itself to the eleven places around it. The bounds test
        // guards the ends of the whole array, not of a row.
        for (std::ptrdiff_t to = i - HALO_RADIUS * stride; to <= i + HALO_RADIUS * stride; to += stride)
            if (to >= 0 && to < std::ssize(colors))
                result[static_cast<std::size_t>(to)] = result[static_cast<std::size_t>(to)] + share;
    }
    return result;
}

} // namespace

// The gap on the right becomes the offset on the left: on a canvas 1000 wide, a picture 200 wide
// at 100 moves to 700.
Print Print::mirrored() const {
    return {picture.mirrored(true, false), {LAYER_CANVAS.width() - offset.x() - picture.width(), offset.y()}};
}

// The index just past the last row is the number of colours needed: 10 by 4 pixels with 3 pictures
// give 120. `m_colors` relies on the two members declared before it.
Film::Film(const QRect& area, std::size_t pictureCount)
    : m_area(area), m_pictureCount(pictureCount), m_colors(index(0, area.height())) {}

void Film::expose(const Sampler& sampler) {
    const auto centre = [this](int x, int y) { return Vec2{m_area.x() + x + 0.5, m_area.y() + y + 0.5}; };
    for (int y = 0; y < m_area.height(); ++y)
        for (int x = 0; x < m_area.width(); ++x)
            sampler(centre(x, y), pixel(x, y));

    std::vector<Rgba> sample(m_pictureCount);
    // The list is complete before any pixel is refined, so averaged colours cannot influence which
    // pixels count as edges.
    for (const QPoint edge : edgePixels()) {
        const std::span<Rgba> colors = pixel(edge.x(), edge.y());
        for (const Vec2 shift : SUBSAMPLES) {
            // The sampler may leave the colours untouched where it finds nothing, so what the last
            // sample left has to be cleared.
            std::ranges::fill(sample, Rgba{});
            sampler(centre(edge.x(), edge.y()) + shift * 1.15f, sample);
            std::ranges::transform(colors, sample, colors.begin(), std::plus{});
        }
        // The sum holds the first sample at the centre besides the eight shifted ones, hence nine.
        for (Rgba& color : colors)
            color = color * (1.f / (SUBSAMPLES.size() + 1));
    }
}

std::vector<QPoint> Film::edgePixels() {
    std::vector<QPoint> edges;
    // The outermost pixels lack a neighbour on one side and keep their single sample.
    for (int y = 1; y + 1 < m_area.height(); ++y)
        for (int x = 1; x + 1 < m_area.width(); ++x) {
            const std::span<Rgba> here = pixel(x, y);
            if (differ(here, pixel(x - 1, y)) || differ(here, pixel(x + 1, y)) || differ(here, pixel(x, y - 1)) ||
                differ(here, pixel(x, y + 1)))
                edges.emplace_back(x, y);
        }
    return edges;
}

void Film::fitBacking(std::size_t backing, const std::vector<std::size_t>& paints) {
    const auto isCovered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < m_area.width() && y < m_area.height() && pixel(x, y)[backing].alpha > OPAQUE;
    };
    // The rim is gathered before anything changes. Clearing the backing during the search would
    // uncover the next pixels and eat its way inwards.
    std::vector<QPoint> rim;
    for (int y = 0; y < m_area.height(); ++y)
        for (int x = 0; x < m_area.width(); ++x)
            if (pixel(x, y)[backing].alpha > 0 && !(isCovered(x, y) && isCovered(x - 1, y) && isCovered(x + 1, y) &&
                                                    isCovered(x, y - 1) && isCovered(x, y + 1)))
                rim.emplace_back(x, y);
    for (const QPoint point : rim) {
        const std::span<Rgba> colors = pixel(point.x(), point.y());
        // The paints must be filled before the next line clears the backing, whose alpha they
        // take.
        fillUpTo(colors, colors[backing].alpha, paints);
        colors[backing] = {};
    }
}

void Film::fillHighlights(std::size_t coverage, const std::vector<std::size_t>& paints) {
    for (int y = 0; y < m_area.height(); ++y)
        for (int x = 0; x < m_area.width(); ++x)
            fillUpTo(pixel(x, y), pixel(x, y)[coverage].alpha, paints);
}

void Film::addHalo(std::size_t source, std::size_t target) {
    std::vector<Rgba> halo;
    for (std::size_t i = source; i < m_colors.size(); i += m_pictureCount)
        halo.push_back(m_colors[i]);
    // Two box blurs in each direction fall off like a tent and reach 10 pixels. The halo is a
    // copy, so `source` and `target` may be the same picture.
    for (const int stride : {1, m_area.width(), 1, m_area.width()})
        halo = blurred(halo, stride);
    for (std::size_t i = 0; i < halo.size(); ++i) {
        Rgba& color = m_colors[i * m_pictureCount + target];
        const Rgba light = halo[i] * HALO_STRENGTH;
        // Light counts in full over a transparent place and by half over an opaque one; alpha only
        // moves towards 1.
        color = {color.color + light.color * (1 - 0.5f * color.alpha), mix(color.alpha, 1.f, saturate(light.alpha))};
    }
}

Print Film::print(std::size_t picture) const {
    QImage whole(m_area.size(), QImage::Format_ARGB32);
    QPoint low(m_area.width(), m_area.height());
    QPoint high(-1, -1);
    for (int y = 0; y < m_area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(whole.scanLine(y));
        for (int x = 0; x < m_area.width(); ++x) {
            row[x] = toPixel(m_colors[index(x, y) + picture]);
            if (row[x] == 0)
                continue;
            low = {std::min(low.x(), x), std::min(low.y(), y)};
            // Rows run downwards, so the latest row with a visible pixel is the lowest. `high`
            // stays at -1 when nothing shows.
            high = {std::max(high.x(), x), y};
        }
    }
    if (high.x() < 0)
        return {};
    return {whole.copy(QRect(low, high)), m_area.topLeft() + low};
}

} // namespace standin::studio
