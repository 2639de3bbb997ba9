/*
 * Starts the camera, lays its live picture beneath the interface and hands out single frames.
 * startOver() gives the camera a frame callback tied to the preview's lifetime, and showFrame()
 * puts each frame it gets into one texture. onDispose() stops the camera before the base class
 * cleans up.
 */
#include "view/components/core/CameraPreview.h"

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/devices/Camera.h"

namespace gearwick {

namespace {

constexpr CameraFormat CAPTURE_MODE{.size = {1920, 1080}, .framesPerSecond = 15};
/// In points of the view. The picture stands as a background does, a little above the middle.
constexpr QSizeF PREVIEW_SIZE{960, 540};
constexpr double PREVIEW_LIFT = 50;

} // namespace

std::shared_ptr<CameraPreview> CameraPreview::startOver(const DisplayObject& view) {
    auto preview = std::make_shared<CameraPreview>();
    // The raw pointer keeps the callback from owning the preview, and the lifetime passed beside
    // it bounds its use.
    const auto onFrame = [self = preview.get()](const QImage& frame) { self->showFrame(frame); };
    if (!runtime().camera().start(CAPTURE_MODE, {preview->lifetime(), onFrame}))
        return nullptr;

    preview->setTouchable(false);
    preview->setScaleMode(ScaleMode::NoBorder);
    preview->coverMiddleOf(view);
    stage().nativeLayer().addChildAt(preview, 0);
    return preview;
}

QImage CameraPreview::takePicture() const {
    return runtime().camera().currentFrame();
}

void CameraPreview::onDispose() {
    runtime().camera().stop();
    ImageLoader::onDispose();
}

void CameraPreview::coverMiddleOf(const DisplayObject& view) {
    QRectF inView(QPointF(), PREVIEW_SIZE);
    // In a view of 1024 by 768 the centre is (512, 334), so the picture's top left corner is (32,
    // 64).
    inView.moveCenter({view.width() / 2, view.height() / 2 - PREVIEW_LIFT});
    // The preview is a child of the native layer, so the rectangle has to be converted from the
    // view's coordinates.
    const QRectF onScreen = view.transformTo(&stage().nativeLayer()).mapRect(inView);
    setPosition(onScreen.topLeft());
    setSize(onScreen.width(), onScreen.height());
}

void CameraPreview::showFrame(const QImage& frame) {
    if (!texture())
        return setSource(Texture::fromImage(frame));
    texture()->setImage(frame);
    requestRedraw();
}

} // namespace gearwick
