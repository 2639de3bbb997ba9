/*
 * Keeps a coloured rectangle's size before scaling, so that a width or height set on a scaled
 * object is the length it ends up with.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace gearwick {

Quad::Quad(double width, double height, Rgb color) : TintedObject(color) {
    Quad::setWidth(width);
    Quad::setHeight(height);
}

void Quad::setWidth(double width) {
    resize(m_size.rwidth(), width, scaleX());
}

void Quad::setHeight(double height) {
    resize(m_size.rheight(), height, scaleY());
}

void Quad::render(Painter& painter) {
    painter.fillRect(localBounds(), color());
}

void Quad::resize(double& side, double length, double scale) {
    // A length of 100 at scale -2 stores 50; a negative length stores 0, and NaN changes nothing.
    const double unscaled = std::max(length, 0.0) / (scale == 0 ? 1 : std::abs(scale));
    if (std::isfinite(unscaled) && std::exchange(side, unscaled) != unscaled)
        requestRedraw();
}

} // namespace gearwick
