/*
 * Keeps one logger per run, whose session flag decides whether a line is forwarded to the client;
 * startSession copies that flag from REMOTE_LOGGING.
 */
#include "com/utils/Logger.h"

#include "generated/CompiledIn.h"
#include "model/core/Constants.h"
#include "platform/runtime/PerRun.h"

namespace gearwick {

void Logger::e(const char* operation, const std::exception& caught, const char* module) {
    e(QString("%1 error:%2").arg(operation, caught.what()), module);
}

void Logger::startSession(const char* /*module*/) {
    getInstance().m_sessionOpen = constants().REMOTE_LOGGING;
}

void Logger::endSession(const char* /*module*/) {
    getInstance().m_sessionOpen = false;
}

Logger& Logger::getInstance() {
    static PerRun<Logger> instance{Logger()};
    return *instance;
}

QString Logger::getAppVersion() const {
    return compiledIn::APP_VERSION;
}

void Logger::record(const char* level, const QString& message, const char* module) const {
    // Lines logged before startSession or after endSession are dropped, not queued for a later
    // session.
    if (m_sessionOpen)
        m_client(level, message, module);
}

} // namespace gearwick
