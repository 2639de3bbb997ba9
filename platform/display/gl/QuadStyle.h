#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Rgb.h"
#include "platform/display/gl/RenderTarget.h"

namespace gearwick {

/// All that decides how a quad is drawn, apart from its corners. Quads of one style in a row share a draw call.
struct QuadStyle {
    RenderTarget target;
    QRect clip;
    /// Null for a plain fill.
    std::shared_ptr<GpuTexture> texture;
    bool smooth = false;
    Rgb color = NO_TINT;
    float alpha = 1;
    float brightness = 0;
    BlendMode blendMode = BlendMode::NORMAL;

    bool operator==(const QuadStyle&) const = default;
};

} // namespace gearwick
