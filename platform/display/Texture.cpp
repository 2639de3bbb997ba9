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

bool isTransparentRow(const QImage& image, int y, int left, int right) {
    const auto* pixels = reinterpret_cast<const quint32*>(image.constScanLine(y));
    return std::all_of(pixels + left, pixels + right, [](quint32 pixel) { return qAlpha(pixel) == 0; });
}

bool isTransparentColumn(const QImage& image, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (qAlpha(reinterpret_cast<const quint32*>(image.constScanLine(y))[x]) != 0)
            return false;
    }
    return true;
}

/// The smallest rectangle outside which `image` is fully transparent. The scan stops at the first pixel that shows,
/// from each side, so a picture without a transparent margin costs a row and a column.
QRect visiblePixelsOf(const QImage& image) {
    const QRect whole = image.rect();
    if (!image.hasAlphaChannel() || !hasAlphaInTopByte(image.format()))
        return whole;
    int top = 0;
    int bottom = image.height();
    while (top < bottom && isTransparentRow(image, top, 0, image.width()))
        ++top;
    while (bottom > top && isTransparentRow(image, bottom - 1, 0, image.width()))
        --bottom;
    int left = 0;
    int right = image.width();
    while (left < right && isTransparentColumn(image, left, top, bottom))
        ++left;
    while (right > left && isTransparentColumn(image, right - 1, top, bottom))
        --right;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

} // namespace

QRectF Texture::visibleRect() const {
    if (!m_visiblePixels)
        return {QPointF(), size()};
    if (m_visiblePixels->isEmpty())
        return {};
    // Sampling between pixels reaches one pixel over.
    const QRect spared = m_visiblePixels->adjusted(-1, -1, 1, 1) & QRect(QPoint(), m_pixelSize);
    return {spared.x() / m_scale, spared.y() / m_scale, spared.width() / m_scale, spared.height() / m_scale};
}

void Texture::store(const QImage& image) {
    m_pixelSize = image.size();
    m_visiblePixels = visiblePixelsOf(image);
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
