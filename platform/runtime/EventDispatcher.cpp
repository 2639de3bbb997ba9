/*
 * Delivers an event by first fixing the chain of objects it will visit and then letting each call
 * its listeners with a matching key, in the order they were added.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

namespace gearwick {

void EventDispatcher::addListener(MessageKey key, ErasedHandler handler) {
    // Sweeping only when the list is about to grow keeps adding cheap and the dead entries bounded.
    if (m_listeners.size() == m_listeners.capacity())
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.handler; });
    m_listeners.push_back({key, std::move(handler)});
}

void EventDispatcher::dispatch(MessageKey key, const void* payload, Bubbles bubbles) {
    // This shortcut holds only without bubbling, since an ancestor may have listeners when this
    // object has none.
    if (bubbles == Bubbles::No && m_listeners.empty())
        return;

    struct Stop {
        const EventDispatcher* dispatcher;
        std::shared_ptr<EventDispatcher> keptAlive;
    };
    std::vector<Stop> path;
    // The route is complete before a handler runs, so reparenting an object meanwhile does not
    // change it.
    for (auto* stop = this; stop; stop = bubbles == Bubbles::Yes ? stop->bubbleParent() : nullptr)
        path.push_back({stop, sharedFrom(stop)});

    Event event(*this);
    for (const Stop& stop : path) {
        stop.dispatcher->tellListeners(key, payload, event);
        if (event.m_stopped)
            break;
    }
}

void EventDispatcher::tellListeners(MessageKey key, const void* payload, Event& event) const {
    // A handler may add or clear listeners, which would invalidate a loop over m_listeners.
    std::vector<ErasedHandler> snapshot;
    for (const Listener& listener : m_listeners) {
        if (listener.key == key)
            snapshot.push_back(listener.handler);
    }
    for (const ErasedHandler& handler : snapshot)
        handler(payload, event);
}

} // namespace gearwick
