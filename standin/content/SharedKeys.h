#pragma once

#include <QJsonObject>
#include <QString>

namespace standin {

/// The access keys, client ids and scramble values that the app and the stand-in share, by their settings' names.
const QJsonObject& sharedKeys();
QString sharedKey(const QString& name);

} // namespace standin
