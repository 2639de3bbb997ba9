/*
 * Joins a Qt camera to a video sink through a capture session, built by the first start() that
 * finds a device and reused by later ones. The sink converts each valid frame, stores it for
 * currentFrame() and passes it to the handler, until stop() clears the running flag and the stored
 * frame.
 */
#include "platform/runtime/devices/SystemCamera.h"

#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace gearwick {

namespace {

/// The nearest in size, and among those the nearest in frame rate.
QCameraFormat nearestFormat(const QCameraDevice& device, const CameraFormat& mode) {
    // Pairs compare size first: for 640x480, a 640x360 format (distance 120) beats 1280x720
    // (distance 880) whatever their frame rates.
    const auto distance = [&](const QCameraFormat& format) {
        const QSize excess = format.resolution() - mode.size;
        return std::pair(std::abs(excess.width()) + std::abs(excess.height()),
                         std::abs(format.maxFrameRate() - static_cast<float>(mode.framesPerSecond)));
    };
    const QList<QCameraFormat> formats = device.videoFormats();
    return formats.isEmpty() ? QCameraFormat() : std::ranges::min(formats, {}, distance);
}

} // namespace

// Members are destroyed in reverse order, so the session goes before the camera and sink it refers
// to.
struct SystemCamera::Capture {
    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
};

SystemCamera::SystemCamera() = default;

SystemCamera::~SystemCamera() = default;

bool SystemCamera::start(const CameraFormat& mode, FrameHandler onFrame) {
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return false;

    if (!m_capture) {
        m_capture = std::make_unique<Capture>();
        m_capture->session.setCamera(&m_capture->camera);
        m_capture->session.setVideoSink(&m_capture->sink);
        QObject::connect(&m_capture->sink, &QVideoSink::videoFrameChanged, &m_capture->sink,
                         [this](const QVideoFrame& frame) {
                             if (!m_running || !frame.isValid())
                                 return;
                             m_frame = frame.toImage().convertToFormat(PICTURE_FORMAT);
                             // currentFrame() returns its own QImage, so the handler's frame
                             // outlasts a stop() made inside the handler.
                             guarded([this] { m_onFrame(currentFrame()); });
                         });
    }
    m_onFrame = std::move(onFrame);
    m_running = true;
    m_capture->camera.setCameraDevice(device);
    m_capture->camera.setCameraFormat(nearestFormat(device, mode));
    m_capture->camera.start();
    return true;
}

void SystemCamera::stop() {
    // m_running is set only once m_capture exists, so stop() without a start() never reaches a
    // null pointer.
    if (std::exchange(m_running, false))
        m_capture->camera.stop();
    m_frame = {};
}

} // namespace gearwick
