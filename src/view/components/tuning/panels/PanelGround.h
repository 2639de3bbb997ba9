#pragma once

#include "platform/display/Sprite.h"

namespace gearwick {

class Image;
class Quad;

/// The white ground of a panel, with a shadow outside one of its edges.
class PanelGround : public Sprite {
public:
    enum class Edge { Left, Right };

    explicit PanelGround(Edge shadowEdge);

    void cover(QSizeF size);

private:
    Edge m_shadowEdge;
    std::shared_ptr<Quad> m_fill;
    std::shared_ptr<Image> m_shadow;
};

} // namespace gearwick
