#pragma once

#include "platform/display/gl/QuadStyle.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWindow;

namespace gearwick {

/// The display list's one way to the GPU. It owns the context and all that has to be made anew with it. Apart from
/// restoreContext(), its operations need a context.
class Renderer {
public:
    /// Throws std::runtime_error when there is no usable OpenGL.
    Renderer();
    ~Renderer();

    /// The stage's renderer, or null while there is no stage or no context.
    [[nodiscard]] static Renderer* available();

    [[nodiscard]] bool hasContext() const { return m_gpu != nullptr; }
    /// Whether the system has taken the context away, which shows when attach() fails.
    [[nodiscard]] bool contextWasTaken() const;
    void loseContext();
    /// Makes a new context and asks the textures that went with the old one to reload.
    void restoreContext();

    [[nodiscard]] std::shared_ptr<GpuTexture> upload(const QImage& image);
    [[nodiscard]] RenderTarget createTarget(QSize size);
    /// A lasting target that stands in for the window.
    [[nodiscard]] RenderTarget offscreenWindow(QSize size);
    /// Frees that target until it is asked for again.
    void releaseOffscreenWindow();
    /// Lends `use` a target of at least `size`, of undefined content. Loans may nest.
    void withSheet(QSize size, const std::function<void(const RenderTarget&)>& use);

    /// Fills `area` with an opaque colour, or without one makes it transparent.
    void clear(const RenderTarget& target, const QRect& area, std::optional<Rgb> color = {});
    /// See QuadBatch::add().
    void addQuad(QuadStyle style, const std::array<QPointF, 4>& corners, const QRectF& texels);
    void flush();
    /// Replaces all of `target` with `source`, a texture of the same size.
    void copy(const RenderTarget& source, const RenderTarget& target);
    /// Replaces the pixels of `target` from `at` on with all of `source`.
    void copy(const RenderTarget& source, const RenderTarget& target, QPoint at);
    /// Waits until all that was drawn is done.
    void finish();
    /// The pixels of a target that is a texture.
    [[nodiscard]] QImage read(const RenderTarget& target);

    /// The target that is `window`; nothing when it cannot be drawn into.
    [[nodiscard]] std::optional<RenderTarget> attach(QWindow& window);
    /// The first swap also has the drawing of opaque fills made ready; see warmUp().
    void swapBuffers(QWindow& window);
    /// Whether showAreas() works here.
    [[nodiscard]] bool canShowAreas() const;
    /// Instead of swapping, puts only `areas` of what was drawn into the window on the screen; the rest of it shows
    /// what it showed.
    void showAreas(QWindow& window, const std::vector<QRect>& areas);

private:
    struct Gpu;

    void warmUp(const RenderTarget& window);

    std::unique_ptr<Gpu> m_gpu;
    std::vector<std::weak_ptr<GpuTexture>> m_lostTextures;
    std::size_t m_sheetsLent = 0;
    bool m_warmedUp = false;
};

} // namespace gearwick
