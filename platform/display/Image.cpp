/*
 * Draws a texture at its own size and lets go of it on disposal, after which setTexture() takes no
 * new one.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace gearwick {

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (texture == m_texture || isDisposed())
        return;
    m_texture = std::move(texture);
    // A whole redraw, as the new texture may have another size.
    requestRedraw();
}

QRectF Image::localBounds() const {
    return m_texture ? QRectF(QPointF(), m_texture->size()) : QRectF();
}

void Image::render(Painter& painter) {
    if (m_texture)
        painter.drawTexture(*m_texture, localBounds(), localBounds(), color());
}

void Image::onDispose() {
    m_texture.reset();
    TintedObject::onDispose();
}

} // namespace gearwick
