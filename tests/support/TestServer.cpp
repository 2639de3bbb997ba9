/*
 * Runs an httplib server on a thread of its own and answers from a table of routes that the test
 * may extend while the server runs. A request is copied into a Request with its body or form
 * parts, recorded, matched against the routes and answered in State::answer(). One mutex guards
 * the routes and the records, which the test's thread shares with the server's threads. stop()
 * wakes held answers before it joins the listener, and a later start() binds the same port again.
 */
#include "support/TestServer.h"

#include <QUrlQuery>

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace gearwick::test {

namespace {

constexpr auto HOST = "127.0.0.1";
/// Each open connection takes one, and a client opens one for each bulk download beside a few others.
constexpr std::size_t SERVER_THREADS = 112;

// "/cars*" matches "/cars" and "/cars/7"; "*" alone leaves an empty prefix, which fits any path.
// Without the star the case must agree too.
bool matches(const QString& pattern, const QString& path) {
    return pattern.endsWith('*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

TestServer::Request headOf(const httplib::Request& in) {
    TestServer::Request request{QString::fromStdString(in.method), QString::fromStdString(in.path),
                                QString::fromStdString(in.target)};
    for (const auto& [name, value] : in.headers)
        request.headers.push_back({QString::fromStdString(name), QString::fromStdString(value)});
    return request;
}

TestServer::Request withBody(const httplib::Request& in, const httplib::ContentReader& read) {
    TestServer::Request request = headOf(in);
    // httplib announces a part through beginPart before it delivers the data of that part, so a
    // chunk belongs to the part begun last. Returning true asks for more.
    const auto append = [&](const char* data, std::size_t size) {
        (request.parts.empty() ? request.body : request.parts.back().data).append(data, static_cast<qsizetype>(size));
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        request.parts.push_back({.name = QString::fromStdString(part.name),
                                 .fileName = QString::fromStdString(part.filename),
                                 .contentType = QString::fromStdString(part.content_type)});
        return true;
    };
    if (in.is_multipart_form_data())
        read(beginPart, append);
    else
        read(append);
    return request;
}

void send(const TestServer::Response& response, httplib::Response& out, const std::atomic<bool>& stopping) {
    out.status = response.status;
    for (const HttpHeader& header : response.headers)
        out.set_header(header.name.toStdString(), header.value.toStdString());
    const std::string body = response.body.toStdString();
    if (response.trickles) {
        // The provider runs after answer() has returned, so it owns a copy of the body. The flag
        // it refers to lives in State, which stays until stop() has joined the threads. One call
        // sends one byte, so 50 bytes take about a second; once `stopping` is set, returning false
        // ends the transfer early.
        out.set_content_provider(body.size(), "text/plain",
                                 [body, &stopping](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     std::this_thread::sleep_for(TestServer::TRICKLE_GAP);
                                     return !stopping && sink.write(body.data() + offset, 1);
                                 });
        return;
    }
    if (!response.cutShort) {
        out.body = body;
        return;
    }
    // The full length is announced but half is sent: of 10 bytes the client gets 5, then returning
    // false closes the connection.
    out.set_content_provider(body.size(), "text/plain", [body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

} // namespace

struct TestServer::State {
    struct Route {
        QString method;
        QString path;
        Handler handler;
    };

    void answer(const Request& request, httplib::Response& out) {
        std::unique_lock lock(mutex);
        // Recorded before the handler runs, so a handler that calls requestCount() finds its own
        // request counted.
        requests.push_back(request);
        // Searched from the back: with "/cars*" and then "/cars/7" registered, /cars/7 gets the
        // second route and /cars/8 the first.
        const auto route = std::find_if(routes.rbegin(), routes.rend(), [&](const Route& candidate) {
            return candidate.method == request.method && matches(candidate.path, request.path);
        });
        const Response response = route == routes.rend() ? Response{.status = 404} : route->handler(request);
        // Waiting gives up the mutex, so other requests are answered meanwhile and release() or
        // stop() can take it.
        releasedOrStopping.wait(lock, [&] { return !response.held || released || stopping; });
        send(response, out, stopping);
    }

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int socket = -1;
    // 0 until the first start; afterwards kept, so that URLs handed out before a stop() hold after
    // the next start().
    int port = 0;

    /// Recursive, so that a handler may ask the server what it has seen.
    std::recursive_mutex mutex;
    // std::condition_variable would accept a lock on a plain std::mutex alone, not on a recursive
    // one.
    std::condition_variable_any releasedOrStopping;
    std::vector<Route> routes;
    std::vector<Request> requests;
    bool released = false;
    // Atomic because a trickling body reads it without the mutex.
    std::atomic<bool> stopping = false;
};

QString TestServer::Request::header(const QString& name) const {
    for (const HttpHeader& header : headers) {
        if (header.name.compare(name, Qt::CaseInsensitive) == 0)
            return header.value;
    }
    return {};
}

QString TestServer::Request::field(const QString& name) const {
    for (QString text : {target.section('?', 1), QString::fromUtf8(body)}) {
        // QUrlQuery leaves a plus as it is, while forms use it for a space: "name=a+b" gives "a
        // b". A real plus arrives as %2B and survives. The query is tried before the body, so it
        // wins when both have the name.
        const QUrlQuery query(text.replace('+', "%20"));
        if (query.hasQueryItem(name))
            return query.queryItemValue(name, QUrl::FullyDecoded);
    }
    return {};
}

TestServer::TestServer() : m_state(std::make_unique<State>()) {
    start();
}

TestServer::~TestServer() {
    stop();
}

void TestServer::on(const QString& method, const QString& path, Response response) {
    handle(method, path, [response = std::move(response)](const Request&) { return response; });
}

void TestServer::handle(const QString& method, const QString& path, Handler handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->routes.push_back({method, path, std::move(handler)});
}

void TestServer::release() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->released = true;
    m_state->releasedOrStopping.notify_all();
}

void TestServer::stop() {
    if (!m_state->server)
        return;
    {
        // The flag changes under the mutex, so a held answer cannot test it, miss the notification
        // and then sleep on. The join below would wait for such an answer forever.
        const std::scoped_lock lock(m_state->mutex);
        m_state->stopping = true;
        m_state->releasedOrStopping.notify_all();
    }
    m_state->server->stop();
    m_state->listener.join();
    m_state->server.reset();
    m_state->stopping = false;
}

void TestServer::start() {
    State& state = *m_state;
    if (state.server)
        return;
    state.server = std::make_unique<httplib::Server>();
    httplib::Server& server = *state.server;
    server.new_task_queue = [] { return new httplib::ThreadPool(SERVER_THREADS); };
    // stop() would wait for idle connections to time out.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's own options would let two test programs share one port.
    server.set_socket_options([&state](int socket) {
        const int yes = 1;
        // Lets start() bind the port again while connections from before stop() still linger in
        // the system.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        state.socket = socket;
    });

    const auto answer = [&state](const httplib::Request& in, httplib::Response& out) { state.answer(headOf(in), out); };
    const auto readAndAnswer = [&state](const httplib::Request& in, httplib::Response& out,
                                        const httplib::ContentReader& read) { state.answer(withBody(in, read), out); };
    server.Get(".*", answer).Post(".*", readAndAnswer).Put(".*", readAndAnswer).Delete(".*", readAndAnswer);
    server.Patch(".*", readAndAnswer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);

    if (state.port == 0)
        state.port = server.bind_to_any_port(HOST);
    else if (!server.bind_to_port(HOST, state.port))
        state.port = -1;
    if (state.port < 0) {
        state.server.reset();
        throw std::runtime_error("The test server found no port");
    }
    // Its backlog of five would drop a client's sixth connection for a second.
    listen(state.socket, SOMAXCONN);
    state.listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop before this would be missed.
    while (!server.is_running())
        std::this_thread::yield();
}

QString TestServer::url(const QString& path) const {
    // The path is appended after arg() has run, so an escape such as "%20" in it is not taken for
    // a place marker.
    return QString("http://%1:%2").arg(HOST).arg(m_state->port) + path;
}

std::vector<TestServer::Request> TestServer::requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

int TestServer::requestCount(const QString& path) const {
    const std::scoped_lock lock(m_state->mutex);
    return static_cast<int>(
        std::ranges::count_if(m_state->requests, [&](const Request& request) { return matches(path, request.path); }));
}

void TestServer::clearRequests() {
    const std::scoped_lock lock(m_state->mutex);
    m_state->requests.clear();
}

} // namespace gearwick::test
