/*
 * Paints the wanted part of a text block into a texture and reuses it until the scale or the area
 * changes. It cannot tell one block from another, so the owner has to call clear when the block is
 * replaced.
 */
#include "platform/controls/text/TextPicture.h"

#include "platform/controls/text/TextBlock.h"
#include "platform/display/Painter.h"
#include "platform/display/Texture.h"

namespace gearwick {

namespace {

/// What lies further into a text than this is on no screen.
constexpr QSizeF MAX_PIXELS{4096, 4096};

} // namespace

void TextPicture::draw(Painter& painter, const TextBlock& block, const QRectF& area, QPointF origin) {
    const double scale = painter.pixelScale();
    // Written this way round, the test also stops a NaN before the divisions below.
    if (!(scale > 0))
        return;
    // The corner moves to a whole pixel, so that texture and screen pixels coincide: 10.3 at a
    // scale of 2 becomes 10.5.
    const QPointF corner = QPointF((area.topLeft() * scale).toPoint()) / scale;
    const QRectF pixelArea(corner, area.size().boundedTo(MAX_PIXELS / scale));
    if (!m_texture || !qFuzzyCompare(m_texture->scale(), scale) || m_area != pixelArea) {
        m_texture = Texture::fromImage(block.paint(pixelArea, scale), scale);
        m_area = pixelArea;
    }
    const QSizeF size = m_texture->size();
    painter.drawTexture(*m_texture, {painter.snapToPixel(origin) + corner, size}, {QPointF(), size});
}

} // namespace gearwick
