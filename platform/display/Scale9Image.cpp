#include "platform/display/Scale9Image.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <array>

namespace gearwick {

namespace {

struct Span {
    double from;
    double to;

    [[nodiscard]] double length() const { return to - from; }
};

/// A stretch of the texture along one axis, and where it is drawn.
struct Slice {
    Span source;
    Span place;
};

/// Cuts an axis of `textureLength` into a cap, the middle and a cap, and spreads them over `length`.
std::array<Slice, 3> sliceAxis(double textureLength, Span center, double length, double texelLength) {
    Span middle{std::clamp(center.from, 0.0, textureLength), 0};
    middle.to = std::clamp(center.to, middle.from, textureLength);
    const Span firstCap{0, middle.from};
    const Span lastCap{middle.to, textureLength};

    const double caps = firstCap.length() + lastCap.length();
    const double shrink = caps > length ? length / caps : 1;
    const Span stretched{firstCap.length() * shrink, length - lastCap.length() * shrink};

    // Smoothing would smear the caps' nearest texels far into a middle that is stretched.
    if (stretched.length() > middle.length() && middle.length() >= texelLength)
        middle = {middle.from + texelLength / 2, middle.to - texelLength / 2};
    return {{{firstCap, {0, stretched.from}}, {middle, stretched}, {lastCap, {stretched.to, length}}}};
}

QRectF rectOf(Span horizontal, Span vertical) {
    return {QPointF(horizontal.from, vertical.from), QPointF(horizontal.to, vertical.to)};
}

} // namespace

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const QRectF& center)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), m_texture(std::move(texture)),
      m_center(center) {}

void Scale9Image::render(Painter& painter) {
    if (!m_texture)
        return;
    const QSizeF size = localBounds().size();
    const double texel = 1 / m_texture->scale();
    const auto columns = sliceAxis(m_texture->width(), {m_center.left(), m_center.right()}, size.width(), texel);
    const auto rows = sliceAxis(m_texture->height(), {m_center.top(), m_center.bottom()}, size.height(), texel);
    // A frame's centre is often a hole, which would cost the whole inside for nothing. The look stops at its first
    // pixel that shows.
    const bool skipCenter =
        painter.keepsUnderTransparent() && m_texture->isTransparentIn(rectOf(columns[1].source, rows[1].source));
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            if (skipCenter && &row == &rows[1] && &column == &columns[1])
                continue;
            painter.drawTexture(*m_texture, rectOf(column.place, row.place), rectOf(column.source, row.source),
                                color());
        }
    }
}

void Scale9Image::onDispose() {
    m_texture.reset();
    Quad::onDispose();
}

} // namespace gearwick
