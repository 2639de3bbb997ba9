/*
 * Works out on the CPU how tinted, brightened and masked layers should look, as a picture to hold
 * a screenshot against. draw() and drawMasked() give blend() a function that yields the source
 * pixel for a sheet pixel, and blend() lays it over what m_pixels already holds, so the order of
 * calls is the stacking order. Channels stay premultiplied doubles until image() rounds them once.
 */
#include "tests/view/components/cars/Composition.h"

#include <algorithm>
#include <cmath>

namespace gearwick::test {

namespace {

using Pixel = std::array<double, 4>;
constexpr int ALPHA = 3;

Pixel premultiplied(QRgb color) {
    const double alpha = qAlpha(color) / 255.0;
    return {qRed(color) / 255.0 * alpha, qGreen(color) / 255.0 * alpha, qBlue(color) / 255.0 * alpha, alpha};
}

/// `a` x `shareOfA` + `b` x `shareOfB`.
Pixel mix(const Pixel& a, double shareOfA, const Pixel& b = {}, double shareOfB = 0) {
    Pixel sum;
    std::ranges::transform(a, b, sum.begin(), [&](double x, double y) { return x * shareOfA + y * shareOfB; });
    return sum;
}

Pixel over(const Pixel& top, const Pixel& bottom) {
    return mix(top, 1, bottom, 1 - top[ALPHA]);
}

Pixel bilinear(const QImage& picture, QPointF point) {
    const auto at = [&](int x, int y) {
        return premultiplied(
            picture.pixel(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1)));
    };
    // Pixel centres lie at half coordinates: x = 2.5 reads pixel 2 alone, x = 3 mixes pixels 2 and
    // 3 equally. Clamping repeats the border pixels outwards.
    const int left = static_cast<int>(std::floor(point.x() - 0.5));
    const int top = static_cast<int>(std::floor(point.y() - 0.5));
    const double right = point.x() - 0.5 - left;
    const double down = point.y() - 0.5 - top;
    const auto row = [&](int y) { return mix(at(left, y), 1 - right, at(left + 1, y), right); };
    return mix(row(top), 1 - down, row(top + 1), down);
}

} // namespace

Composition::Composition(QSize size, QPointF origin, double scale)
    : m_size(size), m_origin(origin), m_scale(scale), m_pixels(static_cast<std::size_t>(size.width() * size.height())) {
}

Composition& Composition::fill(QRgb color) {
    std::ranges::fill(m_pixels, premultiplied(color));
    return *this;
}

Composition& Composition::draw(const Layer& layer) {
    blend(areaOf(layer), [&](int x, int y) { return sample(layer, x, y); });
    return *this;
}

Composition& Composition::drawMasked(const std::vector<Layer>& run, const Layer& mask) {
    QRect area;
    for (const Layer& layer : run)
        area |= areaOf(layer);
    blend(area, [&](int x, int y) {
        // The run is joined on an empty pixel before the mask applies. Under a half-covering mask
        // two opaque layers leave 0.5 of the upper one; masked singly, the lower one would add
        // another 0.25.
        Pixel pixel{};
        for (const Layer& layer : run)
            pixel = over(sample(layer, x, y), pixel);
        return mix(pixel, 1 - sample(mask, x, y)[ALPHA]);
    });
    return *this;
}

QImage Composition::image() const {
    QImage picture(m_size, QImage::Format_RGBA8888_Premultiplied);
    // Four bytes a pixel leave no padding between rows, so one pointer can run through them all.
    uchar* byte = picture.bits();
    for (const Pixel& pixel : m_pixels) {
        for (const double channel : pixel)
            *byte++ = static_cast<uchar>(std::lround(channel * 255));
    }
    return picture;
}

QRect Composition::areaOf(const Layer& layer) const {
    return QRectF(m_origin + QPointF(layer.offset) * m_scale, QSizeF(layer.picture.size()) * m_scale).toAlignedRect();
}

Composition::Pixel Composition::sample(const Layer& layer, int x, int y) const {
    const QPointF point = (QPointF(x + 0.5, y + 0.5) - m_origin) / m_scale - layer.offset;
    if (!QRectF(layer.picture.rect()).contains(point))
        return {};
    Pixel pixel = bilinear(layer.picture, point);
    // A tint of 0xFFFFFF has alpha 0 and would premultiply to black, so it is made opaque first.
    const Pixel tint = premultiplied(0xFF000000 | layer.tint);
    // Colour may not exceed alpha: with alpha 0.5 and a brightening of 0.4, 0.4 + 0.4 x 0.5 = 0.6
    // is cut to 0.5.
    for (int channel = 0; channel < ALPHA; ++channel)
        pixel[channel] =
            std::clamp(pixel[channel] * tint[channel] + layer.brightening * pixel[ALPHA], 0.0, pixel[ALPHA]);
    return pixel;
}

void Composition::blend(QRect area, const std::function<Pixel(int, int)>& source) {
    // Clipping keeps the index below inside m_pixels; an empty area runs no loop.
    area &= QRect(QPoint(), m_size);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            Pixel& pixel = m_pixels[y * m_size.width() + x];
            pixel = over(source(x, y), pixel);
        }
    }
}

} // namespace gearwick::test
