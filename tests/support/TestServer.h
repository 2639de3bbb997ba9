#pragma once

#include "platform/runtime/http/HttpMessage.h"

#include <functional>
#include <memory>

namespace gearwick::test {

/// A real HTTP server on a free loopback port that answers as scripted, 404 otherwise, and records what it is asked.
///
///     server.on("GET", "/cars", {.body = "[]"});
class TestServer {
public:
    struct Request {
        QString method;
        /// Decoded, without the query.
        QString path;
        /// The path and the query as they came.
        QString target;
        HttpHeaders headers;
        /// Empty for a multipart form.
        QByteArray body;
        /// The parts of a multipart form, in their order.
        std::vector<FormPart> parts;

        /// The value of the first header of this name, in any case; a null text when there is none.
        [[nodiscard]] QString header(const QString& name) const;
        /// A decoded value of the query or of a form-encoded body; null when there is none.
        [[nodiscard]] QString field(const QString& name) const;
    };

    struct Response {
        int status = 200;
        QByteArray body;
        HttpHeaders headers;
        /// The connection breaks in the middle of the body, which must not be empty.
        bool cutShort = false;
        /// The answer waits for release().
        bool held = false;
        /// The body goes a byte at a time, `TRICKLE_GAP` of real time apart.
        bool trickles = false;
    };

    static constexpr std::chrono::milliseconds TRICKLE_GAP{20};

    /// Runs on one of the server's threads, one call at a time.
    using Handler = std::function<Response(const Request&)>;

    TestServer();
    ~TestServer();

    /// `path` is matched whole, or as a prefix when it ends in "*". The route given last wins.
    void on(const QString& method, const QString& path, Response response);
    void handle(const QString& method, const QString& path, Handler handler);
    /// Lets the answers go that are held now, and holds none from now on.
    void release();

    /// After stop() connections are refused; start() listens on the same port again.
    void stop();
    void start();

    /// "http://127.0.0.1:port" followed by `path`.
    [[nodiscard]] QString url(const QString& path = "/") const;
    [[nodiscard]] std::vector<Request> requests() const;
    /// How many requests had this path, matched as in on().
    [[nodiscard]] int requestCount(const QString& path = "*") const;
    void clearRequests();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace gearwick::test
