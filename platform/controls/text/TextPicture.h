#pragma once

#include <QRectF>

#include <memory>

namespace gearwick {

class Painter;
class TextBlock;
class Texture;

/// Draws a text block pixel for pixel, and keeps the texture for as long as the scale and the area stay the same.
class TextPicture {
public:
    /// Draws the part `area` of the block, with the block's corner on the pixel nearest to `origin`.
    void draw(Painter& painter, const TextBlock& block, const QRectF& area, QPointF origin);
    /// Has to be called when the block is another one.
    void clear() { m_texture.reset(); }

private:
    std::shared_ptr<Texture> m_texture;
    QRectF m_area;
};

} // namespace gearwick
