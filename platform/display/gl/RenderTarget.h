#pragma once

#include "platform/display/gl/GpuTexture.h"

namespace gearwick {

/// Where drawing goes: a texture, or without one the window. Its pixels are counted from the top left either way.
struct RenderTarget {
    std::shared_ptr<GpuTexture> texture;
    QSize size;

    [[nodiscard]] static RenderTarget of(const std::shared_ptr<GpuTexture>& texture) {
        return {texture, texture->size()};
    }
    [[nodiscard]] QRect rect() const { return {QPoint(), size}; }
    /// OpenGL counts a window's rows from the bottom; textures are drawn as they are uploaded, top row first.
    [[nodiscard]] bool isUpsideDown() const { return !texture; }

    bool operator==(const RenderTarget&) const = default;
};

} // namespace gearwick
