#pragma once

#include "platform/runtime/Callback.h"

#include <QImage>
#include <QSizeF>

#include <memory>
#include <optional>

namespace gearwick {

class GpuTexture;

/// A picture on the GPU, shared by whatever shows it and freed with its last owner. It may be made and destroyed at any
/// time on the application's thread, also without a stage.
///
/// Pictures in Format_RGBA8888_Premultiplied or Format_RGBX8888 go up as they are; others are converted first. One
/// larger than the GPU allows is scaled down and keeps its size in points. A null picture gives an empty texture.
class Texture {
public:
    /// A texture of `scale` pixels to the point. It keeps `image`, to come back by itself after a lost context.
    static std::shared_ptr<Texture> fromImage(const QImage& image, double scale = 1);
    /// A texture that keeps no copy. After a lost context it is blank and `reload` is called, which should lead to
    /// setImage() or to a new texture.
    static std::shared_ptr<Texture> fromImage(const QImage& image, double scale, Callback<void()> reload);

    explicit Texture(double scale = 1);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// Replaces the pixels, and with them the size; for video, and for restoring.
    void setImage(const QImage& image);

    /// The size in points.
    [[nodiscard]] QSizeF size() const { return {m_pixelSize.width() / m_scale, m_pixelSize.height() / m_scale}; }
    [[nodiscard]] double width() const { return size().width(); }
    [[nodiscard]] double height() const { return size().height(); }
    [[nodiscard]] QSize pixelSize() const { return m_pixelSize; }
    [[nodiscard]] double scale() const { return m_scale; }
    /// The part of the texture, in points, outside which every pixel is fully transparent, with a pixel to spare for
    /// sampling between pixels. Empty when the whole picture is transparent.
    [[nodiscard]] QRectF visibleRect() const;
    /// The same for pixels that are transparent or black, which adding leaves as they are. Within visibleRect().
    [[nodiscard]] QRectF colouredRect() const;
    /// Whether every pixel that drawing `area`, in points, may sample is fully transparent. False where the texture
    /// keeps no copy of its pixels to tell.
    [[nodiscard]] bool isTransparentIn(const QRectF& area) const;

protected:
    Texture(QSize pixelSize, double scale);

private:
    friend class Painter;

    void store(const QImage& image);
    void upload() const;
    /// The pixels on the GPU, uploaded now if need be; null when there are none.
    [[nodiscard]] std::shared_ptr<GpuTexture> resident() const;

    QSize m_pixelSize{0, 0};
    /// In pixels; see visibleRect(). Unknown for pixels that were never stored here.
    std::optional<QRect> m_visiblePixels;
    std::optional<QRect> m_colouredPixels;
    double m_scale;
    std::optional<Callback<void()>> m_reload;
    mutable QImage m_image;
    mutable std::shared_ptr<GpuTexture> m_gpu;
};

} // namespace gearwick
