#pragma once

#include "platform/runtime/Callback.h"

#include <QImage>

#include <memory>

namespace gearwick {

class GraphicsContext;

/// An OpenGL texture of premultiplied RGBA, top row first. It may outlive its context, and is then lost.
class GpuTexture : public std::enable_shared_from_this<GpuTexture> {
public:
    /// Uploads `image`, scaled down if it is larger than the GPU allows.
    GpuTexture(const std::shared_ptr<GraphicsContext>& context, const QImage& image);
    /// A texture to draw into, of undefined content and no larger than the GPU allows.
    GpuTexture(const std::shared_ptr<GraphicsContext>& context, QSize size);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    [[nodiscard]] bool isLost() const { return m_context.expired(); }
    [[nodiscard]] QSize size() const { return m_size; }
    [[nodiscard]] bool isOpaque() const { return m_opaque; }
    /// Zero unless the texture was made to draw into.
    [[nodiscard]] unsigned framebuffer() const { return m_framebuffer; }

    /// Makes this the texture that is sampled, between its pixels if `smooth`.
    void bind(bool smooth);

    /// What to call once a context has replaced the one that this texture was lost with.
    [[nodiscard]] const Callback<void()>& reload() const { return m_reload; }
    void setReload(Callback<void()> reload) { m_reload = std::move(reload); }

private:
    void allocate(GraphicsContext& context, const void* pixels);

    std::weak_ptr<GraphicsContext> m_context;
    Callback<void()> m_reload;
    QSize m_size;
    unsigned m_id = 0;
    unsigned m_framebuffer = 0;
    bool m_opaque = false;
    bool m_smooth = false;
};

} // namespace gearwick
