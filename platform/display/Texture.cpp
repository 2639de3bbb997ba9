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

void Texture::store(const QImage& image) {
    m_pixelSize = image.size();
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
