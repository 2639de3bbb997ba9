#include "platform/display/gl/Renderer.h"

#include "platform/display/gl/GraphicsContext.h"
#include "platform/display/gl/QuadBatch.h"
#include "platform/runtime/UncaughtErrors.h"

#include <QColor>
#include <QScopedValueRollback>

namespace gearwick {

namespace {

Renderer* theRenderer = nullptr;

} // namespace

struct Renderer::Gpu {
    std::shared_ptr<GraphicsContext> context = std::make_shared<GraphicsContext>();
    QuadBatch batch{*context};
    std::vector<RenderTarget> sheets;
    RenderTarget offscreenWindow;
};

Renderer::Renderer() : m_gpu(std::make_unique<Gpu>()) {
    theRenderer = this;
}

Renderer::~Renderer() {
    theRenderer = nullptr;
}

Renderer* Renderer::available() {
    return theRenderer && theRenderer->hasContext() ? theRenderer : nullptr;
}

bool Renderer::contextWasTaken() const {
    return m_gpu->context->isLost();
}

void Renderer::loseContext() {
    for (GpuTexture* texture : m_gpu->context->textures())
        m_lostTextures.push_back(texture->weak_from_this());
    m_gpu.reset();
}

void Renderer::restoreContext() {
    m_gpu = std::make_unique<Gpu>();
    for (const auto& lost : std::exchange(m_lostTextures, {})) {
        if (const auto texture = lost.lock())
            guarded(texture->reload());
    }
}

std::shared_ptr<GpuTexture> Renderer::upload(const QImage& image) {
    return std::make_shared<GpuTexture>(m_gpu->context, image);
}

RenderTarget Renderer::createTarget(QSize size) {
    return RenderTarget::of(std::make_shared<GpuTexture>(m_gpu->context, size));
}

RenderTarget Renderer::offscreenWindow(QSize size) {
    if (m_gpu->offscreenWindow.size != size)
        m_gpu->offscreenWindow = createTarget(size);
    return m_gpu->offscreenWindow;
}

void Renderer::releaseOffscreenWindow() {
    m_gpu->offscreenWindow = {};
}

void Renderer::withSheet(QSize size, const std::function<void(const RenderTarget&)>& use) {
    auto& sheets = m_gpu->sheets;
    if (sheets.size() <= m_sheetsLent)
        sheets.resize(m_sheetsLent + 1);
    // Sheets only grow, so a group that changes its size in every frame soon stops allocating.
    if (const QSize needed = sheets[m_sheetsLent].size.expandedTo(size); needed != sheets[m_sheetsLent].size)
        sheets[m_sheetsLent] = createTarget(needed);

    const RenderTarget sheet = sheets[m_sheetsLent];
    const QScopedValueRollback lent(m_sheetsLent, m_sheetsLent + 1);
    use(sheet);
}

void Renderer::clear(const RenderTarget& target, const QRect& area, std::optional<Rgb> color) {
    m_gpu->batch.bindTarget(target, area);
    const QColor fill = color ? QColor::fromRgb(*color) : QColor(0, 0, 0, 0);
    QOpenGLFunctions& gl = m_gpu->context->gl();
    gl.glClearColor(fill.redF(), fill.greenF(), fill.blueF(), fill.alphaF());
    gl.glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::addQuad(QuadStyle style, const std::array<QPointF, 4>& corners, const QRectF& texels) {
    m_gpu->batch.add(std::move(style), corners, texels);
}

void Renderer::copy(const RenderTarget& source, const RenderTarget& target) {
    copy(source, target, {});
}

void Renderer::copy(const RenderTarget& source, const RenderTarget& target, QPoint at) {
    const QRectF into(at, source.size);
    m_gpu->batch.add({.target = target, .clip = target.rect(), .texture = source.texture, .blendMode = BlendMode::COPY},
                     {into.topLeft(), into.topRight(), into.bottomLeft(), into.bottomRight()}, source.rect());
}

void Renderer::flush() {
    m_gpu->batch.flush();
}

void Renderer::finish() {
    flush();
    m_gpu->context->gl().glFinish();
}

QImage Renderer::read(const RenderTarget& target) {
    m_gpu->batch.bindTarget(target, target.rect());
    QImage image(target.size, QImage::Format_RGBA8888_Premultiplied);
    m_gpu->context->gl().glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image;
}

std::optional<RenderTarget> Renderer::attach(QWindow& window) {
    if (window.size().isEmpty() || !m_gpu->context->attach(window))
        return std::nullopt;
    return RenderTarget{nullptr, GraphicsContext::pixelSize(window)};
}

void Renderer::swapBuffers(QWindow& window) {
    flush();
    m_gpu->context->swapBuffers(window);
    if (!std::exchange(m_warmedUp, true))
        warmUp(RenderTarget{nullptr, GraphicsContext::pixelSize(window)});
}

/// A software renderer makes the code for a kind of drawing the first time that it draws the kind. Each program's first
/// kind costs 5 to 8 ms, each kind after it under 1 ms. The first frame of a window is mostly a plain colour, and goes
/// on the screen while the pictures of the next ones are still being decoded: an opaque fill drawn then into one pixel
/// of the back buffer, which the next frame draws over or never shows, is made ready at a time when it holds nothing
/// back. A first picture drawn there as well would have kept the interface pictures waiting for longer than it saved.
void Renderer::warmUp(const RenderTarget& window) {
    const QRect pixel(0, 0, 1, 1);
    addQuad({.target = window, .clip = pixel, .color = 0}, {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)},
            pixel);
    flush();
}

bool Renderer::canShowAreas() const {
    return m_gpu->context->canShowAreas();
}

void Renderer::showAreas(QWindow& window, const std::vector<QRect>& areas) {
    flush();
    m_gpu->context->showAreas(window, areas);
}

} // namespace gearwick
