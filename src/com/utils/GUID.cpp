/*
 * Builds an identifier by hashing the time, the system name, a random number and a running
 * counter, then formatting the digest as a UUID.
 */
#include "com/utils/GUID.h"

#include "platform/runtime/PerRun.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUuid>

namespace gearwick {
namespace {

constexpr int IDENTIFIER_BYTES = 16;

PerRun<quint64> counter;

} // namespace

QString GUID::create() {
    const QString seed = QString::number(QDateTime::currentMSecsSinceEpoch()) + QSysInfo::prettyProductName() +
                         QString::number(QRandomGenerator::global()->generate64()) + QString::number((*counter)++);
    // SHA-1 yields 20 bytes but fromRfc4122 accepts exactly 16, so the last four are cut off.
    const QByteArray digest = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
    return QUuid::fromRfc4122(digest.left(IDENTIFIER_BYTES)).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace gearwick
