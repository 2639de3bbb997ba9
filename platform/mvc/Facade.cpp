/*
 * Keeps the run's proxies, mediators and observers, and delivers a notification by calling the
 * handlers stored under its key. Observers aren't removed when their owner ends: their callbacks
 * go dead, do nothing when called, and are swept out when the next observer is added.
 */
#include "platform/mvc/Facade.h"

#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

namespace gearwick {

namespace {

Facade* currentFacade = nullptr;

} // namespace

Facade::Facade() {
    if (currentFacade)
        throw std::logic_error("There is a facade already");
    currentFacade = this;
}

Facade::~Facade() {
    // Observers go first, so nothing is delivered during the teardown. Mediators go before the
    // proxies they may use, and currentFacade stays set until the end, so facade() still works in
    // their destructors.
    m_observers.clear();
    dropMediators();
    while (!m_proxies.empty()) {
        const auto proxy = std::move(m_proxies.back());
        m_proxies.pop_back();
    }
    currentFacade = nullptr;
}

void Facade::registerProxy(const std::shared_ptr<Proxy>& proxy) {
    // Stored before onRegister(), which can therefore already retrieve the proxy. Names aren't
    // checked here; with duplicates, requireProxy() finds the earliest.
    m_proxies.push_back(proxy);
    proxy->onRegister();
}

Proxy& Facade::requireProxy(const QString& name) const {
    for (const auto& proxy : m_proxies) {
        if (proxy->proxyName() == name)
            return *proxy;
    }
    throw std::logic_error("No proxy is registered as " + name.toStdString());
}

void Facade::registerMediator(const std::shared_ptr<Mediator>& mediator) {
    if (retrieveMediator(mediator->mediatorName()))
        return;
    m_mediators.push_back(mediator);
    // Interests come first, so the mediator also receives what its own onRegister() sends.
    mediator->listNotificationInterests();
    mediator->onRegister();
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const QString& name) const {
    const auto found = std::find_if(m_mediators.begin(), m_mediators.end(),
                                    [&](const auto& mediator) { return mediator->mediatorName() == name; });
    return found == m_mediators.end() ? nullptr : *found;
}

void Facade::removeMediator(const QString& name) {
    const auto mediator = retrieveMediator(name);
    if (!mediator)
        return;
    std::erase(m_mediators, mediator);
    // Cancelled before onRemove(), so notifications sent from there no longer reach this mediator,
    // while its own lifetime lasts until onRemove() returns or throws.
    mediator->m_registration.cancel();
    const auto endAfterwards = qScopeGuard([&] { mediator->endLifetime(); });
    mediator->onRemove();
}

void Facade::dropMediators() {
    // All lifetimes end before the first mediator is released, so no callback bound to one can run
    // while others are destroyed.
    for (const auto& mediator : m_mediators)
        mediator->endLifetime();
    while (!m_mediators.empty()) {
        const auto mediator = std::move(m_mediators.back());
        m_mediators.pop_back();
    }
}

void Facade::addObserver(MessageKey key, ErasedHandler handler) {
    std::erase_if(m_observers, [](const Observer& observer) { return !observer.handler; });
    m_observers.push_back({key, std::move(handler)});
}

void Facade::handleNotification(MessageKey key, const void* body) {
    // Handlers may add observers, which would upset a loop over m_observers itself. If the first
    // handler removes the second one's mediator, the second is still in the snapshot, but its call
    // does nothing.
    std::vector<ErasedHandler> snapshot;
    for (const Observer& observer : m_observers) {
        if (observer.key == key)
            snapshot.push_back(observer.handler);
    }
    for (const ErasedHandler& handler : snapshot)
        handler(body);
}

Facade& facade() {
    if (!currentFacade)
        throw std::logic_error("There is no facade");
    return *currentFacade;
}

} // namespace gearwick
