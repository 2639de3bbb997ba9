#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/http/ByteBudget.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// What goes to an HTTP server and what comes back.

namespace gearwick {

struct HttpHeader {
    QString name;
    QString value;

    bool operator==(const HttpHeader&) const = default;
};
using HttpHeaders = std::vector<HttpHeader>;

struct FormField {
    QString name;
    QString value;

    bool operator==(const FormField&) const = default;
};
using FormFields = std::vector<FormField>;

/// The fields as a query string or form body, with all but the unreserved characters percent-encoded.
QByteArray encodeForm(const FormFields& fields);

/// One part of a multipart form: a file when it has a file name, else a plain field.
struct FormPart {
    QString name;
    QByteArray data;
    QString fileName;
    QString contentType;
};

struct HttpRequest {
    static constexpr Seconds DEFAULT_IDLE_TIMEOUT = 30s;

    /// Anything but an http or https URL fails as a transport failure.
    QString url;
    QString method = "GET";
    HttpHeaders headers;
    QByteArray body;
    /// Of the body. A "Content-Type" among the headers holds over it.
    QString contentType;
    /// The runtime's own when empty.
    QString userAgent;
    /// Whether cookies are sent and stored. They are kept in memory only, for the run.
    bool manageCookies = false;
    /// Is called on the application's thread when the request has moved (its head or more of its answer has come)
    /// since the last look, a few times a second at most, so that its owner can tell one that stalls.
    Callback<void()> moved;
    /// The request fails when nothing has moved for this long, by timers().
    Seconds idleTimeout = DEFAULT_IDLE_TIMEOUT;
    /// The request fails when it has not ended this long after it was sent, however its answer trickles in.
    std::optional<Seconds> deadline;
    /// One of the many downloads that may take long, such as pictures. They go over connections of their own, so that
    /// they never hold up the other requests.
    bool isBulk = false;
    /// When set, the answer's bytes count against it while they arrive and are inflated, and then for as long as the
    /// response's `held` is kept. The request fails as a transport failure ("OverBudget") when it has no room for them.
    ByteBudget* budget = nullptr;

    /// Adds the fields to the URL's query when the method is "GET"; else they become a form-encoded body.
    void setFields(const FormFields& fields);
    /// Makes the body a multipart form of these parts, in this order.
    void setMultipartBody(const std::vector<FormPart>& parts);
};

struct HttpResponse {
    /// 0 after a transport failure: no connection, a bad certificate, a time-out, an answer cut short or whose encoding
    /// breaks off.
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    /// Says what the transport failure was, for logs. It never holds the URL.
    QString error;
    /// Of a request with a budget: keeps the body counted against it. Whoever keeps the bytes until they are used
    /// keeps this with them.
    std::shared_ptr<ByteClaim> held;

    [[nodiscard]] bool isTransportFailure() const { return status == 0; }
    /// Whether the status is one of 200 to 299.
    [[nodiscard]] bool isSuccess() const { return status / 100 == 2; }
    /// The body decoded by the charset that its "Content-Type" names, UTF-8 when it names none or one unknown here.
    [[nodiscard]] QString text() const;
};

using HttpHandler = Callback<void(const HttpResponse& response)>;

} // namespace gearwick
