#include "platform/display/Texture.h"

#include "platform/display/FreedPixels.h"
#include "platform/display/Stage.h"
#include "platform/display/gl/Renderer.h"

#include <cmath>

namespace gearwick {

std::shared_ptr<Texture> Texture::fromImage(const QImage& image, double scale) {
    auto texture = std::make_shared<Texture>(scale);
    texture->store(image);
    return texture;
}

std::shared_ptr<Texture> Texture::fromImage(const QImage& image, double scale, Callback<void()> reload) {
    auto texture = std::make_shared<Texture>(scale);
    texture->m_reload = std::move(reload);
    texture->store(image);
    return texture;
}

Texture::Texture(double scale) : Texture({0, 0}, scale) {}

Texture::Texture(QSize pixelSize, double scale)
    : m_pixelSize(pixelSize), m_scale(std::isfinite(scale) && scale > 0 ? scale : 1) {}

Texture::~Texture() = default;

void Texture::setImage(const QImage& image) {
    store(image);
    // A texture does not know who shows it.
    if (hasStage())
        stage().requestRedraw();
}

namespace {

/// Whether qAlpha() of a pixel read as one 32-bit word gives its alpha.
bool hasAlphaInTopByte(QImage::Format format) {
    const bool rgbaInMemory = format == QImage::Format_RGBA8888 || format == QImage::Format_RGBA8888_Premultiplied;
    return format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied ||
           (rgbaInMemory && QSysInfo::ByteOrder == QSysInfo::LittleEndian);
}

/// Whether a pixel, read as one 32-bit word, leaves its place as it is under a blending that keeps what is below a
/// transparent one, or under an additive one when `blackToo`.
bool isBlank(quint32 pixel, bool blackToo) {
    constexpr quint32 COLOUR = 0x00ffffff;
    return qAlpha(pixel) == 0 || (blackToo && (pixel & COLOUR) == 0);
}

bool isBlankRow(const QImage& image, int y, int left, int right, bool blackToo) {
    const auto* pixels = reinterpret_cast<const quint32*>(image.constScanLine(y));
    return std::all_of(pixels + left, pixels + right, [blackToo](quint32 pixel) { return isBlank(pixel, blackToo); });
}

bool isBlankColumn(const QImage& image, int x, int top, int bottom, bool blackToo) {
    for (int y = top; y < bottom; ++y) {
        if (!isBlank(reinterpret_cast<const quint32*>(image.constScanLine(y))[x], blackToo))
            return false;
    }
    return true;
}

/// The smallest rectangle within `within` outside which every pixel of `image` is blank. The scan stops at the first
/// pixel that is not, from each side, so a picture without a blank margin costs a row and a column.
QRect unblankPixelsOf(const QImage& image, const QRect& within, bool blackToo) {
    int top = within.top();
    int bottom = within.bottom() + 1;
    while (top < bottom && isBlankRow(image, top, within.left(), within.right() + 1, blackToo))
        ++top;
    while (bottom > top && isBlankRow(image, bottom - 1, within.left(), within.right() + 1, blackToo))
        --bottom;
    int left = within.left();
    int right = within.right() + 1;
    while (left < right && isBlankColumn(image, left, top, bottom, blackToo))
        ++left;
    while (right > left && isBlankColumn(image, right - 1, top, bottom, blackToo))
        --right;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

/// The rectangles outside which `image` is fully transparent, and outside which it is transparent or black.
std::pair<QRect, QRect> visiblePixelsOf(const QImage& image) {
    const QRect whole = image.rect();
    if (!image.hasAlphaChannel() || !hasAlphaInTopByte(image.format()))
        return {whole, whole};
    const QRect visible = unblankPixelsOf(image, whole, false);
    return {visible, visible.isEmpty() ? visible : unblankPixelsOf(image, visible, true)};
}

/// `pixels` with one to spare for sampling between them, in points.
QRectF withSamplingMargin(const QRect& pixels, QSize pixelSize, double scale) {
    if (pixels.isEmpty())
        return {};
    const QRect spared = pixels.adjusted(-1, -1, 1, 1) & QRect(QPoint(), pixelSize);
    return {spared.x() / scale, spared.y() / scale, spared.width() / scale, spared.height() / scale};
}

} // namespace

QRectF Texture::visibleRect() const {
    return m_visiblePixels ? withSamplingMargin(*m_visiblePixels, m_pixelSize, m_scale) : QRectF(QPointF(), size());
}

QRectF Texture::colouredRect() const {
    return m_colouredPixels ? withSamplingMargin(*m_colouredPixels, m_pixelSize, m_scale) : QRectF(QPointF(), size());
}

bool Texture::isTransparentIn(const QRectF& area) const {
    if (m_image.isNull() || !m_image.hasAlphaChannel() || !hasAlphaInTopByte(m_image.format()))
        return false;
    // Sampling between pixels reaches one pixel over.
    const QRectF pixels(area.topLeft() * m_scale, area.size() * m_scale);
    const QRect sampled = pixels.toAlignedRect().adjusted(-1, -1, 1, 1) & m_image.rect();
    if (sampled.isEmpty())
        return false;
    for (int y = sampled.top(); y <= sampled.bottom(); ++y) {
        if (!isBlankRow(m_image, y, sampled.left(), sampled.right() + 1, false))
            return false;
    }
    return true;
}

void Texture::store(const QImage& image) {
    m_pixelSize = image.size();
    std::tie(m_visiblePixels, m_colouredPixels) = visiblePixelsOf(image);
    m_image = image;
    m_gpu.reset();
    upload();
}

void Texture::upload() const {
    Renderer* renderer = Renderer::available();
    if (!renderer || m_image.isNull())
        return;
    m_gpu = renderer->upload(m_image);
    if (m_reload) {
        m_gpu->setReload(*m_reload);
        noteFreedPixels(m_image.sizeInBytes());
        m_image = {};
    }
}

std::shared_ptr<GpuTexture> Texture::resident() const {
    const auto isOnGpu = [this] { return m_gpu && !m_gpu->isLost(); };
    if (!isOnGpu())
        upload();
    return isOnGpu() ? m_gpu : nullptr;
}

} // namespace gearwick
