#pragma once

#include "standin/service/Http.h"

#include <functional>
#include <memory>

namespace standin {

/// Speaks HTTP on loopback for as long as it lives. Each connection has a thread of its own, so a request that waits
/// never holds up another.
class HttpServer {
public:
    using Handler = std::function<Response(const Request&)>;

    static constexpr char ADDRESS[] = "127.0.0.1";
    static constexpr int ANY_PORT = 0;

    /// Takes the port, or throws `std::runtime_error`. Connections wait until `serve` is called.
    explicit HttpServer(int port);
    /// Cuts the open connections and waits for the handlers that still run.
    ~HttpServer();

    void serve(Handler handler);

    int port() const { return m_port; }
    /// The address and the port.
    QString host() const;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    int m_port;
};

} // namespace standin
