#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/PerRun.h"

namespace gearwick {

class KeyValueStore;

/// Takes the changes of the local stores to the disk. Changes that the disk refuses are undone, so that what the app
/// shows is what it keeps, and the user hears of it once, not again until a write has succeeded.
class StoreWrites {
public:
    StoreWrites() = delete;

    /// Tells the user that a setting could not be kept.
    static inline PerRun<Callback<void()>> failureHandler;

    /// False when the disk refused the changes, which are then undone.
    static bool flush(KeyValueStore& store);

private:
    static inline PerRun<bool> s_failureReported{false};
};

} // namespace gearwick
