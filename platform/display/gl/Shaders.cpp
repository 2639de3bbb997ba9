/*
 * Compiles four OpenGL programs at construction and, for a given style, binds the simplest one
 * that can draw it and loads its uniforms. The programs share one vertex shader and one block of
 * fragment declarations, and differ only in the body of main. The arithmetic treats colours as
 * premultiplied, so no channel should exceed its alpha.
 */
#include "platform/display/gl/Shaders.h"

#include <QColor>
#include <QVector4D>

#include <algorithm>
#include <stdexcept>

namespace gearwick {

namespace {

constexpr auto VERTEX_SHADER = R"(
    attribute highp vec2 position;
    attribute highp vec2 textureCoordinate;
    varying highp vec2 texel;
    void main() {
        texel = textureCoordinate;
        gl_Position = vec4(position, 0.0, 1.0);
    })";

constexpr auto FRAGMENT_DECLARATIONS = R"(
    uniform sampler2D picture;
    uniform mediump vec4 color;
    uniform mediump float brightness;
    varying highp vec2 texel;
    )";

/// The premultiplied colour of a style. A fill takes its brightness here, once, instead of in every pixel.
QVector4D colorOf(const QuadStyle& style) {
    const QColor color = QColor::fromRgb(style.color);
    const float added = style.texture ? 0 : style.brightness;
    // Brightness is added and clamped before alpha is multiplied in, which keeps the result
    // premultiplied: a channel of 0.5 with brightness 0.25 and alpha 0.5 gives 0.75 * 0.5 = 0.375.
    const auto channel = [&](float value) { return std::clamp(value + added, 0.0F, 1.0F) * style.alpha; };
    return {channel(color.redF()), channel(color.greenF()), channel(color.blueF()), style.alpha};
}

} // namespace

Shaders::Shaders() {
    compile(Fill, "gl_FragColor = color;");
    compile(Copy, "gl_FragColor = texture2D(picture, texel);");
    compile(Tint, "gl_FragColor = texture2D(picture, texel) * color;");
    // Brightness is scaled by the pixel's alpha and capped at it, so transparent pixels stay
    // transparent. With rgb 0.2, alpha 0.5 and brightness 1, 0.7 is cut to 0.5.
    compile(TintAndBrighten, R"(
        mediump vec4 tinted = texture2D(picture, texel) * color;
        gl_FragColor = vec4(clamp(tinted.rgb + brightness * tinted.a, 0.0, tinted.a), tinted.a);)");
}

void Shaders::use(const QuadStyle& style) {
    auto& [program, colorUniform, brightnessUniform] = m_programs[kindFor(style)];
    program.bind();
    // A program that doesn't use one of these uniforms has location -1 for it, and setting that
    // does nothing.
    program.setUniformValue(colorUniform, colorOf(style));
    program.setUniformValue(brightnessUniform, style.brightness);
}

Shaders::Kind Shaders::kindFor(const QuadStyle& style) {
    if (!style.texture)
        return Fill;
    // Tested before the tint, because this program applies both.
    if (style.brightness != 0)
        return TintAndBrighten;
    return style.color == NO_TINT && style.alpha == 1 ? Copy : Tint;
}

void Shaders::compile(Kind kind, const char* fragmentBody) {
    auto& [program, colorUniform, brightnessUniform] = m_programs[kind];
    const QByteArray fragmentShader = QByteArray(FRAGMENT_DECLARATIONS) + "void main() {" + fragmentBody + "}";
    const bool compiled = program.addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX_SHADER) &&
                          program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentShader);
    // Attribute locations take effect at linking, so they must be bound before link().
    program.bindAttributeLocation("position", POSITION_ATTRIBUTE);
    program.bindAttributeLocation("textureCoordinate", TEXTURE_COORDINATE_ATTRIBUTE);
    // A failed compile skips the link, so the log still holds the compiler's message.
    if (!compiled || !program.link())
        throw std::runtime_error("OpenGL refuses a shader: " + program.log().simplified().toStdString());
    colorUniform = program.uniformLocation("color");
    brightnessUniform = program.uniformLocation("brightness");
}

} // namespace gearwick
