#pragma once

#include <QImage>

#include <array>
#include <functional>
#include <vector>

namespace gearwick::test {

/// Lays pictures over one another on the CPU, pixel by pixel, sharing nothing with the renderer.
class Composition {
public:
    struct Layer {
        QImage picture;
        QPoint offset;
        QRgb tint = 0xFFFFFF;
        double brightening = 0;
    };

    /// A transparent sheet on which a layer's pixel is `scale` pixels large and the offset (0, 0) lies at `origin`.
    Composition(QSize size, QPointF origin, double scale);

    Composition& fill(QRgb color);
    Composition& draw(const Layer& layer);
    /// Draws `run` as one picture, less what `mask` covers.
    Composition& drawMasked(const std::vector<Layer>& run, const Layer& mask);

    [[nodiscard]] QImage image() const;

private:
    /// Premultiplied red, green, blue and alpha, from 0 to 1.
    using Pixel = std::array<double, 4>;

    [[nodiscard]] Pixel sample(const Layer& layer, int x, int y) const;
    [[nodiscard]] QRect areaOf(const Layer& layer) const;
    void blend(QRect area, const std::function<Pixel(int x, int y)>& source);

    QSize m_size;
    QPointF m_origin;
    double m_scale;
    std::vector<Pixel> m_pixels;
};

} // namespace gearwick::test
