#pragma once

#include "platform/runtime/Lifetime.h"

namespace gearwick {

/// The click that answers a change of a part. The clip loops silently for the whole run, which keeps the audio path
/// open, so that a click never waits for the device to wake up.
class ClickLoop : public LifetimeOwner {
public:
    /// Starts the loop. It ends with this object, or when the device has no sound.
    ClickLoop();

    /// Makes the next pass audible. Several calls during one pass give one click.
    static void playAlertSound();

private:
    void playPass();
};

} // namespace gearwick
