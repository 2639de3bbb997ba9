#pragma once

#include "platform/display/TintedObject.h"

namespace gearwick {

/// A rectangle of one colour. Setting its width or height resizes it and leaves its scale alone. At alpha 0 it costs
/// nothing to draw and still takes touches.
class Quad : public TintedObject {
public:
    explicit Quad(double width = 0, double height = 0, Rgb color = NO_TINT);

    void setWidth(double width) override;
    void setHeight(double height) override;

    [[nodiscard]] QRectF localBounds() const override { return {QPointF(), m_size}; }
    void render(Painter& painter) override;

private:
    void resize(double& side, double length, double scale);

    QSizeF m_size{0, 0};
};

} // namespace gearwick
