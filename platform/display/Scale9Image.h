#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace gearwick {

/// A picture that takes any size by stretching its centre and its edges while its corners keep theirs. It starts at the
/// texture's size; where it is too small for two opposite corners, they shrink together. color() tints it.
class Scale9Image : public Quad {
public:
    /// `center` is the part that stretches, in texture points. Without a texture nothing is drawn.
    Scale9Image(std::shared_ptr<Texture> texture, const QRectF& center);

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }

    void render(Painter& painter) override;

protected:
    void onDispose() override;

private:
    std::shared_ptr<Texture> m_texture;
    QRectF m_center;
};

} // namespace gearwick
