#pragma once

#include "platform/controls/ImageLoader.h"

namespace gearwick {

/// The live picture of the device's camera, at the bottom of the stage's native layer. It runs until it is disposed.
class CameraPreview final : public ImageLoader {
public:
    /// Starts the camera and shows it over `view`. Null on a device without a camera.
    static std::shared_ptr<CameraPreview> startOver(const DisplayObject& view);

    /// What the camera sees now, at its capture size; null before its first frame.
    [[nodiscard]] QImage takePicture() const;

protected:
    void onDispose() override;

private:
    void coverMiddleOf(const DisplayObject& view);
    void showFrame(const QImage& frame);
};

} // namespace gearwick
