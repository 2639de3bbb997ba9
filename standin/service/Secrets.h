#pragma once

#include <QJsonObject>
#include <QString>

/// Random ids and tokens, and the forms in which secrets are stored.
namespace standin {

QString newId();
QString newToken();
/// Short enough to type on a phone.
QString newPassword();

/// What is stored in place of a token.
QString fingerprint(const QString& token);

/// A salted PBKDF2 record.
QJsonObject hashPassword(const QString& password, int rounds);
bool matchesPassword(const QJsonObject& hashed, const QString& password);

} // namespace standin
