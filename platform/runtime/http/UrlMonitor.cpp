/*
 * Probes a URL in a loop in which each answer schedules the next probe, so slow answers never
 * overlap.
 */
#include "platform/runtime/http/UrlMonitor.h"

namespace gearwick {

namespace {

constexpr Seconds PROBE_TIMEOUT = 10s;

} // namespace

void UrlMonitor::start() {
    if (std::exchange(m_running, true))
        return;
    // Makes the first answer after a restart count as news, even if availability is unchanged.
    m_reported = false;
    probe();
}

void UrlMonitor::stop() {
    m_running = false;
    m_loader.close();
    m_nextProbe.cancel();
}

void UrlMonitor::probe() {
    m_loader.load({.url = m_url, .idleTimeout = PROBE_TIMEOUT},
                  {lifetime(), [this](const HttpResponse& response) { record(response.isSuccess()); }});
}

void UrlMonitor::record(bool available) {
    // Scheduled before the event goes out, so that a listener calling stop() cancels this probe
    // too.
    timers().delayCall(m_nextProbe.renew(), POLL_INTERVAL, [this] { probe(); });
    const bool changed = std::exchange(m_available, available) != available;
    if (!std::exchange(m_reported, true) || changed)
        dispatchEvent(STATUS);
}

} // namespace gearwick
