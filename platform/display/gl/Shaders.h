#pragma once

#include "platform/display/gl/QuadStyle.h"

#include <QOpenGLShaderProgram>

#include <array>

namespace gearwick {

/// The programs that quads are drawn with. Without a GPU every instruction of a fragment shader counts, so each style
/// gets the shortest one that does its job.
class Shaders {
public:
    static constexpr int POSITION_ATTRIBUTE = 0;
    static constexpr int TEXTURE_COORDINATE_ATTRIBUTE = 1;

    /// Compiles in the current context. Throws std::runtime_error when that fails.
    Shaders();

    void use(const QuadStyle& style);

private:
    enum Kind { Fill, Copy, Tint, TintAndBrighten, KindCount };
    struct Program {
        QOpenGLShaderProgram program;
        int colorUniform = -1;
        int brightnessUniform = -1;
    };

    [[nodiscard]] static Kind kindFor(const QuadStyle& style);
    void compile(Kind kind, const char* fragmentBody);

    std::array<Program, KindCount> m_programs;
};

} // namespace gearwick
