#pragma once

#include "platform/runtime/Callback.h"

#include <QImage>

namespace gearwick {

/// What is asked of a camera, which grants the nearest format that it has.
struct CameraFormat {
    QSize size;
    int framesPerSecond = 0;
};

/// The device's default camera.
class Camera {
public:
    using FrameHandler = Callback<void(const QImage& frame)>;

    virtual ~Camera() = default;

    /// Hands each frame to `onFrame`, never inside this call, until stop(). False when there is no camera; when the
    /// user refuses access, no frame comes.
    virtual bool start(const CameraFormat& mode, FrameHandler onFrame) = 0;
    virtual void stop() = 0;
    /// The latest frame, at the capture size; null before the first one and after stop().
    [[nodiscard]] virtual QImage currentFrame() const = 0;
};

} // namespace gearwick
