#pragma once

#include "platform/display/Texture.h"

#include <functional>

namespace gearwick {

class Painter;

/// A texture that display objects are drawn into. It keeps its content until the next draw() or a lost context. To
/// combine objects off screen in every frame, Painter::drawGroup() is sharper and cheaper.
class RenderTexture : public Texture {
public:
    /// `size` is in points.
    RenderTexture(QSizeF size, double scale);

    /// Clears the texture and runs `paint`, whose coordinates are the texture's points. It may be called from within a
    /// render().
    void draw(const std::function<void(Painter&)>& paint);

private:
    using Texture::setImage;
};

} // namespace gearwick
