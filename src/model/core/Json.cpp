/*
 * Converts loosely typed JSON values into the types that readers ask for. The scalar readers first
 * refuse containers through `requireScalar`, and the container readers refuse scalars but turn an
 * absent value into an empty result. `flag` alone accepts any kind of value.
 */
#include "model/core/Json.h"

#include "platform/runtime/Numbers.h"

#include <QJsonDocument>
#include <QLocale>

namespace gearwick::json {

namespace {

void requireScalar(const QJsonValue& value) {
    if (value.isArray() || value.isObject())
        throw ParseError("Expected a single value, found a list or an object");
}

} // namespace

std::optional<QJsonValue> parse(const QString& text) {
    // A document must be an array or an object, while a JSON text may be any value.
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    // Malformed text leaves the wrapper empty, as does blank text, and "1,2" gives two entries;
    // none of these is a single value.
    if (wrapper.size() != 1)
        return std::nullopt;
    return wrapper.first();
}

bool isPresent(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

bool flag(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    // Only emptiness counts, so the texts "0" and "false" are both true.
    if (value.isString())
        return !value.toString().isEmpty();
    return isPresent(value);
}

QString text(const QJsonValue& value) {
    requireScalar(value);
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    // The 'f' format avoids exponents, so a large numeric id keeps its plain digits.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toString();
}

double number(const QJsonValue& value) {
    requireScalar(value);
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    const double result = value.isString() ? value.toString().toDouble() : value.toDouble();
    // Text such as "inf" or "nan" does convert to a double, so it has to be caught here.
    return std::isfinite(result) ? result : 0;
}

int integer(const QJsonValue& value) {
    return truncateToInt(number(value));
}

QJsonArray list(const QJsonValue& value) {
    if (isPresent(value) && !value.isArray())
        throw ParseError("Expected a list");
    return value.toArray();
}

QStringList texts(const QJsonValue& value) {
    QStringList result;
    for (const QJsonValue entry : list(value))
        result.append(text(entry));
    return result;
}

QJsonObject object(const QJsonValue& value) {
    if (isPresent(value) && !value.isObject())
        throw ParseError("Expected an object");
    return value.toObject();
}

QJsonValue required(const QJsonValue& value, const char* what) {
    if (!isPresent(value))
        throw ParseError(QString("Missing: %1").arg(what));
    return value;
}

} // namespace gearwick::json
