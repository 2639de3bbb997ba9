#include "platform/runtime/devices/SystemKeychain.h"

#include "platform/runtime/UncaughtErrors.h"

#include <QCryptographicHash>
#include <qt6keychain/keychain.h>

namespace gearwick {

namespace {

constexpr auto SERVICE = "Gearwick";

/// The job deletes itself when it has finished. It has no parent, because the keychain's library would still use it.
template <class Job>
Job& makeJob(const QString& key) {
    auto* job = new Job(SERVICE);
    job->setInsecureFallback(false);
    job->setKey(key);
    return *job;
}

void start(QKeychain::Job& job, std::function<void()> finished) {
    QObject::connect(&job, &QKeychain::Job::finished, [finished = std::move(finished)] { guarded(finished); });
    job.start();
}

} // namespace

SystemKeychain::SystemKeychain(const QString& storageFolder)
    : m_key(QString::fromLatin1(QCryptographicHash::hash(storageFolder.toUtf8(), QCryptographicHash::Sha256).toHex())) {
}

void SystemKeychain::read(Callback<void(const std::optional<QByteArray>&)> done) {
    auto& job = makeJob<QKeychain::ReadPasswordJob>(m_key);
    start(job, [&job, done] {
        if (job.error() == QKeychain::NoError)
            done(QByteArray::fromBase64(job.textData().toLatin1()));
        else if (job.error() == QKeychain::EntryNotFound)
            done(QByteArray());
        else
            done(std::nullopt);
    });
}

void SystemKeychain::write(const QByteArray& secret, Callback<void()> done) {
    if (secret.isEmpty())
        return start(makeJob<QKeychain::DeletePasswordJob>(m_key), done);
    auto& job = makeJob<QKeychain::WritePasswordJob>(m_key);
    // As text, which every keychain finds at its first look.
    job.setTextData(QString::fromLatin1(secret.toBase64()));
    start(job, done);
}

} // namespace gearwick
