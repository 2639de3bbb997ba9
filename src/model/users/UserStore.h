#pragma once

#include "platform/runtime/Runtime.h"

namespace gearwick {

/// The local store of the account and of the picture cache's bookkeeping.
inline KeyValueStore& userStore() {
    return runtime().store("currentUserSharedObject");
}

} // namespace gearwick
