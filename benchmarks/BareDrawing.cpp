/*
 * Draws stacks of pictures with plain OpenGL calls into an offscreen framebuffer. The constructor
 * builds the target and three programs in a context of its own; add() turns each picture into a
 * texture and a quad, and draw() replays the quads of one stack in order. The GL objects belong to
 * that context, so each method makes it current before it touches them. Textures are kept until
 * destruction, so an index from add() stays valid.
 */
#include "benchmarks/BareDrawing.h"

#include <QColor>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include <stdexcept>

namespace gearwick::benchmark {

namespace {

// The same sums per pixel as the display list's programs.
constexpr auto VERTEX_SHADER = R"(
    attribute highp vec2 corner;
    uniform highp vec4 rect;
    varying highp vec2 texel;
    void main() {
        texel = corner;
        gl_Position = vec4(mix(rect.xy, rect.zw, corner), 0.0, 1.0);
    })";

constexpr auto FRAGMENT_DECLARATIONS = R"(
    uniform sampler2D picture;
    uniform mediump vec4 color;
    uniform mediump float brightness;
    varying highp vec2 texel;
    )";

/// The least work for each kind of quad: a copy where nothing is tinted or brightened.
constexpr std::array<const char*, 3> FRAGMENT_BODIES{
    "gl_FragColor = texture2D(picture, texel);",
    "gl_FragColor = texture2D(picture, texel) * color;",
    R"(mediump vec4 tinted = texture2D(picture, texel) * color;
       gl_FragColor = vec4(clamp(tinted.rgb + brightness * tinted.a, 0.0, tinted.a), tinted.a);)",
};

constexpr GLuint CORNER_ATTRIBUTE = 0;
// In this order the corners make a triangle strip. They serve both as weights in mix() and as
// texture coordinates, so (0, 0) is the top left of the rectangle and the first pixel of the
// picture.
constexpr std::array<GLfloat, 8> CORNERS{0, 0, 1, 0, 0, 1, 1, 1};

} // namespace

BareDrawing::BareDrawing(QSize targetSize) {
    m_surface.create();
    if (!m_context.create() || !m_context.makeCurrent(&m_surface))
        throw std::runtime_error("no OpenGL context for the bare drawing");
    m_gl.initializeOpenGLFunctions();
    m_target = std::make_unique<QOpenGLFramebufferObject>(targetSize);
    for (std::size_t kind = 0; kind < FRAGMENT_BODIES.size(); ++kind) {
        Program& program = m_programs.at(kind);
        program.program = std::make_unique<QOpenGLShaderProgram>();
        program.program->addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX_SHADER);
        program.program->addShaderFromSourceCode(QOpenGLShader::Fragment, QByteArray(FRAGMENT_DECLARATIONS) +
                                                                              "void main() {" +
                                                                              FRAGMENT_BODIES.at(kind) + "}");
        // Takes effect only at linking, so it must come before link(). One location for all three
        // programs lets draw() set up the corners once.
        program.program->bindAttributeLocation("corner", CORNER_ATTRIBUTE);
        if (!program.program->link())
            throw std::runtime_error("a program of the bare drawing does not link");
        program.rect = program.program->uniformLocation("rect");
        // A uniform that the body does not use may have the location -1. Setting that does
        // nothing, so draw() can set all three for whichever program is bound.
        program.color = program.program->uniformLocation("color");
        program.brightness = program.program->uniformLocation("brightness");
    }
}

BareDrawing::~BareDrawing() {
    m_context.makeCurrent(&m_surface);
    m_gl.glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    // Released here because the members' own destructors run only after doneCurrent().
    for (Program& program : m_programs)
        program.program.reset();
    m_target.reset();
    m_context.doneCurrent();
}

int BareDrawing::add(const Stack& stack) {
    m_context.makeCurrent(&m_surface);
    std::vector<Quad> quads;
    for (const Picture& picture : stack) {
        // The blend function and the brightness shader count on premultiplied colours. Four bytes
        // a pixel also leave no padding between rows, as glTexImage2D expects here.
        const QImage pixels = picture.pixels.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        GLuint texture = 0;
        m_gl.glGenTextures(1, &texture);
        m_gl.glBindTexture(GL_TEXTURE_2D, texture);
        // Sampling between texels is needed only where they do not land on pixels one to one.
        const GLint filter = picture.rect.size() == QSizeF(pixels.size()) ? GL_NEAREST : GL_LINEAR;
        // The default minifying filter reads mipmaps, and with the single level uploaded here the
        // texture would be incomplete.
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        m_gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                          pixels.constBits());
        m_textures.push_back(texture);
        quads.push_back({texture, picture.rect, picture.tint, picture.brightness});
    }
    m_stacks.push_back(std::move(quads));
    return static_cast<int>(m_stacks.size()) - 1;
}

void BareDrawing::draw(int index, Rgb background) {
    m_context.makeCurrent(&m_surface);
    const QSizeF size = m_target->size();
    m_target->bind();
    m_gl.glViewport(0, 0, m_target->width(), m_target->height());
    const QColor clear = QColor::fromRgb(background);
    m_gl.glClearColor(clear.redF(), clear.greenF(), clear.blueF(), 1);
    m_gl.glClear(GL_COLOR_BUFFER_BIT);
    m_gl.glEnable(GL_BLEND);
    m_gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With no buffer bound, the pointer below is an address in the program's own memory.
    m_gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_gl.glEnableVertexAttribArray(CORNER_ATTRIBUTE);
    m_gl.glVertexAttribPointer(CORNER_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, 0, CORNERS.data());
    const Program* bound = nullptr;
    for (const Quad& quad : m_stacks.at(index)) {
        // Brightness decides first: a quad with brightness 0.2 takes program 2 with or without a
        // tint, one with only a tint takes 1, and one with neither takes 0.
        const Program& program = m_programs.at(quad.brightness != 0 ? 2 : quad.tint != NO_TINT ? 1 : 0);
        if (std::exchange(bound, &program) != &program)
            program.program->bind();
        const QColor tint = QColor::fromRgb(quad.tint);
        // Pixels with the top row first become clip coordinates from -1 to 1 with y upwards. In a
        // target of 400 x 800, a rectangle from (100, 200) to (300, 600) gives (-0.5, 0.5) and
        // (0.5, -0.5).
        program.program->setUniformValue(program.rect, static_cast<float>(2 * quad.rect.left() / size.width() - 1),
                                         static_cast<float>(1 - 2 * quad.rect.top() / size.height()),
                                         static_cast<float>(2 * quad.rect.right() / size.width() - 1),
                                         static_cast<float>(1 - 2 * quad.rect.bottom() / size.height()));
        program.program->setUniformValue(program.color, tint.redF(), tint.greenF(), tint.blueF(), 1.0F);
        // The shader scales this by alpha and clamps the sum to alpha: at alpha 0.5, a tinted red
        // of 0.4 and brightness 0.5 make 0.4 + 0.25 = 0.65, cut to 0.5.
        program.program->setUniformValue(program.brightness, quad.brightness);
        m_gl.glBindTexture(GL_TEXTURE_2D, quad.texture);
        m_gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    // GL calls may return before the GPU has run them; without this wait a caller's clock would
    // miss part of the drawing.
    m_gl.glFinish();
}

} // namespace gearwick::benchmark
