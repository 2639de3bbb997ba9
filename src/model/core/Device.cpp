/*
 * Looks for a case-sensitive match in the runtime's manufacturer text.
 */
#include "model/core/Device.h"

#include "platform/runtime/Runtime.h"

namespace gearwick {

bool Device::isIos() {
    return runtime().device().manufacturer().contains("iOS");
}

} // namespace gearwick
