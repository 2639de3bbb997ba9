#include "hosts/desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUuid>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace gearwick {

namespace {

using namespace std::chrono_literals;

/// The other process may still be starting, or just be leaving.
constexpr auto HAND_OVER_PATIENCE = 20s;
constexpr auto RETRY_INTERVAL = 50ms;
constexpr qint64 MAX_MESSAGE_BYTES = 1 << 20;
constexpr auto RECEIPT = "\n";

constexpr auto SOCKET_PREFIX = "gearwick-";

int millisecondsLeft(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

/// A process that was killed leaves its socket behind, and its address in the lock file. Whoever holds the lock is
/// the only one who could listen there, so the socket is dead; it goes if it is one of ours.
void removeDeadSocket(const QString& address) {
    struct stat status {};
    if (!address.isEmpty() && QFileInfo(address).fileName().startsWith(SOCKET_PREFIX) &&
        lstat(QFile::encodeName(address).constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
        status.st_uid == getuid())
        QFile::remove(address);
}

} // namespace

SingleInstance::SingleInstance(const QString& storageFolder) : m_lockFile(storageFolder + "/instance.lock") {
    if (!m_lockFile.open(QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error("cannot open \"" + m_lockFile.fileName().toStdString() + '"');
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claimOrHandOver(const QStringList& arguments) {
    const QDeadlineTimer deadline(HAND_OVER_PATIENCE);
    while (!deadline.hasExpired()) {
        if (flock(m_lockFile.handle(), LOCK_EX | LOCK_NB) == 0) {
            m_lockFile.seek(0);
            removeDeadSocket(QFile::decodeName(m_lockFile.readAll()));
            m_lockFile.resize(0);
            return true;
        }
        if (handOver(arguments, deadline))
            return false;
        std::this_thread::sleep_for(RETRY_INTERVAL);
    }
    throw std::runtime_error("another instance uses this data folder and does not answer");
}

void SingleInstance::listen(InvokeHandler handler) {
    m_handler = std::move(handler);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            socket->setReadBufferSize(MAX_MESSAGE_BYTES);
            QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] { receive(*socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    // Not in the storage folder, whose path may be longer than a socket's can be.
    const QString name = '/' + (SOCKET_PREFIX + QUuid::createUuid().toString(QUuid::Id128));
    for (const QString& folder : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), QString("/tmp")}) {
        if (!folder.isEmpty() && m_server->listen(folder + name) && m_lockFile.seek(0) &&
            m_lockFile.write(QFile::encodeName(m_server->fullServerName())) > 0)
            return;
        m_server->close();
    }
    throw std::runtime_error("cannot open the socket for invokes");
}

void SingleInstance::stopListening() {
    m_server.reset();
}

bool SingleInstance::handOver(const QStringList& arguments, const QDeadlineTimer& deadline) {
    m_lockFile.seek(0);
    const QString address = QFile::decodeName(m_lockFile.readAll());
    // The URL holds tokens, and in a shared folder anyone can take the address of a process that has ended.
    if (address.isEmpty() || QFileInfo(address).ownerId() != getuid())
        return false;

    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(millisecondsLeft(deadline)))
        return false;
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
    return socket.waitForReadyRead(millisecondsLeft(deadline));
}

void SingleInstance::receive(QLocalSocket& socket) {
    if (!socket.canReadLine())
        return;
    const QJsonDocument message = QJsonDocument::fromJson(socket.readLine());
    socket.write(RECEIPT);
    socket.flush();
    if (message.isArray())
        m_handler(message.toVariant().toStringList());
}

} // namespace gearwick
