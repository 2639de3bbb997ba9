/*
 * The signal handler writes a byte to a pipe, and a socket notifier on the pipe's read end turns
 * it into an exit from the event loop. catchExitSignals() has to run first, because it makes the
 * pipe that quitOnExitSignal() watches.
 */
#include "hosts/desktop/ExitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace gearwick {

namespace {

/// Writing to a pipe is about all that a signal handler may do.
std::array<int, 2> wakePipe{-1, -1};

void noteSignal(int) {
    // write() may change errno, which the interrupted code may be about to read.
    const int interruptedErrno = errno;
    [[maybe_unused]] const auto written = write(wakePipe[1], "!", 1);
    errno = interruptedErrno;
}

} // namespace

void catchExitSignals() {
    if (pipe2(wakePipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    std::signal(SIGINT, noteSignal);
    std::signal(SIGTERM, noteSignal);
}

void quitOnExitSignal() {
    auto* notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        // The byte stays in the pipe unread, so an enabled notifier would fire again and again.
        notifier->setEnabled(false);
        QCoreApplication::exit();
    });
}

} // namespace gearwick
