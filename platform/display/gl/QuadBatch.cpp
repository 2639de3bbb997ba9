/*
 * Quads that share a style are gathered and drawn with one call. add() turns each quad into six
 * vertices and flushes first when the style changes, which keeps the drawing order. flush() sets
 * up target, blending, shaders and texture before it draws, so the last quads appear only after a
 * final flush() or bindTarget().
 */
#include "platform/display/gl/QuadBatch.h"

#include "platform/display/gl/GraphicsContext.h"

#include <cstddef>

namespace gearwick {

namespace {

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::One:
        return GL_ONE;
    case BlendFactor::SourceAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationColor:
        return GL_DST_COLOR;
    case BlendFactor::DestinationAlpha:
        return GL_DST_ALPHA;
    }
    return GL_ONE;
}

} // namespace

QuadBatch::QuadBatch(GraphicsContext& context) : m_context(context) {
    m_buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
    m_buffer.create();
}

void QuadBatch::add(QuadStyle style, const Corners& corners, const QRectF& texels) {
    if (style != m_style) {
        // The waiting quads must be drawn with their own style, before the new one replaces it.
        flush();
        m_style = std::move(style);
    }

    const QSizeF targetSize = m_style.target.size;
    // Without a texture, a size of 1 x 1 keeps the divisions below defined.
    const QSizeF textureSize = m_style.texture ? m_style.texture->size() : QSize(1, 1);
    const double down = m_style.target.isUpsideDown() ? -1 : 1;
    const Corners sources{texels.topLeft(), texels.topRight(), texels.bottomLeft(), texels.bottomRight()};
    // Two triangles share the diagonal from top right to bottom left, so `corners` must come in
    // the same order as `sources`.
    for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) {
        // Clip space runs from -1 to 1: x = 50 on a target 200 wide gives -0.5. The top edge, y =
        // 0, gives -1, which `down` turns into 1 on an upside-down target.
        m_vertices.push_back({static_cast<float>(2 * corners[corner].x() / targetSize.width() - 1),
                              static_cast<float>((2 * corners[corner].y() / targetSize.height() - 1) * down),
                              static_cast<float>(sources[corner].x() / textureSize.width()),
                              static_cast<float>(sources[corner].y() / textureSize.height())});
    }
}

void QuadBatch::flush() {
    if (m_vertices.empty())
        return;
    applyTarget(m_style.target, m_style.clip);
    applyBlending();
    m_shaders.use(m_style);
    if (m_style.texture)
        m_style.texture->bind(m_style.smooth);
    drawVertices();

    m_vertices.clear();
    m_style = {};
}

void QuadBatch::bindTarget(const RenderTarget& target, const QRect& clip) {
    // Flushing binds the target of the waiting quads, so it has to come before the new target is
    // bound.
    flush();
    applyTarget(target, clip);
}

void QuadBatch::applyTarget(const RenderTarget& target, const QRect& clip) {
    QOpenGLFunctions& gl = m_context.gl();
    gl.glBindFramebuffer(GL_FRAMEBUFFER,
                         target.texture ? target.texture->framebuffer() : m_context.defaultFramebuffer());
    gl.glViewport(0, 0, target.size.width(), target.size.height());
    // OpenGL counts scissor rows from the bottom. On an upside-down target 100 high, a clip at y =
    // 10 with height 20 starts at row 70.
    const int firstRow = target.isUpsideDown() ? target.size.height() - clip.y() - clip.height() : clip.y();
    gl.glScissor(clip.x(), firstRow, clip.width(), clip.height());
}

void QuadBatch::applyBlending() {
    QOpenGLFunctions& gl = m_context.gl();
    // Alpha must be exactly 1, and a texture must be opaque as well; otherwise NORMAL needs
    // blending.
    const bool opaque = m_style.alpha == 1 && (!m_style.texture || m_style.texture->isOpaque());
    if ((opaque && m_style.blendMode == BlendMode::NORMAL) || m_style.blendMode == BlendMode::COPY) {
        gl.glDisable(GL_BLEND);
    } else {
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(glFactor(m_style.blendMode.source), glFactor(m_style.blendMode.destination));
    }
}

void QuadBatch::drawVertices() {
    QOpenGLFunctions& gl = m_context.gl();
    const auto feed = [&gl](GLuint attribute, std::size_t offset) {
        gl.glEnableVertexAttribArray(attribute);
        // OpenGL takes the offset into the bound buffer in the place of a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        gl.glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    // The buffer must be bound before feed(), because glVertexAttribPointer ties each attribute to
    // the buffer bound at that moment.
    m_buffer.bind();
    // The storage is replaced on each flush; ten quads upload 60 vertices.
    m_buffer.allocate(m_vertices.data(), static_cast<int>(m_vertices.size() * sizeof(Vertex)));
    feed(Shaders::POSITION_ATTRIBUTE, offsetof(Vertex, x));
    feed(Shaders::TEXTURE_COORDINATE_ATTRIBUTE, offsetof(Vertex, u));
    gl.glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
}

} // namespace gearwick
