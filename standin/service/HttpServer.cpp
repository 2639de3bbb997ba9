/*
 * Runs an HTTP server on top of httplib and passes each request, converted to the program's own
 * type, to a single handler. Binding happens in the constructor and answering starts with `serve`,
 * so the port is known before the first request. Each connection has a thread that loops over its
 * requests, and the open sockets are recorded so that the destructor can cut them and wake those
 * threads. Answers can also be broken or slowed on purpose, as their delivery mode says.
 */
#include "standin/service/HttpServer.h"

#include "standin/service/SocketStream.h"

#include <poll.h>

#include <future>
#include <list>
#include <set>

namespace standin {

namespace {

// 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB.
constexpr size_t MAX_BODY_BYTES = size_t{64} << 20;
constexpr time_t IDLE_SECONDS = 120;

// Runs each task on a thread of its own, so connections that sit idle or stay silent on purpose
// cannot use up a fixed pool.
class ThreadPerTask final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        // Finished tasks are dropped here, or the list would grow with each connection. The zero
        // wait merely asks whether a task is done.
        m_tasks.remove_if([](const std::future<void>& earlier) {
            return earlier.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_tasks.push_back(std::async(std::launch::async, std::move(task)));
    }

    // Destroying a future from `std::async` blocks until its task ends, so clearing the list joins
    // all threads. Connections must have been cut by then, or this waits for them.
    void shutdown() override { m_tasks.clear(); }

private:
    std::list<std::future<void>> m_tasks;
};

Request converted(const httplib::Request& received, const QString& host) {
    Request request =
        Request::of(QString::fromStdString(received.method), host, QString::fromStdString(received.target));
    request.body = QByteArray::fromStdString(received.body);
    // Names are lower-cased because the routes look headers up that way. Of a repeated header the
    // last value stays.
    for (const auto& [name, value] : received.headers)
        request.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded"))
        request.form = parseUrlEncoded(request.body);
    // A part with a file name counts as a file; one without is an ordinary text field.
    for (const auto& [name, part] : received.files) {
        if (part.filename.empty())
            request.form.insert(QString::fromStdString(name), QString::fromStdString(part.content));
        else
            request.files.insert(QString::fromStdString(name), QByteArray::fromStdString(part.content));
    }
    return request;
}

/// Waits until the peer hangs up or the connection is cut, or for `patience`; true when it was hung up.
bool waitForHangUp(socket_t connection, std::chrono::milliseconds patience) {
    // `poll` gives 0 only when the patience has run out. A failure gives -1 and counts as a
    // hang-up, so loops built on this function end.
    pollfd watched{.fd = connection, .events = POLLIN | POLLRDHUP};
    // The peer sends nothing while it waits for the answer, so anything readable is its end.
    return ::poll(&watched, 1, static_cast<int>(patience.count())) != 0;
}

void provide(const Response& response, httplib::Response& sent, socket_t connection) {
    static constexpr std::chrono::milliseconds SILENCE_CHECK{200};
    // The library calls the content providers after this function has returned and `response` is
    // gone, so each lambda keeps its own copy of the body.
    const QByteArray body = response.body;
    const std::string contentType = response.contentType.toStdString();
    // At least one byte is announced, so even an empty body leaves the peer waiting for something.
    // With 5 bytes, `Half` announces 5, sends 2 and returns false, which breaks the answer off.
    const size_t announced = std::max<size_t>(body.size(), 1);
    switch (response.delivery) {
    case Response::Delivery::Half:
        sent.set_content_provider(announced, contentType, [body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
        return;
    case Response::Delivery::HalfThenSilence:
        sent.set_content_provider(announced, contentType, [body, connection](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            // Shutting the socket down in `cutConnections` also ends this wait, so a silent answer
            // does not hold up the destructor.
            while (!waitForHangUp(connection, SILENCE_CHECK)) {
            }
            return false;
        });
        return;
    case Response::Delivery::Trickle:
        sent.set_content_provider(
            body.size(), contentType, [body, connection](size_t offset, size_t, httplib::DataSink& sink) {
                // The library calls again with the offset moved on by what was written, one byte
                // here. With a gap of 20 ms before each byte, 100 bytes take at least 2 seconds.
                return !waitForHangUp(connection, Response::TRICKLE_GAP) && sink.write(body.data() + offset, 1);
            });
        return;
    // `None` lands here as well; its socket was shut down before, so what is set no longer reaches
    // the peer.
    default:
        if (!body.isEmpty())
            sent.set_content(body.data(), body.size(), contentType);
    }
}

void deliver(const Response& response, httplib::Response& sent, socket_t connection) {
    sent.status = static_cast<int>(response.status);
    for (auto header = response.headers.begin(); header != response.headers.end(); ++header)
        sent.set_header(header.key().toStdString(), header.value().toStdString());
    provide(response, sent, connection);
}

void simplify(httplib::Request& request) {
    // Compressing for loopback only costs time.
    request.headers.erase("Accept-Encoding");
    // Otherwise the library would wait for the body of such a request until the peer hangs up.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        request.set_header("Content-Length", "0");
}

} // namespace

/// The library's server with a connection loop of its own: the library's loop cannot be interrupted, so stopping
/// would wait for every idle connection to time out.
class HttpServer::Engine final : public httplib::Server {
public:
    Engine() {
        new_task_queue = [] { return new ThreadPerTask; };
        set_tcp_nodelay(true);
        set_payload_max_length(MAX_BODY_BYTES);
        set_read_timeout(IDLE_SECONDS);
        set_write_timeout(IDLE_SECONDS);
        set_keep_alive_timeout(IDLE_SECONDS);
        // A kept-alive connection is not closed after a set number of requests.
        set_keep_alive_max_count(std::numeric_limits<int>::max());
        // The library's default, SO_REUSEPORT, would let two services share a port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    ~Engine() override {
        // Without an acceptor thread `serve` never ran, and the listening socket is all there is
        // to close.
        if (!m_acceptor.joinable()) {
            ::close(svr_sock_);
            return;
        }
        // The order matters. `stop` closes the listening socket, cutting then wakes threads
        // blocked on their peers, and the join comes last because the acceptor waits for those
        // threads in the task queue's `shutdown`.
        stop();
        cutConnections();
        m_acceptor.join();
    }

    int bindTo(int port) {
        // With `ANY_PORT` the system picks the port and the library returns it; otherwise the
        // result is the requested port, or -1 on failure.
        const int bound = port == ANY_PORT ? bind_to_any_port(ADDRESS) : bind_to_port(ADDRESS, port) ? port : -1;
        if (bound < 0)
            throw std::runtime_error("cannot listen on port " + std::to_string(port) + "; is it in use?");
        // The library's backlog of 5 makes a burst of connections wait for a second.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void start(HttpServer::Handler handler, const QString& host) {
        const Handler answer = [handler = std::move(handler), host](const httplib::Request& received,
                                                                    httplib::Response& sent) {
            const Response response = handler(converted(received, host));
            // Shutting the socket before the library writes makes the peer see a hang-up without a
            // single byte of answer.
            if (response.delivery == Response::Delivery::None)
                ::shutdown(t_connection, SHUT_RDWR);
            deliver(response, sent, t_connection);
        };
        // In this regular expression "[^]" matches any character, line breaks included, which "."
        // would not.
        const std::string anyPath = "[^]*";
        Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer).Delete(anyPath, answer);

        m_acceptor = std::thread([this] { listen_after_bind(); });
        // The library ignores a `stop` that comes before this.
        while (!is_running())
            std::this_thread::yield();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        if (admit(socket)) {
            t_connection = socket;
            SocketStream stream(socket);
            bool isLast = false;
            // Each pass handles one request. The loop ends when the library marks the request as
            // the last one or reports failure, as after a hang-up.
            while (!isLast && process_request(stream, false, isLast, simplify)) {
            }
        }
        // Erasing and closing happen under one lock. Otherwise `cutConnections` could shut down a
        // descriptor number that the system has already given to something else.
        const std::lock_guard lock(m_mutex);
        m_connections.erase(socket);
        return ::close(socket) == 0;
    }

    // Closes the gap between accepting and stopping. A socket recorded before `cutConnections`
    // runs is cut there; one recorded later finds the listening socket already invalid, since
    // `stop` came first, and is turned away.
    bool admit(socket_t socket) {
        const std::lock_guard lock(m_mutex);
        m_connections.insert(socket);
        return svr_sock_ != INVALID_SOCKET;
    }

    void cutConnections() {
        const std::lock_guard lock(m_mutex);
        for (const socket_t socket : m_connections)
            ::shutdown(socket, SHUT_RDWR);
    }

    // Lets the answer handler, which the library gives no socket, find its connection. This works
    // because a connection stays on one thread from start to end.
    static inline thread_local socket_t t_connection = INVALID_SOCKET;

    std::thread m_acceptor;
    std::mutex m_mutex;
    // The sockets now being served, guarded by `m_mutex`.
    std::set<socket_t> m_connections;
};

// The port is read from the engine, so `m_engine` must be declared before `m_port`. A failed bind
// throws from here.
HttpServer::HttpServer(int port) : m_engine(std::make_unique<Engine>()), m_port(m_engine->bindTo(port)) {}

// Defined here because `unique_ptr` needs the complete `Engine` to delete it.
HttpServer::~HttpServer() = default;

void HttpServer::serve(Handler handler) {
    m_engine->start(std::move(handler), host());
}

// Names the port actually bound, also when the system chose it.
QString HttpServer::host() const {
    return QString("%1:%2").arg(ADDRESS).arg(m_port);
}

} // namespace standin
