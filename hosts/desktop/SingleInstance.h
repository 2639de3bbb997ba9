#pragma once

#include "platform/runtime/Callback.h"

#include <QFile>
#include <QStringList>

class QDeadlineTimer;
class QLocalServer;
class QLocalSocket;

namespace gearwick {

/// Lets one process run on a storage folder, and brings it the invokes of the others over a socket that only this user
/// can open. The first process locks a file in the folder and writes the socket's address there; the system drops the
/// lock however the process ends.
class SingleInstance {
public:
    using InvokeHandler = Callback<void(const QStringList& arguments)>;

    explicit SingleInstance(const QString& storageFolder);
    ~SingleInstance();

    /// True when this process is the one to run; false when another one has taken `arguments`. Throws
    /// std::runtime_error when the other one does not answer.
    [[nodiscard]] bool claimOrHandOver(const QStringList& arguments);

    /// For the process that runs. Throws std::runtime_error when no socket can be opened.
    void listen(InvokeHandler handler);
    /// Those who come now wait, and run themselves when this process has gone.
    void stopListening();

private:
    [[nodiscard]] bool handOver(const QStringList& arguments, const QDeadlineTimer& deadline);
    void receive(QLocalSocket& socket);

    QFile m_lockFile;
    InvokeHandler m_handler;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace gearwick
