#pragma once

#include <QString>
#include <QtGlobal>

namespace gearwick {

/// Prints `reason` as one line on standard error, and gives the exit code of a failed start.
int reportStartupFailure(const QString& reason);

/// Qt answers a missing display or OpenGL with a page of warnings and an abort. While this object lives, it stays
/// silent instead, and what would abort is a failed start with `reason`.
class PlainFatalErrors {
public:
    explicit PlainFatalErrors(const char* reason);
    PlainFatalErrors(const PlainFatalErrors&) = delete;
    PlainFatalErrors& operator=(const PlainFatalErrors&) = delete;
    ~PlainFatalErrors();

private:
    QtMessageHandler m_previousHandler;
};

} // namespace gearwick
