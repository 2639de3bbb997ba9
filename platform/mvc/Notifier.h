#pragma once

#include "platform/mvc/Facade.h"
#include "platform/runtime/Lifetime.h"

namespace gearwick {

/// What proxies, mediators and commands share: a lifetime, and the way to the facade.
class Notifier : public LifetimeOwner {
protected:
    template <class Body>
    static void sendNotification(Topic<Body> topic, std::type_identity_t<Body> body) {
        facade().sendNotification(topic, std::move(body));
    }
    static void sendNotification(Topic<> topic) { facade().sendNotification(topic); }

    template <class ProxyClass>
    static ProxyClass& retrieveProxy() {
        return facade().retrieveProxy<ProxyClass>();
    }
};

} // namespace gearwick
