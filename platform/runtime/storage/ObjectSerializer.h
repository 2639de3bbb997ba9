#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>

// The compact binary form (CBOR) of records that only this application reads back.

namespace gearwick {

QByteArray serializeObject(const QJsonObject& object);

/// Nothing when the bytes are cut short, damaged or hold anything but one object.
std::optional<QJsonObject> deserializeObject(const QByteArray& bytes);

} // namespace gearwick
