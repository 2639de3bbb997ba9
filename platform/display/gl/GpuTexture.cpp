/*
 * A texture is made either from a picture or, with a framebuffer attached, as something to draw
 * into. allocate() serves both and enters the texture in the context's set, which the destructor
 * leaves again. The context is held weakly: once it is gone, its OpenGL objects are gone too, and
 * bind() and the destructor do nothing.
 */
#include "platform/display/gl/GpuTexture.h"

#include "platform/display/FreedPixels.h"
#include "platform/display/gl/GraphicsContext.h"

namespace gearwick {

namespace {

// Each side is limited by itself, so the proportions may change: with a limit of 4096, 8192 x 100
// becomes 4096 x 100. An empty size becomes 1 x 1.
QSize fitted(QSize size, const GraphicsContext& context) {
    return size.expandedTo({1, 1}).boundedTo({context.maxTextureSize(), context.maxTextureSize()});
}

/// The picture at `size` in the byte order of GL_RGBA, without gaps between its rows. Usually that is the picture
/// itself.
QImage uploadable(const QImage& image, QSize size) {
    constexpr int BYTES_PER_PIXEL = 4;
    QImage result = image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (result.format() != QImage::Format_RGBX8888 && result.format() != QImage::Format_RGBA8888_Premultiplied)
        result = result.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // OpenGL is told nothing of row gaps, so a picture 3 pixels wide must have rows of exactly 12
    // bytes; the copy packs them.
    return result.bytesPerLine() == qsizetype{result.width()} * BYTES_PER_PIXEL ? result : result.copy(result.rect());
}

void setFilter(QOpenGLFunctions& gl, bool smooth) {
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace

GpuTexture::GpuTexture(const std::shared_ptr<GraphicsContext>& context, const QImage& image)
    : m_context(context), m_size(fitted(image.size(), *context)), m_opaque(!image.hasAlphaChannel()) {
    // The temporary picture lives until the end of this statement, which keeps its bits valid
    // during the upload.
    allocate(*context, uploadable(image, m_size).constBits());
}

GpuTexture::GpuTexture(const std::shared_ptr<GraphicsContext>& context, QSize size)
    : m_context(context), m_size(fitted(size, *context)) {
    allocate(*context, nullptr);
    QOpenGLFunctions& gl = context->gl();
    gl.glGenFramebuffers(1, &m_framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // The new framebuffer stays bound, so whoever draws next must bind its own target.
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_id, 0);
}

GpuTexture::~GpuTexture() {
    const auto context = m_context.lock();
    if (!context)
        return;
    context->textures().erase(this);
    QOpenGLFunctions& gl = context->gl();
    if (m_framebuffer != 0)
        gl.glDeleteFramebuffers(1, &m_framebuffer);
    gl.glDeleteTextures(1, &m_id);
    // Four bytes per pixel, multiplied as qsizetype because a large texture would overflow an int.
    noteFreedPixels(qsizetype{m_size.width()} * m_size.height() * 4);
}

void GpuTexture::bind(bool smooth) {
    const auto context = m_context.lock();
    if (!context)
        return;
    QOpenGLFunctions& gl = context->gl();
    gl.glBindTexture(GL_TEXTURE_2D, m_id);
    // The filter belongs to the texture, so it is set again only when it changes; m_smooth must
    // match what OpenGL holds.
    if (std::exchange(m_smooth, smooth) != smooth)
        setFilter(gl, smooth);
}

void GpuTexture::allocate(GraphicsContext& context, const void* pixels) {
    QOpenGLFunctions& gl = context.gl();
    gl.glGenTextures(1, &m_id);
    gl.glBindTexture(GL_TEXTURE_2D, m_id);
    // The default minifying filter expects mipmaps. With level 0 alone, the texture would be
    // incomplete without this call.
    setFilter(gl, m_smooth);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_size.width(), m_size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    context.textures().insert(this);
}

} // namespace gearwick
