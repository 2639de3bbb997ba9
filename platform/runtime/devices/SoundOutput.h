#pragma once

#include "platform/runtime/Callback.h"

#include <QString>

namespace gearwick {

/// The device's loudspeaker, for short clips.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Plays a sound file once from its start, at a volume from 0 to 1, and then calls `finished`, never inside this
    /// call. False when the device has no sound: nothing is played, and `finished` is never called.
    virtual bool play(const QString& file, double volume, Callback<void()> finished) = 0;

    /// Makes sounds follow the ring/silent switch, on a device that has one.
    virtual void followSilentSwitch() {}
};

} // namespace gearwick
