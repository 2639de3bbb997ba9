/*
 * Gives a texture pixels on the GPU to be painted into. Each draw first lets the stage settle
 * pending validation, then makes the target if none is resident, clears it, paints and asks for a
 * redraw of the stage.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/display/gl/Renderer.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

// Rounds up so that a last partial pixel is kept: 10.2 points at scale 2 give 21 pixels.
int pixelsToCover(double points, double scale) {
    return std::max(0, truncateToInt(std::ceil(points * scale)));
}

} // namespace

RenderTexture::RenderTexture(QSizeF size, double scale)
    : Texture({pixelsToCover(size.width(), scale), pixelsToCover(size.height(), scale)}, scale) {}

void RenderTexture::draw(const std::function<void(Painter&)>& paint) {
    Renderer* renderer = Renderer::available();
    if (!renderer || pixelSize().isEmpty())
        return;
    stage().validate();
    if (!resident())
        m_gpu = renderer->createTarget(pixelSize()).texture;

    const RenderTarget target = RenderTarget::of(m_gpu);
    renderer->clear(target, target.rect());
    Painter painter(*renderer, target,
                    QTransform::fromScale(target.size.width() / width(), target.size.height() / height()));
    paint(painter);
    renderer->flush();
    stage().requestRedraw();
}

} // namespace gearwick
