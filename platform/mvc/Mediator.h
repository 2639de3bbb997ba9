#pragma once

#include "platform/mvc/Notifier.h"

namespace gearwick {

/// Stands between one view and the rest of the application. Its lifetime ends right after its onRemove, and with it
/// every listener, delayed call and request that names it.
class Mediator : public Notifier {
public:
    [[nodiscard]] const QString& mediatorName() const { return m_name; }

protected:
    explicit Mediator(QString name) : m_name(std::move(name)) {}

    /// Called once, at registration, to name each notification with `on`. A subclass lists its own and then calls its
    /// base, so that the base handles a notification after it.
    virtual void listNotificationInterests() {}
    virtual void onRegister() {}
    virtual void onRemove() {}

    /// `handler` takes the body, or nothing.
    template <class Body, class Handler>
    void on(Topic<Body> topic, Handler handler) {
        facade().observe(topic, m_registration.lifetime(), std::move(handler));
    }

private:
    friend class Facade;

    QString m_name;
    Scope m_registration{lifetime()};
};

} // namespace gearwick
