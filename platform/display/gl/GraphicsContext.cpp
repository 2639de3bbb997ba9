/*
 * One OpenGL context is set up with an offscreen surface, so that textures can be made and freed
 * while no window exists. attach() turns drawing to a window, and gl() falls back to the offscreen
 * surface whenever the context is not current or its window has closed.
 */
#include "platform/display/gl/GraphicsContext.h"

#include <stdexcept>

namespace gearwick {

GraphicsContext::GraphicsContext() {
    m_context.setFormat(format());
    if (!m_context.create())
        throw std::runtime_error("No OpenGL context can be created.");
    // The surface follows the format that the context really got, which may differ from the one
    // requested.
    m_offscreenSurface.setFormat(m_context.format());
    m_offscreenSurface.create();
    if (!m_context.makeCurrent(&m_offscreenSurface))
        throw std::runtime_error("The OpenGL context cannot be used.");

    m_functions.initializeOpenGLFunctions();
    if (!m_functions.hasOpenGLFeature(QOpenGLFunctions::Shaders) ||
        !m_functions.hasOpenGLFeature(QOpenGLFunctions::Framebuffers))
        throw std::runtime_error("OpenGL lacks shaders or framebuffers.");
    m_functions.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    m_functions.glDisable(GL_DITHER);
    // Scissoring stays on, so whoever draws must set a box that fits the target, as QuadBatch
    // does.
    m_functions.glEnable(GL_SCISSOR_TEST);
    m_windowAreas.emplace(m_context);
}

void GraphicsContext::showAreas(QWindow& window, const std::vector<QRect>& areas) {
    gl().glFlush();
    // The areas count from the top of the back buffer.
    m_windowAreas->show(window.winId(), pixelSize(window).height(), areas);
}

QSize GraphicsContext::pixelSize(const QWindow& window) {
    // The product is rounded to whole pixels: 801 points at a ratio of 1.25 give 1001.
    return window.size() * window.devicePixelRatio();
}

QOpenGLFunctions& GraphicsContext::gl() {
    if (!isCurrent())
        m_context.makeCurrent(&m_offscreenSurface);
    return m_functions;
}

bool GraphicsContext::attach(QWindow& window) {
    m_window = &window;
    // A window has no handle until its native window exists; attaching then fails.
    return window.handle() && m_context.makeCurrent(&window);
}

bool GraphicsContext::isCurrent() const {
    // A window that has been closed is no surface any more.
    return QOpenGLContext::currentContext() == &m_context &&
           (m_context.surface() == &m_offscreenSurface || (m_window && m_window->handle()));
}

} // namespace gearwick
