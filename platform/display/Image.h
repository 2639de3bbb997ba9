#pragma once

#include "platform/display/Texture.h"
#include "platform/display/TintedObject.h"

namespace gearwick {

/// Shows a texture, multiplied by color(). Its own size is always the texture's, so setting its width or height scales
/// it. Without a texture it is empty.
class Image : public TintedObject {
public:
    explicit Image(std::shared_ptr<Texture> texture = nullptr) : m_texture(std::move(texture)) {}

    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture> texture);

    [[nodiscard]] QRectF localBounds() const override;
    void render(Painter& painter) override;

protected:
    void onDispose() override;

private:
    std::shared_ptr<Texture> m_texture;
};

} // namespace gearwick
