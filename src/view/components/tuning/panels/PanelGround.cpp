/*
 * Stretches a white quad over a panel's size and sets a shadow image against its left or right
 * edge.
 */
#include "view/components/tuning/panels/PanelGround.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"

namespace gearwick {

PanelGround::PanelGround(Edge shadowEdge)
    : m_shadowEdge(shadowEdge), m_fill(addNew<Quad>(0, 0, Color::WHITE)),
      m_shadow(addNew<Image>(assetManager().getTexture("shadow"))) {
    m_shadow->setTouchable(false);
    // Mirrored, the image extends leftwards from its x, so at x = 0 it falls outside the panel.
    if (shadowEdge == Edge::Left)
        m_shadow->setScaleX(-1);
}

void PanelGround::cover(QSizeF size) {
    m_fill->setSize(size.width(), size.height());
    m_shadow->setHeight(size.height());
    m_shadow->setX(m_shadowEdge == Edge::Right ? size.width() : 0);
}

} // namespace gearwick
