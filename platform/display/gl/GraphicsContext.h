#pragma once

#include "platform/display/gl/WindowAreas.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QWindow>

#include <optional>
#include <unordered_set>

namespace gearwick {

class GpuTexture;

/// One OpenGL context, usable with or without a window. Whatever was made in it goes with it.
class GraphicsContext {
public:
    /// Inline, so that a program that links nothing of the platform can ask for the same pixels.
    [[nodiscard]] static QSurfaceFormat format() {
        constexpr int BITS_PER_CHANNEL = 8;
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setRedBufferSize(BITS_PER_CHANNEL);
        format.setGreenBufferSize(BITS_PER_CHANNEL);
        format.setBlueBufferSize(BITS_PER_CHANNEL);
        format.setDepthBufferSize(0);
        format.setStencilBufferSize(0);
        return format;
    }

    /// Throws std::runtime_error when the system has no usable OpenGL.
    GraphicsContext();

    /// The calls of this context, which is made current first if it is not.
    [[nodiscard]] QOpenGLFunctions& gl();
    /// Makes `window` the default framebuffer.
    [[nodiscard]] bool attach(QWindow& window);
    /// The size in pixels of a window's back buffer.
    [[nodiscard]] static QSize pixelSize(const QWindow& window);
    void swapBuffers(QWindow& window) { m_context.swapBuffers(&window); }
    /// Whether showAreas() can put parts of a window's back buffer on the screen without the rest.
    [[nodiscard]] bool canShowAreas() const { return m_windowAreas && m_windowAreas->isAvailable(); }
    /// Puts `areas` of the back buffer of `window`, which must be attached, on the screen, and leaves the rest of
    /// what the window shows as it was.
    void showAreas(QWindow& window, const std::vector<QRect>& areas);

    /// Whether the system has taken the context away.
    [[nodiscard]] bool isLost() const { return !m_context.isValid(); }
    [[nodiscard]] GLuint defaultFramebuffer() const { return m_context.defaultFramebufferObject(); }
    [[nodiscard]] int maxTextureSize() const { return m_maxTextureSize; }

    /// Every texture of this context enters and removes itself.
    [[nodiscard]] std::unordered_set<GpuTexture*>& textures() { return m_textures; }

private:
    [[nodiscard]] bool isCurrent() const;

    QOffscreenSurface m_offscreenSurface;
    QOpenGLContext m_context;
    QOpenGLFunctions m_functions;
    std::optional<WindowAreas> m_windowAreas;
    QPointer<QWindow> m_window;
    GLint m_maxTextureSize = 0;
    std::unordered_set<GpuTexture*> m_textures;
};

} // namespace gearwick
