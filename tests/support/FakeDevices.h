#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/devices/Browser.h"
#include "platform/runtime/devices/Camera.h"
#include "platform/runtime/devices/Gallery.h"
#include "platform/runtime/devices/Keychain.h"
#include "platform/runtime/devices/PushService.h"
#include "platform/runtime/devices/SoundOutput.h"

#include <vector>

// Devices that a test scripts and inspects through public fields. Like real ones, they answer after the call returned.

namespace gearwick::test {

class FakeBrowser : public Browser {
public:
    QStringList openedUrls;
    /// Like a machine without a browser: nothing opens.
    bool refuses = false;

    bool open(const QUrl& url) override;
};

class FakeCamera : public Camera {
public:
    /// What the camera sees. Null stands for a device without a camera.
    QImage view;
    bool running = false;
    CameraFormat mode;

    bool start(const CameraFormat& wanted, FrameHandler onFrame) override;
    void stop() override { running = false; }
    [[nodiscard]] QImage currentFrame() const override { return running ? view : QImage(); }
};

class FakeGallery : public Gallery {
public:
    bool acceptsPictures = true;
    bool failsToAdd = false;
    std::vector<QImage> pictures;

    bool browsable = true;
    /// The user's choice; empty cancels.
    QString fileToPick;
    /// The anchor of each time that the picker opened.
    std::vector<QRect> browsedAt;

    [[nodiscard]] bool canAddPictures() const override { return acceptsPictures; }
    void addPicture(const QImage& picture, Callback<void(bool)> done) override;
    [[nodiscard]] bool canBrowse() const override { return browsable; }

protected:
    void browse(const QRect& anchor, Callback<void(const QString&)> done) override;
};

class FakeKeychain : public Keychain {
public:
    bool available = true;
    QByteArray secret;

    void read(Callback<void(const std::optional<QByteArray>&)> done) override;
    void write(const QByteArray& secret, Callback<void()> done) override;
};

/// A test sends TOKEN, NOTIFICATION and STATUS with dispatchEvent().
class FakePushService : public PushService {
public:
    QStringList styles;
    std::vector<QStringList> subscriptions;
    std::optional<int> badgeNumber;

    [[nodiscard]] QStringList supportedStyles() const override { return styles; }
    void subscribe(const QStringList& wanted) override { subscriptions.push_back(wanted); }
    void setBadgeNumber(int number) override { badgeNumber = number; }
};

class FakeSoundOutput : public SoundOutput {
public:
    /// By timers().
    static constexpr Seconds CLIP_DURATION = 100ms;

    bool available = true;
    bool followsSilentSwitch = false;
    /// The volume of each clip played.
    std::vector<double> volumes;

    bool play(const QString& file, double volume, Callback<void()> finished) override;
    void followSilentSwitch() override { followsSilentSwitch = true; }
};

} // namespace gearwick::test
