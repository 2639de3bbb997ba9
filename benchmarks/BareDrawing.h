#pragma once

#include "platform/display/Rgb.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRectF>

#include <memory>
#include <vector>

class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;

namespace gearwick::benchmark {

/// The least that OpenGL must be told to draw a stack of tinted pictures: a context of its own, one program, one
/// texture for each picture and one call for each quad. The measure for what the display list adds.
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
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::vector<std::vector<Quad>> m_stacks;
    std::vector<unsigned> m_textures;
    int m_rectUniform = 0;
    int m_colorUniform = 0;
    int m_brightnessUniform = 0;
};

} // namespace gearwick::benchmark
