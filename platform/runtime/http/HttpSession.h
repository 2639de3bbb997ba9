#pragma once

#include "platform/runtime/http/HttpMessage.h"
#include "platform/runtime/http/NetworkThread.h"

#include <map>
#include <vector>

class QObject;

namespace gearwick {

/// Sends the run's HTTP requests, with verified TLS, one cookie jar and no cache; get it from runtime().http().
/// Redirects are followed, except from https to http. Bulk downloads are done on a thread of their own, and answered
/// on the application's thread like all others.
class HttpSession : public LifetimeOwner {
public:
    using FaultHook = Callback<bool(const HttpRequest& request)>;

    explicit HttpSession(QString defaultUserAgent);
    ~HttpSession() override;

    /// Calls `handler` once, never inside this call. The request is given up soon after the handler's lifetime ends, or
    /// at once through the callback that is returned; no answer follows then.
    Callback<void()> send(const HttpRequest& request, HttpHandler handler);

    /// The number of requests whose owners wait for an answer.
    [[nodiscard]] int openRequestCount() const;
    /// Their URLs.
    [[nodiscard]] QStringList openRequests() const;

    /// Forgets every cookie that the answers have set, so that no later request carries them.
    void clearCookies();

    /// `hook` is told of every request, and makes it a transport failure by answering true.
    void setFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }

private:
    class Transfer;
    struct Lane;
    struct BulkLane;
    using TransferId = std::uint64_t;

    void startOnMainLane(TransferId id, Transfer& transfer, const HttpRequest& request, const QUrl& url);
    BulkLane& freeBulkLane();
    void startOnBulkLane(TransferId id, Transfer& transfer, const HttpRequest& request, const QUrl& url);
    void finish(TransferId id, const HttpResponse& response);
    std::unique_ptr<Transfer> take(TransferId id);
    void checkTransfers();

    QString m_defaultUserAgent;
    FaultHook m_faultHook;
    std::unique_ptr<Lane> m_mainLane;
    /// Bulk downloads come by the hundred, and the work that a network manager does for each request and each piece of
    /// its answer would take the application's thread for most of a download; so their managers live on these threads,
    /// where it would still take one of them for most of a download.
    std::vector<std::unique_ptr<NetworkThread>> m_networkThreads;
    std::vector<std::unique_ptr<BulkLane>> m_bulkLanes;
    /// On the application's thread: what the network thread reports is posted to it, and dropped with it.
    std::unique_ptr<QObject> m_receiver;
    std::map<TransferId, std::unique_ptr<Transfer>> m_transfers;
    TransferId m_lastId = 0;
    Scope m_watchdog{lifetime()};
};

} // namespace gearwick
