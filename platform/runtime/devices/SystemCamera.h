#pragma once

#include "platform/runtime/devices/Camera.h"

namespace gearwick {

/// The real camera. The multimedia system is not touched before the first start().
class SystemCamera final : public Camera {
public:
    SystemCamera();
    ~SystemCamera() override;

    bool start(const CameraFormat& mode, FrameHandler onFrame) override;
    void stop() override;
    [[nodiscard]] QImage currentFrame() const override { return m_frame; }

private:
    struct Capture;

    std::unique_ptr<Capture> m_capture;
    FrameHandler m_onFrame;
    QImage m_frame;
    bool m_running = false;
};

} // namespace gearwick
