#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QMap>
#include <QString>

#include <chrono>

namespace standin {

using Fields = QMap<QString, QString>;

enum class Status {
    Ok = 200,
    Created = 201,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    InternalError = 500,
};

struct Request {
    QString method;
    QString host; ///< The address and port at which the service listens.
    QString path; ///< Decoded.
    Fields query;
    Fields form;                     ///< The text fields of a URL-encoded or multipart body.
    QMap<QString, QByteArray> files; ///< The files of a multipart body, by field name.
    Fields headers;                  ///< By lower-case name.
    QByteArray body;
    QString target; ///< The path and query as they were sent.

    /// Splits `target` into path and query.
    static Request of(const QString& method, const QString& host, const QString& target);

    /// The form field of that name, or else the query's.
    QString field(const QString& name) const { return form.value(name, query.value(name)); }
    QString cookie(const QString& name) const;
    /// The service's URL for a path that starts with "/".
    QString url(const QString& absolutePath) const { return "http://" + host + absolutePath; }
};

struct Response {
    /// Anything but `Whole` imitates a network that fails: `Half` sends half of the body and hangs up;
    /// `HalfThenSilence` sends half and then nothing until the peer or the server hangs up; `Trickle` sends the body a
    /// byte at a time, `TRICKLE_GAP` apart; `None` hangs up at once.
    enum class Delivery { Whole, Half, HalfThenSilence, Trickle, None };
    static constexpr std::chrono::milliseconds TRICKLE_GAP{20};

    Status status = Status::Ok;
    QString contentType;
    QByteArray body;
    Fields headers;
    Delivery delivery = Delivery::Whole;

    /// `value` is an object or an array.
    static Response json(const QJsonValue& value, Status status = Status::Ok);
    static Response jsonText(const QByteArray& text, Status status = Status::Ok);
    static Response text(const QString& text, Status status = Status::Ok);
    /// The content service's form of an error; the app translates `code` in the group "errorCodes".
    static Response error(Status status, const QString& code);
};

/// Thrown from anywhere inside a route to end the request with this answer.
struct Refusal {
    Response response;
};

[[noreturn]] void refuse(Status status, const QString& code);

Fields parseUrlEncoded(const QByteArray& text);
QString urlEncoded(const Fields& fields);

} // namespace standin
