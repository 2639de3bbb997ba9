#pragma once

#include <QString>

namespace gearwick {

/// Marks the start, the steps and the end of a car's load for a diagnostic log. No build records them.
struct XelLog {
    static void startNewLog() {}
    static void log(const QString& /*message*/) {}
    static void stopLog() {}
    static void cancelLog() {}
    static void stopAndSendLog() {}
};

} // namespace gearwick
