#include "model/core/StoreWrites.h"

#include "com/utils/Logger.h"
#include "platform/runtime/storage/KeyValueStore.h"

namespace gearwick {

bool StoreWrites::flush(KeyValueStore& store) {
    if (store.flush()) {
        s_failureReported = false;
        return true;
    }
    store.discardChanges();
    Logger::e("flush error:the store could not be written", "StoreWrites");
    if (!std::exchange(*s_failureReported, true))
        (*failureHandler)();
    return false;
}

} // namespace gearwick
