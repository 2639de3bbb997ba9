#pragma once

#include "platform/runtime/devices/Camera.h"

namespace gearwick {

/// A camera that always sees one picture, whose size is its capture size.
class StillCamera final : public Camera {
public:
    explicit StillCamera(QImage view) : m_view(std::move(view)) {}

    bool start(const CameraFormat& mode, FrameHandler onFrame) override;
    void stop() override;
    [[nodiscard]] QImage currentFrame() const override { return m_running ? m_view : QImage(); }

private:
    QImage m_view;
    Scope m_firstFrame;
    bool m_running = false;
};

} // namespace gearwick
