#pragma once

#include <QSize>
#include <QString>

namespace gearwick {

enum class Platform { Android, Ios };

/// What the runtime knows about the device. None of it changes during a run.
struct DeviceFacts {
    static constexpr auto IOS_MANUFACTURER = "Gearwick iOS";
    static constexpr auto ANDROID_MANUFACTURER = "Gearwick Android";

    /// In pixels.
    QSize screenSize{1334, 750};
    Platform platform = Platform::Android;
    /// A language tag such as "en-US".
    QString locale = "en-US";
    int totalMemoryMegabytes = 2048;

    [[nodiscard]] QString manufacturer() const {
        return platform == Platform::Ios ? IOS_MANUFACTURER : ANDROID_MANUFACTURER;
    }
};

} // namespace gearwick
