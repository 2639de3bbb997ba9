/*
 * Keeps one list of error receivers for the process and passes each message to them in turn.
 */
#include "platform/runtime/UncaughtErrors.h"

#include <vector>

namespace gearwick {

namespace {

using Handler = Callback<void(const QString&)>;

std::vector<Handler>& handlers() {
    static std::vector<Handler> all;
    return all;
}

} // namespace

void addUncaughtErrorHandler(Handler handler) {
    std::erase_if(handlers(), [](const Handler& known) { return !known; });
    handlers().push_back(std::move(handler));
}

void reportUncaughtError(const QString& message) {
    // A handler may add another, which can move the list's elements, so the loop runs over a copy.
    const auto snapshot = handlers();
    for (const Handler& handler : snapshot)
        handler(message);
}

} // namespace gearwick
