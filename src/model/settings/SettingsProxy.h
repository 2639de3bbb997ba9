#pragma once

#include "model/settings/Settings.h"
#include "platform/mvc/Proxy.h"

namespace gearwick {

/// Keeps the user's settings on the device.
class SettingsProxy : public Proxy {
public:
    static constexpr auto NAME = "SettingsProxy";

    SettingsProxy() : Proxy(NAME) {}

    /// The stored settings. The very first read stores the defaults.
    [[nodiscard]] Settings currentSettings();
    /// False when the disk refused the settings, which then stay as they were.
    bool update(const Settings& settings);
};

} // namespace gearwick
