/*
 * Draws ids, tokens and new passwords from the system's random source, and turns secrets into the
 * form that is stored. A token gets a plain SHA-256, which is the same each time and so can be
 * looked up; a password gets a salted key derivation and can only be checked against its own
 * record.
 */
#include "standin/service/Secrets.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace standin {

namespace {

constexpr int ID_DIGITS = 24;
constexpr int TOKEN_DIGITS = 40;
constexpr int PASSWORD_DIGITS = 10;
constexpr int HASH_BYTES = 32;

QString randomHex(int digits) {
    QString text;
    // Each draw adds eight digits: a password of 10 takes two draws and drops the last six.
    while (text.size() < digits)
        text += QString::asprintf("%08x", QRandomGenerator::system()->generate());
    return text.first(digits);
}

QString derivedKey(const QString& password, const QString& salt, int rounds) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), rounds,
                                              HASH_BYTES)
        .toHex();
}

} // namespace

QString newId() {
    return randomHex(ID_DIGITS);
}

QString newToken() {
    return randomHex(TOKEN_DIGITS);
}

QString newPassword() {
    return randomHex(PASSWORD_DIGITS);
}

QString fingerprint(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QJsonObject hashPassword(const QString& password, int rounds) {
    const QString salt = newToken();
    return {{"salt", salt}, {"rounds", rounds}, {"hash", derivedKey(password, salt, rounds)}};
}

bool matchesPassword(const QJsonObject& hashed, const QString& password) {
    const int rounds = hashed["rounds"].toInt();
    // The rounds come from the record, so old records still match after the option changes. A
    // missing count reads as 0 and matches nothing.
    return rounds > 0 && hashed["hash"] == derivedKey(password, hashed["salt"].toString(), rounds);
}

} // namespace standin
