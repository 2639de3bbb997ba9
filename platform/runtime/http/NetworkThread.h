#pragma once

#include <QObject>
#include <QThread>

#include <functional>

namespace gearwick {

/// A thread with an event loop of its own, where network managers can do the work of many requests without taking the
/// application's thread. Calls run there one at a time, in the order in which they were posted.
class NetworkThread {
public:
    NetworkThread();
    /// Runs nothing that is still waiting, and ends the thread.
    ~NetworkThread();

    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    /// Runs `call` on the thread, never inside this call.
    void post(std::function<void()> call);
    /// Runs `call` on the thread and returns when it has run.
    void runAndWait(const std::function<void()>& call);

private:
    QThread m_thread;
    /// Lives on the thread; what is posted to it runs there.
    QObject* m_context;
};

} // namespace gearwick
