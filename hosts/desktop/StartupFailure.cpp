/*
 * While a PlainFatalErrors object exists, Qt's messages go to a handler that drops them, except
 * for a fatal one, which prints the stored reason and ends the process.
 */
#include "hosts/desktop/StartupFailure.h"

#include <cstdio>
#include <cstdlib>

namespace gearwick {

namespace {

// Only the pointer is kept, so the text must live as long as the PlainFatalErrors object.
const char* fatalReason = nullptr;

void failPlainly(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Exiting here keeps Qt from going on to its abort; no destructors or exit handlers run.
    if (type == QtFatalMsg)
        std::_Exit(reportStartupFailure(fatalReason));
}

} // namespace

int reportStartupFailure(const QString& reason) {
    std::fprintf(stderr, "gearwick: %s\n", qPrintable(QString(reason).replace('\n', ' ')));
    return EXIT_FAILURE;
}

PlainFatalErrors::PlainFatalErrors(const char* reason) {
    fatalReason = reason;
    m_previousHandler = qInstallMessageHandler(failPlainly);
}

PlainFatalErrors::~PlainFatalErrors() {
    qInstallMessageHandler(m_previousHandler);
}

} // namespace gearwick
