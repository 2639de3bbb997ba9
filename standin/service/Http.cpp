/*
 * Turns raw request targets, cookies and URL-encoded text into the fields that routes read, and
 * builds the answers they give. `refuse` throws an error answer, so that a route can end from any
 * depth.
 */
#include "standin/service/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace standin {

// The target is split before decoding, so an encoded "%3F" stays in the path. Later question marks
// belong to the query: "/a?b=1?2" gives the path "/a" and b = "1?2".
Request Request::of(const QString& method, const QString& host, const QString& target) {
    return {.method = method,
            .host = host,
            .path = QUrl::fromPercentEncoding(target.section('?', 0, 0).toUtf8()),
            .query = parseUrlEncoded(target.section('?', 1).toUtf8()),
            .target = target};
}

QString Request::cookie(const QString& name) const {
    for (const QString& pair : headers.value("cookie").split(';')) {
        // The first cookie of that name wins, and its value may contain "=": from "a=1; b=2=3", b
        // is "2=3".
        if (pair.section('=', 0, 0).trimmed() == name)
            return pair.section('=', 1).trimmed();
    }
    return {};
}

Response Response::json(const QJsonValue& value, Status status) {
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return jsonText(document.toJson(QJsonDocument::Compact), status);
}

Response Response::jsonText(const QByteArray& text, Status status) {
    return {status, "application/json; charset=utf-8", text};
}

Response Response::text(const QString& text, Status status) {
    return {status, "text/plain; charset=utf-8", text.toUtf8()};
}

Response Response::error(Status status, const QString& code) {
    return json(QJsonObject{{"error", code}}, status);
}

void refuse(Status status, const QString& code) {
    throw Refusal{Response::error(status, code)};
}

Fields parseUrlEncoded(const QByteArray& text) {
    Fields fields;
    for (QByteArray& pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        // Plus signs turn into spaces before percent-decoding; the other way round, an encoded
        // "%2B" would end as a space too.
        pair.replace('+', ' ');
        const qsizetype equals = pair.indexOf('=');
        // Without "=" the whole pair is the name and `mid` past its end gives an empty value. When
        // a name is repeated, the last value stays.
        const QByteArray name = equals < 0 ? pair : pair.first(equals);
        fields.insert(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(pair.mid(name.size() + 1)));
    }
    return fields;
}

// Pairs come out sorted by name, as QMap keeps them, and a space is written as "%20".
QString urlEncoded(const Fields& fields) {
    QByteArrayList pairs;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        pairs.append(QUrl::toPercentEncoding(field.key()) + '=' + QUrl::toPercentEncoding(field.value()));
    return QString::fromLatin1(pairs.join('&'));
}

} // namespace standin
