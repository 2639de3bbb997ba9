#pragma once

#include "platform/runtime/http/HttpMessage.h"

#include <map>
#include <vector>

class QNetworkAccessManager;

namespace gearwick {

/// Sends the run's HTTP requests, with verified TLS, one cookie jar and no cache; get it from runtime().http().
/// Redirects are followed, except from https to http.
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
    using TransferId = std::uint64_t;

    Lane& laneFor(const HttpRequest& request);
    void finish(TransferId id, const HttpResponse& response);
    std::unique_ptr<Transfer> take(TransferId id);
    void checkTransfers();

    QString m_defaultUserAgent;
    FaultHook m_faultHook;
    /// A manager has one thread and six connections to a host, and queues what is more. Bulk downloads come by the
    /// hundred and a stalled host holds its connections until the idle time-out, so they have managers of their own,
    /// as many as it takes for none of them to wait in a queue, where its time-out would run out behind a stalled one.
    std::unique_ptr<Lane> m_mainLane;
    std::vector<std::unique_ptr<Lane>> m_bulkLanes;
    std::map<TransferId, std::unique_ptr<Transfer>> m_transfers;
    TransferId m_lastId = 0;
    Scope m_watchdog{lifetime()};
};

} // namespace gearwick
