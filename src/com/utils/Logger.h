#pragma once

#include "platform/runtime/Callback.h"

#include <QString>

#include <exception>

namespace gearwick {

/// The leveled log calls of the whole application. `module` is the caller's class name.
///
/// Lines go to the client of a remote logging service while a session is open. No build has such a client so far, so
/// the calls record nothing. A line must never hold a token, a password or a key.
class Logger {
public:
    using Client = Callback<void(const char* level, const QString& message, const char* module)>;

    static constexpr auto ERROR = "error";
    static constexpr auto DEBUG = "debug";
    static constexpr auto INFO = "info";

    static void i(const QString& message, const char* module) { getInstance().info(message, module); }
    static void d(const QString& message, const char* module) { getInstance().debug(message, module); }
    static void e(const QString& message, const char* module) { getInstance().error(message, module); }
    /// The error line of a caught exception: "<operation> error:<message>".
    static void e(const char* operation, const std::exception& caught, const char* module);

    /// Opens a session, if remote logging is switched on in the settings.
    static void startSession(const char* module);
    static void endSession(const char* module);

    static Logger& getInstance();
    /// The client of the remote logging service; empty until one is assigned.
    static Client& logger() { return getInstance().m_client; }

    [[nodiscard]] QString getAppVersion() const;

    void info(const QString& message, const char* module) const { record(INFO, message, module); }
    void debug(const QString& message, const char* module) const { record(DEBUG, message, module); }
    void error(const QString& message, const char* module) const { record(ERROR, message, module); }

private:
    Logger() = default;

    void record(const char* level, const QString& message, const char* module) const;

    Client m_client;
    bool m_sessionOpen = false;
};

} // namespace gearwick
