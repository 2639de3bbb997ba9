#include "platform/runtime/http/HttpSession.h"

#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/http/ContentEncoding.h"
#include "platform/runtime/pictures/PictureMemory.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

#include <algorithm>

namespace gearwick {

namespace {

constexpr Seconds WATCHDOG_INTERVAL = 250ms;
/// An answer that never ends must not take all memory.
constexpr qint64 MAX_BODY_BYTES = qint64{512} << 20;

/// A path that climbs with "." or ".." segments was made from outside text, such as an id that the service handed
/// over; sent, it would reach the collection or its parent in place of the record.
bool climbs(const QUrl& url) {
    // Encoded, so that an escaped "/" inside a segment stays part of it.
    const QStringList segments = url.path(QUrl::FullyEncoded).split('/');
    return segments.contains(".") || segments.contains("..");
}

bool isWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !climbs(url);
}

QNetworkRequest toNetworkRequest(const HttpRequest& request, const QUrl& url, const QString& defaultUserAgent) {
    QNetworkRequest result(url);
    result.setRawHeader("User-Agent", (request.userAgent.isEmpty() ? defaultUserAgent : request.userAgent).toUtf8());
    if (!request.contentType.isEmpty())
        result.setRawHeader("Content-Type", request.contentType.toUtf8());
    else if (request.method == "POST")
        result.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    // Named here, so that Qt leaves the body to responseOf(), which can tell a compressed stream that breaks off.
    result.setRawHeader("Accept-Encoding", ACCEPTED_ENCODINGS);
    for (const HttpHeader& header : request.headers)
        result.setRawHeader(header.name.toUtf8(), header.value.toUtf8());

    if (!request.manageCookies) {
        result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    return result;
}

QNetworkReply* startReply(QNetworkAccessManager& network, const QNetworkRequest& head, const HttpRequest& request) {
    if (request.method == "GET")
        return network.get(head);
    if (request.method == "HEAD")
        return network.head(head);
    if (request.method == "POST")
        return network.post(head, request.body);
    if (request.method == "PUT")
        return network.put(head, request.body);
    if (request.method == "DELETE" && request.body.isEmpty())
        return network.deleteResource(head);
    return network.sendCustomRequest(head, request.method.toUtf8(), request.body);
}

/// Qt reports an error status as an error too; these are the ones that mean that no whole answer came.
bool isTransportError(QNetworkReply::NetworkError error) {
    return (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError) ||
           error == QNetworkReply::ProtocolFailure || error == QNetworkReply::ProtocolUnknownError;
}

/// `memory` counts the body as it is decoded.
HttpResponse responseOf(QNetworkReply& reply, PictureMemory::Share& memory) {
    HttpResponse response{.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    const bool successWithError = response.isSuccess() && reply.error() != QNetworkReply::NoError;
    // Qt's own error text would quote the URL, which may hold a token.
    if (response.status == 0 || successWithError || isTransportError(reply.error()))
        return {.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};

    for (const auto& [name, values] : reply.rawHeaderPairs()) {
        // Qt joins the cookies of one answer with line breaks.
        for (const QByteArray& value : values.split('\n'))
            response.headers.push_back({QString::fromLatin1(name), QString::fromUtf8(value)});
    }
    const QByteArray encoded = reply.readAll();
    bool hasRoom = true;
    const std::optional<QByteArray> body =
        decodeContent(encoded, QString::fromLatin1(reply.rawHeader("Content-Encoding")), MAX_BODY_BYTES,
                      [&](qsizetype decoded) { return hasRoom = memory.resize(encoded.size() + decoded); });
    if (!body)
        return {.error = hasRoom ? "BrokenContentEncoding" : "OverBudget"};
    response.body = *body;
    return response;
}

} // namespace

struct HttpSession::Lane {
    /// Qt's connections to one host, of one manager.
    static constexpr int CONNECTIONS = 6;

    QNetworkAccessManager network;
    int openCount = 0;
};

/// One request under way. Destroying it ends the request without a word.
class HttpSession::Transfer {
public:
    Transfer(HttpHandler handler, const HttpRequest& request)
        : m_handler(std::move(handler)), m_url(request.url), m_idleTimeout(request.idleTimeout),
          m_deadline(request.deadline),
          m_memory(request.memory ? request.memory->forDownload() : PictureMemory::Share()) {}
    ~Transfer() {
        if (m_lane)
            --m_lane->openCount;
        if (!m_reply)
            return;
        m_reply->disconnect(&m_receiver);
        // A finished reply may still be sending its signal. An open one is not abort()ed, because Qt complains when an
        // error that was already on its way then reaches it; deleting it stops the request just as well.
        if (m_reply->isFinished())
            m_reply->deleteLater();
        else
            delete m_reply;
    }

    using Finish = std::function<void(const HttpResponse&)>;

    void follow(Lane& lane, QNetworkReply* reply, const Finish& finish) {
        m_lane = &lane;
        ++lane.openCount;
        m_reply = reply;
        const auto noteActivity = [this] { m_lastActivity = timers().now(); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, &m_receiver, noteActivity);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_receiver, noteActivity);
        QObject::connect(reply, &QNetworkReply::readyRead, &m_receiver, [this, noteActivity, finish] {
            noteActivity();
            if (const QString error = bodyError(); !error.isEmpty())
                failSoon(error, finish);
        });
        // The answer may be whole before the failure that its last bytes caused has come round.
        QObject::connect(reply, &QNetworkReply::finished, &m_receiver, [this, reply, finish] {
            const QString error = bodyError();
            finish(error.isEmpty() ? responseOf(*reply, m_memory) : HttpResponse{.error = error});
        });
    }

    void failSoon(const QString& error, const Finish& finish) {
        QMetaObject::invokeMethod(
            &m_receiver, [error, finish] { finish({.error = error}); }, Qt::QueuedConnection);
    }

    [[nodiscard]] const HttpHandler& handler() const { return m_handler; }
    [[nodiscard]] const QString& url() const { return m_url; }
    [[nodiscard]] bool hasTimedOut() const {
        const Seconds now = timers().now();
        return now - m_lastActivity >= m_idleTimeout || (m_deadline && now - m_sent >= *m_deadline);
    }

private:
    /// Why the body that has come so far is refused, if it is.
    QString bodyError() {
        if (m_reply->bytesAvailable() > MAX_BODY_BYTES)
            return "AnswerTooLarge";
        if (!m_memory.resize(m_reply->bytesAvailable()))
            return "OverBudget";
        return {};
    }

    HttpHandler m_handler;
    QString m_url;
    Seconds m_idleTimeout;
    std::optional<Seconds> m_deadline;
    Seconds m_sent = timers().now();
    Seconds m_lastActivity = m_sent;
    /// What the answer holds so far.
    PictureMemory::Share m_memory;
    QObject m_receiver;
    Lane* m_lane = nullptr;
    /// Owned by the network manager.
    QNetworkReply* m_reply = nullptr;
};

HttpSession::HttpSession(QString defaultUserAgent) : m_defaultUserAgent(std::move(defaultUserAgent)) {}

HttpSession::~HttpSession() = default;

Callback<void()> HttpSession::send(const HttpRequest& request, HttpHandler handler) {
    const QUrl url(request.url);
    const bool refused = m_faultHook(request);
    if (m_transfers.empty())
        timers().repeatCall(m_watchdog.renew(), WATCHDOG_INTERVAL, [this] { checkTransfers(); });

    const TransferId id = ++m_lastId;
    const auto& transfer = m_transfers[id] = std::make_unique<Transfer>(std::move(handler), request);
    const auto finishThis = [this, id](const HttpResponse& response) { finish(id, response); };
    if (refused)
        transfer->failSoon("Refused", finishThis);
    else if (!isWebUrl(url))
        transfer->failSoon("NotAWebUrl", finishThis);
    else {
        Lane& lane = laneFor(request);
        transfer->follow(lane, startReply(lane.network, toNetworkRequest(request, url, m_defaultUserAgent), request),
                         finishThis);
    }
    return {lifetime(), [this, id] { take(id); }};
}

int HttpSession::openRequestCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_transfers, [](const auto& entry) { return !!entry.second->handler(); }));
}

QStringList HttpSession::openRequests() const {
    QStringList urls;
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->handler())
            urls += transfer->url();
    }
    return urls;
}

void HttpSession::clearCookies() {
    // A manager deletes the jar that it is the parent of.
    if (m_mainLane)
        m_mainLane->network.setCookieJar(new QNetworkCookieJar(&m_mainLane->network));
}

HttpSession::Lane& HttpSession::laneFor(const HttpRequest& request) {
    if (!request.isBulk || request.manageCookies) {
        if (!m_mainLane)
            m_mainLane = std::make_unique<Lane>();
        return *m_mainLane;
    }
    const auto free = std::ranges::find_if(
        m_bulkLanes, [](const std::unique_ptr<Lane>& lane) { return lane->openCount < Lane::CONNECTIONS; });
    return free != m_bulkLanes.end() ? **free : *m_bulkLanes.emplace_back(std::make_unique<Lane>());
}

void HttpSession::finish(TransferId id, const HttpResponse& response) {
    if (const auto transfer = take(id))
        guarded([&] { transfer->handler()(response); });
}

std::unique_ptr<HttpSession::Transfer> HttpSession::take(TransferId id) {
    auto entry = m_transfers.extract(id);
    if (m_transfers.empty())
        m_watchdog.cancel();
    return entry ? std::move(entry.mapped()) : nullptr;
}

void HttpSession::checkTransfers() {
    std::vector<TransferId> over;
    for (const auto& [id, transfer] : m_transfers) {
        if (!transfer->handler() || transfer->hasTimedOut())
            over.push_back(id);
    }
    for (const TransferId id : over)
        finish(id, {.error = "TimeoutError"});
}

} // namespace gearwick
