#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/http/HttpLoader.h"

namespace gearwick {

/// Watches whether one URL can be reached, by asking it every few seconds while it runs.
class UrlMonitor : public EventDispatcher {
public:
    /// Sent with the first finding after start(), and then whenever available() changes.
    static constexpr EventType<> STATUS{"status"};
    static constexpr Seconds POLL_INTERVAL = 3s;

    explicit UrlMonitor(QString url) : m_url(std::move(url)) {}

    void start();
    void stop();

    [[nodiscard]] bool running() const { return m_running; }
    /// Whether the URL last answered with a success.
    [[nodiscard]] bool available() const { return m_available; }

private:
    void probe();
    void record(bool available);

    QString m_url;
    HttpLoader m_loader;
    Scope m_nextProbe{lifetime()};
    bool m_running = false;
    bool m_available = false;
    bool m_reported = false;
};

} // namespace gearwick
