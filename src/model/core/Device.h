#pragma once

namespace gearwick {

/// The test of the platform that the application's layouts go by.
class Device {
public:
    /// Whether the runtime's manufacturer text contains "iOS". `constants().isIOS` asks for the exact text.
    [[nodiscard]] static bool isIos();
};

} // namespace gearwick
