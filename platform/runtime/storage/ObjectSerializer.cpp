/*
 * Converts JSON objects to CBOR bytes and back by way of Qt's CBOR types.
 */
#include "platform/runtime/storage/ObjectSerializer.h"

#include <QCborMap>

namespace gearwick {

QByteArray serializeObject(const QJsonObject& object) {
    return QCborMap::fromJsonObject(object).toCborValue().toCbor();
}

std::optional<QJsonObject> deserializeObject(const QByteArray& bytes) {
    QCborParserError parsing;
    const QCborValue value = QCborValue::fromCbor(bytes, &parsing);
    // Parsing stops after the first value, so an offset short of the size means that more bytes
    // follow.
    if (parsing.error != QCborError::NoError || parsing.offset != bytes.size() || !value.isMap())
        return std::nullopt;
    return value.toMap().toJsonObject();
}

} // namespace gearwick
