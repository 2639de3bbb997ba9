#pragma once

#include "platform/mvc/Topic.h"
#include "platform/runtime/Callback.h"

#include <QString>

#include <vector>

namespace gearwick {

class Mediator;
class Proxy;

/// The hub of one run: it keeps the proxies and mediators by name and delivers notifications.
///
/// Delivery is synchronous, nests, and follows the order of registration. A receiver may add and remove mediators, its
/// own included: one that is added waits for the next notification, one that is removed is skipped.
class Facade : public LifetimeOwner {
public:
    /// Becomes the facade that `facade()` gives. There is one at a time.
    Facade();
    ~Facade() override;

    void registerProxy(const std::shared_ptr<Proxy>& proxy);
    /// Throws std::logic_error when no such proxy is registered.
    template <class ProxyClass>
    [[nodiscard]] ProxyClass& retrieveProxy() const {
        return dynamic_cast<ProxyClass&>(requireProxy(ProxyClass::NAME));
    }

    /// Does nothing when the name is taken.
    void registerMediator(const std::shared_ptr<Mediator>& mediator);
    /// Null when there is none of that name.
    [[nodiscard]] std::shared_ptr<Mediator> retrieveMediator(const QString& name) const;
    void removeMediator(const QString& name);
    /// Ends every mediator, newest first, without its onRemove: the run is over and nobody is left to tell.
    void dropMediators();

    template <class CommandClass, class Body>
    void registerCommand(Topic<Body> topic) {
        addObserver(topic.key(), {lifetime(), [](const void* body) {
                                      const auto command = std::make_shared<CommandClass>();
                                      if constexpr (requires { command->execute(); })
                                          command->execute();
                                      else
                                          command->execute(*static_cast<const Body*>(body));
                                  }});
    }

    /// Receives `topic` for as long as `owner` lasts. `handler` takes the body, or nothing.
    template <class Body, class Handler>
    void observe(Topic<Body> topic, Lifetime owner, Handler handler) {
        addObserver(topic.key(),
                    {std::move(owner), [handler](const void* body) mutable { callWithPayload<Body>(handler, body); }});
    }

    template <class Body>
    void sendNotification(Topic<Body> topic, std::type_identity_t<Body> body) {
        handleNotification(topic.key(), &body);
    }
    void sendNotification(Topic<> topic) { handleNotification(topic.key(), nullptr); }

private:
    using ErasedHandler = Callback<void(const void*)>;
    struct Observer {
        MessageKey key;
        ErasedHandler handler;
    };

    [[nodiscard]] Proxy& requireProxy(const QString& name) const;
    void addObserver(MessageKey key, ErasedHandler handler);
    void handleNotification(MessageKey key, const void* body);

    std::vector<Observer> m_observers;
    std::vector<std::shared_ptr<Proxy>> m_proxies;
    std::vector<std::shared_ptr<Mediator>> m_mediators;
};

/// The facade of this run. Throws std::logic_error when there is none.
Facade& facade();

} // namespace gearwick
