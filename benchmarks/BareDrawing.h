#pragma once

#include "platform/display/Rgb.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRectF>

#include <array>
#include <memory>
#include <vector>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

namespace gearwick::benchmark {

/// The least that OpenGL must be told to draw a stack of tinted pictures: a context of its own, the plainest program
/// for each quad, one texture for each picture and one call for each quad. The measure for what the display list adds.
class BareDrawing {
public:
    struct Picture {
        QImage pixels;
        /// Where it lands, in pixels of the target, top row first.
        QRectF rect;
        Rgb tint = NO_TINT;
        float brightness = 0;
    };
    /// Pictures in the order in which they are drawn.
    using Stack = std::vector<Picture>;

    explicit BareDrawing(QSize targetSize);
    ~BareDrawing();

    /// Uploads the pictures of a stack; what draw() then draws is its index.
    int add(const Stack& stack);
    /// Clears to `background`, draws stack `index` and waits until the GPU is done.
    void draw(int index, Rgb background);

private:
    struct Quad {
        unsigned texture;
        QRectF rect;
        Rgb tint;
        float brightness;
    };

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    QOpenGLFunctions m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    struct Program {
        std::unique_ptr<QOpenGLShaderProgram> program;
        int rect = 0;
        int color = 0;
        int brightness = 0;
    };

    /// A copy, a tint, and a tint with brightness.
    std::array<Program, 3> m_programs;
    std::vector<std::vector<Quad>> m_stacks;
    std::vector<unsigned> m_textures;
};

} // namespace gearwick::benchmark
