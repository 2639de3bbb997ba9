#pragma once

#include "platform/runtime/Lifetime.h"

namespace gearwick {

/// Follows the runtime's idle mode: while it is KeepAwake, the desktop is asked not to blank the screen or sleep.
class ScreenSaverGuard : public LifetimeOwner {
public:
    ScreenSaverGuard();
    ~ScreenSaverGuard() override;
};

} // namespace gearwick
