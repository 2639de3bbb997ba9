#pragma once

#include "platform/runtime/Callback.h"

#include <QString>

#include <exception>

namespace gearwick {

/// Adds a receiver of the errors that no application code caught. It gets the error's message, or an empty text when
/// what was thrown is no standard exception.
void addUncaughtErrorHandler(Callback<void(const QString& message)> handler);

void reportUncaughtError(const QString& message);

/// Runs `function` and sends whatever it throws to the uncaught-error handlers. It stands wherever the event loop
/// enters the application.
template <class Function>
void guarded(Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (const std::exception& error) {
        reportUncaughtError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportUncaughtError({});
    }
}

} // namespace gearwick
