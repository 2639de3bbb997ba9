#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace gearwick {

/// An answer of the service does not have the shape that its reader needs.
class ParseError : public std::runtime_error {
public:
    explicit ParseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Reads the service's JSON, which is loose about types: numbers come as text, flags as numbers, and anything may be
/// left out. Scalars convert into each other and an absent value reads as empty, but a container in place of a scalar,
/// or the other way round, throws `ParseError`.
namespace json {

/// The value that a JSON text stands for, or nothing when it is not JSON.
std::optional<QJsonValue> parse(const QString& text);

/// Whether the value is neither missing nor null.
bool isPresent(const QJsonValue& value);

/// False for an absent value, false, zero and the empty text; true for everything else.
bool flag(const QJsonValue& value);

QString text(const QJsonValue& value);

/// Zero for an absent value and for text that is no finite number.
double number(const QJsonValue& value);

/// `number`, cut towards zero and held within the range of an int.
int integer(const QJsonValue& value);

QJsonArray list(const QJsonValue& value);
QStringList texts(const QJsonValue& value);
QJsonObject object(const QJsonValue& value);

/// The value itself; throws `ParseError`, naming `what`, when it is absent.
QJsonValue required(const QJsonValue& value, const char* what);

} // namespace json

} // namespace gearwick
