#include "platform/runtime/http/HttpSession.h"

#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/http/ContentEncoding.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

#include <algorithm>
#include <atomic>

namespace gearwick {

namespace {

constexpr Seconds WATCHDOG_INTERVAL = 250ms;
/// The network managers of bulk downloads share these threads. On one, the work that the managers do for a download
/// of a few thousand pictures kept it busy for most of the download.
constexpr std::size_t NETWORK_THREADS = 4;
constexpr int NO_CONTENT = 204;
constexpr int NOT_MODIFIED = 304;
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

/// `memory` counts the body as it is inflated, and goes with a whole answer.
HttpResponse responseOf(QNetworkReply& reply, ByteClaim& memory) {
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
    // What came over the wire goes with this call; the body's buffer stays.
    (void)memory.resize(response.body.capacity());
    if (memory.hasBudget())
        response.held = std::make_shared<ByteClaim>(std::move(memory));
    return response;
}

/// Follows one reply on the thread of its manager, and tells once how it ended. Destroying it ends the request without
/// a word.
class ReplyWatch {
public:
    /// Gets the answer, and the memory that holds its body so far. The answer is handed over whole, so that no copy of
    /// its claim stays behind on this thread, to be given back there after its owner is done with it.
    using Done = std::function<void(HttpResponse response, ByteClaim memory)>;

    ReplyWatch(QNetworkReply* reply, ByteClaim memory, std::shared_ptr<std::atomic<int>> activity, Done done)
        : m_reply(reply), m_memory(std::move(memory)), m_activity(std::move(activity)), m_done(std::move(done)) {
        const auto noteActivity = [this] { m_activity->fetch_add(1, std::memory_order_relaxed); };
        if (reply->operation() == QNetworkAccessManager::PostOperation ||
            reply->operation() == QNetworkAccessManager::PutOperation ||
            reply->operation() == QNetworkAccessManager::CustomOperation)
            QObject::connect(reply, &QNetworkReply::uploadProgress, &m_receiver, noteActivity);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &m_receiver, noteActivity);
        QObject::connect(reply, &QNetworkReply::readyRead, &m_receiver, [this, noteActivity] {
            noteActivity();
            if (const QString error = bodyError(); !error.isEmpty())
                failSoon(error);
        });
        // The answer may be whole before the failure that its last bytes caused has come round.
        QObject::connect(reply, &QNetworkReply::finished, &m_receiver, [this] {
            QString error = bodyError();
            if (error.isEmpty() && isCutShort())
                error = "AnswerCutShort";
            end(error.isEmpty() ? responseOf(*m_reply, m_memory) : HttpResponse{.error = error});
        });
    }
    ~ReplyWatch() {
        m_reply->disconnect(&m_receiver);
        // A finished reply may still be sending its signal. An open one is not abort()ed, because Qt complains when an
        // error that was already on its way then reaches it; deleting it stops the request just as well.
        if (m_reply->isFinished())
            m_reply->deleteLater();
        else
            delete m_reply;
    }
    ReplyWatch(const ReplyWatch&) = delete;
    ReplyWatch& operator=(const ReplyWatch&) = delete;

private:
    /// Why the body that has come so far is refused, if it is.
    QString bodyError() {
        if (m_reply->bytesAvailable() > MAX_BODY_BYTES)
            return "AnswerTooLarge";
        if (!m_memory.resize(m_reply->bytesAvailable()))
            return "OverBudget";
        return {};
    }

    /// Qt at times takes a connection that closes early for the end of a body whose length was given. The body is
    /// still as it came, as the session asks for the encodings that it undoes itself.
    [[nodiscard]] bool isCutShort() const {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool hasBody = m_reply->operation() != QNetworkAccessManager::HeadOperation && status != NO_CONTENT &&
                             status != NOT_MODIFIED;
        return hasBody && length.isValid() && m_reply->bytesAvailable() < length.toLongLong();
    }

    void failSoon(const QString& error) {
        QMetaObject::invokeMethod(
            &m_receiver, [this, error] { end({.error = error}); }, Qt::QueuedConnection);
    }

    void end(HttpResponse response) {
        m_reply->disconnect(&m_receiver);
        if (const Done done = std::exchange(m_done, {}))
            done(std::move(response), std::move(m_memory));
    }

    /// Owned by the network manager.
    QNetworkReply* m_reply;
    /// What the answer holds so far.
    ByteClaim m_memory;
    std::shared_ptr<std::atomic<int>> m_activity;
    Done m_done;
    QObject m_receiver;
};

} // namespace

struct HttpSession::Lane {
    /// Qt's connections to one host, of one manager.
    static constexpr int CONNECTIONS = 6;

    QNetworkAccessManager network;
    int openCount = 0;
};

/// A manager has one thread and six connections to a host, and queues what is more. Bulk downloads come by the hundred
/// and a stalled host holds its connections until the idle time-out, so they have managers of their own, as many as
/// it takes for none of them to wait in a queue, where its time-out would run out behind a stalled one.
struct HttpSession::BulkLane {
    explicit BulkLane(NetworkThread& thread) : thread(thread) {
        thread.post([this] { network = std::make_unique<QNetworkAccessManager>(); });
    }

    NetworkThread& thread;
    /// Made, used and destroyed on the thread, as are the requests.
    std::unique_ptr<QNetworkAccessManager> network;
    std::map<TransferId, std::unique_ptr<ReplyWatch>> requests;
    /// Counted on the application's thread.
    int openCount = 0;
};

/// One request under way, as the application's thread sees it. Destroying it ends the request without a word.
class HttpSession::Transfer {
public:
    Transfer(HttpHandler handler, const HttpRequest& request)
        : m_handler(std::move(handler)), m_url(request.url), m_idleTimeout(request.idleTimeout),
          m_deadline(request.deadline), m_moved(request.moved) {}
    ~Transfer() {
        if (m_drop)
            m_drop();
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void follow(std::unique_ptr<ReplyWatch> watch) { m_watch = std::move(watch); }
    /// `drop` ends the request on the thread that runs it, or lets go of its reply there once it has been answered.
    void followElsewhere(std::function<void()> drop) { m_drop = std::move(drop); }

    void failSoon(const QString& error, const std::function<void(const HttpResponse&)>& finish) {
        QMetaObject::invokeMethod(
            &m_receiver, [error, finish] { finish({.error = error}); }, Qt::QueuedConnection);
    }

    [[nodiscard]] const HttpHandler& handler() const { return m_handler; }
    [[nodiscard]] const QString& url() const { return m_url; }
    [[nodiscard]] const std::shared_ptr<std::atomic<int>>& activity() const { return m_activity; }
    /// What is to be told that the request moved at the last look, if anything.
    [[nodiscard]] Callback<void()> takeMovement() {
        return std::exchange(m_hasMoved, false) ? m_moved : Callback<void()>();
    }

    /// Also takes note of what has moved since the last look.
    [[nodiscard]] bool hasTimedOut() {
        const Seconds now = timers().now();
        if (const int activity = m_activity->load(std::memory_order_relaxed); activity != m_seenActivity) {
            m_seenActivity = activity;
            m_lastActivity = now;
            m_hasMoved = true;
        }
        return now - m_lastActivity >= m_idleTimeout || (m_deadline && now - m_sent >= *m_deadline);
    }

private:
    HttpHandler m_handler;
    QString m_url;
    Seconds m_idleTimeout;
    std::optional<Seconds> m_deadline;
    Seconds m_sent = timers().now();
    Seconds m_lastActivity = m_sent;
    /// Counts the signs of life of the request, on whichever thread runs it.
    std::shared_ptr<std::atomic<int>> m_activity = std::make_shared<std::atomic<int>>(0);
    int m_seenActivity = 0;
    Callback<void()> m_moved;
    bool m_hasMoved = false;
    QObject m_receiver;
    std::unique_ptr<ReplyWatch> m_watch;
    std::function<void()> m_drop;
};

HttpSession::HttpSession(QString defaultUserAgent)
    : m_defaultUserAgent(std::move(defaultUserAgent)), m_receiver(std::make_unique<QObject>()) {}

HttpSession::~HttpSession() {
    m_transfers.clear();
    for (const auto& lane : m_bulkLanes) {
        lane->thread.runAndWait([&lane] {
            lane->requests.clear();
            lane->network.reset();
        });
    }
}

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
    else if (request.isBulk && !request.manageCookies)
        startOnBulkLane(id, *transfer, request, url);
    else
        startOnMainLane(id, *transfer, request, url);
    return {lifetime(), [this, id] { take(id); }};
}

void HttpSession::startOnMainLane(TransferId id, Transfer& transfer, const HttpRequest& request, const QUrl& url) {
    if (!m_mainLane)
        m_mainLane = std::make_unique<Lane>();
    QNetworkReply* reply = startReply(m_mainLane->network, toNetworkRequest(request, url, m_defaultUserAgent), request);
    transfer.follow(std::make_unique<ReplyWatch>(
        reply, ByteClaim(request.budget), transfer.activity(),
        [this, id](const HttpResponse& response, const ByteClaim&) { finish(id, response); }));
}

HttpSession::BulkLane& HttpSession::freeBulkLane() {
    const auto free = std::ranges::find_if(
        m_bulkLanes, [](const std::unique_ptr<BulkLane>& lane) { return lane->openCount < Lane::CONNECTIONS; });
    if (free != m_bulkLanes.end())
        return **free;
    if (m_networkThreads.size() < NETWORK_THREADS)
        m_networkThreads.push_back(std::make_unique<NetworkThread>());
    NetworkThread& thread = *m_networkThreads[m_bulkLanes.size() % m_networkThreads.size()];
    return *m_bulkLanes.emplace_back(std::make_unique<BulkLane>(thread));
}

void HttpSession::startOnBulkLane(TransferId id, Transfer& transfer, const HttpRequest& request, const QUrl& url) {
    BulkLane& lane = freeBulkLane();
    ++lane.openCount;
    // Posted to the receiver, the answer is dropped with the session; its memory goes back after its handler has run.
    // The call is destroyed by whichever thread lets it go last, which may be this one, so the answer is taken out of
    // it when it runs: its claim then goes back on the application's thread, and before its owner can look.
    QObject* receiver = m_receiver.get();
    const auto answer = [this, id, receiver](HttpResponse response, ByteClaim memory) {
        QMetaObject::invokeMethod(
            receiver,
            [this, id, response = std::move(response),
             memory = std::make_shared<ByteClaim>(std::move(memory))]() mutable {
                const HttpResponse answered = std::exchange(response, {});
                const auto claim = std::exchange(memory, {});
                finish(id, answered);
            },
            Qt::QueuedConnection);
    };
    lane.thread.post([&lane, id, request, url, userAgent = m_defaultUserAgent, activity = transfer.activity(),
                      memory = std::make_shared<ByteClaim>(request.budget), answer] {
        QNetworkReply* reply = startReply(*lane.network, toNetworkRequest(request, url, userAgent), request);
        lane.requests[id] = std::make_unique<ReplyWatch>(reply, std::move(*memory), activity, answer);
    });
    // A reply and its buffers go as soon as the answer has been handled, outside the reply's signals: a lane that is
    // not used again would otherwise keep its last answered ones.
    transfer.followElsewhere([&lane, id] {
        --lane.openCount;
        lane.thread.post([&lane, id] { lane.requests.erase(id); });
    });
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
    std::vector<Callback<void()>> moved;
    for (const auto& [id, transfer] : m_transfers) {
        if (!transfer->handler() || transfer->hasTimedOut())
            over.push_back(id);
        else if (Callback<void()> report = transfer->takeMovement())
            moved.push_back(std::move(report));
    }
    for (const TransferId id : over)
        finish(id, {.error = "TimeoutError"});
    for (const Callback<void()>& report : moved)
        guarded([&] { report(); });
}

} // namespace gearwick
