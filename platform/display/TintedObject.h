#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Rgb.h"

namespace gearwick {

/// The base of the objects that draw themselves in a colour: the fill of a quad, the tint of a picture.
class TintedObject : public DisplayObject {
public:
    [[nodiscard]] Rgb color() const { return m_color; }
    void setColor(Rgb color);

protected:
    explicit TintedObject(Rgb color = NO_TINT) : m_color(color & NO_TINT) {}

private:
    Rgb m_color;
};

} // namespace gearwick
