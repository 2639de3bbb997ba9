#pragma once

#include "platform/mvc/Notifier.h"
#include "view/components/tuning/TuningScreen.h"

namespace gearwick {

/// The base of the helpers of TuningScreenMediator. Each does one job, and listens for what that job needs from its
/// constructor on. The mediator makes them once the car has arrived, and keeps the screen alive for them.
class TuningFlow : public Notifier {
protected:
    explicit TuningFlow(TuningScreen& screen) : m_screen(screen) {}

    [[nodiscard]] TuningScreen& screen() const { return m_screen; }
    [[nodiscard]] CarView& carView() const { return *m_screen.carView(); }

    template <class Payload, class Handler>
    void onScreen(EventType<Payload> type, Handler handler) {
        m_screen.addEventListener(type, lifetime(), std::move(handler));
    }
    template <class Body, class Handler>
    void on(Topic<Body> topic, Handler handler) {
        facade().observe(topic, lifetime(), std::move(handler));
    }

private:
    TuningScreen& m_screen;
};

} // namespace gearwick
