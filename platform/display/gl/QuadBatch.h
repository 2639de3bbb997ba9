#pragma once

#include "platform/display/gl/Shaders.h"

#include <QOpenGLBuffer>

#include <array>
#include <vector>

namespace gearwick {

class GraphicsContext;

/// Collects quads for as long as their style stays the same, and draws them in one call.
class QuadBatch {
public:
    /// Top left, top right, bottom left and bottom right, in the target's pixels.
    using Corners = std::array<QPointF, 4>;

    explicit QuadBatch(GraphicsContext& context);

    /// `texels` is the part of the style's texture to show, in its pixels.
    void add(QuadStyle style, const Corners& corners, const QRectF& texels);
    void flush();

    /// Flushes, and points OpenGL at the part `clip` of `target`.
    void bindTarget(const RenderTarget& target, const QRect& clip);

private:
    struct Vertex {
        float x, y, u, v;
    };

    void applyTarget(const RenderTarget& target, const QRect& clip);
    void applyBlending();
    void drawVertices();

    GraphicsContext& m_context;
    Shaders m_shaders;
    QOpenGLBuffer m_buffer;
    QuadStyle m_style;
    std::vector<Vertex> m_vertices;
};

} // namespace gearwick
