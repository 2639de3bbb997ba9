#pragma once

#include "platform/runtime/Callback.h"
#include "platform/runtime/MessageKey.h"

#include <vector>

namespace gearwick {

class EventDispatcher;

/// The name of an event, which carries its payload's type so that sender and listener cannot disagree.
///
///     static constexpr EventType<PartColor> COLOR_SELECTED{"ColorSelected"};
template <class Payload = void>
struct EventType {
    std::string_view name;

    [[nodiscard]] MessageKey key() const { return {name, &typeid(Payload)}; }
};

/// One dispatch under way, for the listeners that need more than the payload.
class Event {
public:
    /// The object that dispatched the event.
    [[nodiscard]] EventDispatcher& target() const { return m_target; }
    /// Keeps the event from bubbling further; the other listeners of the present object still get it.
    void stopPropagation() { m_stopped = true; }

private:
    friend class EventDispatcher;
    explicit Event(EventDispatcher& target) : m_target(target) {}

    EventDispatcher& m_target;
    bool m_stopped = false;
};

/// Sends typed events to listeners, at once and in the order in which they were added.
///
/// A listener may do anything: the sender and its bubble path stay alive until the dispatch ends, listeners added
/// meanwhile wait for the next event, and those whose lifetime ended meanwhile are skipped. To remove a listener, add
/// it with the lifetime of a Scope.
class EventDispatcher : public LifetimeOwner {
public:
    /// `handler` takes (), (payload), or (payload, Event&); without a payload, () or (Event&).
    template <class Payload, class Handler>
    void addEventListener(EventType<Payload> type, Lifetime owner, Handler handler) {
        addListener(type.key(), {std::move(owner), [handler](const void* payload, Event& event) mutable {
                                     deliver<Payload>(handler, payload, event);
                                 }});
    }

    /// Tells this object's listeners. The payload is taken by value, so no listener can pull it from under the next.
    template <class Payload>
    void dispatchEvent(EventType<Payload> type, std::type_identity_t<Payload> payload) {
        dispatch(type.key(), &payload, Bubbles::No);
    }
    void dispatchEvent(EventType<> type) { dispatch(type.key(), nullptr, Bubbles::No); }

    /// Tells this object's listeners and then those of each ancestor.
    template <class Payload>
    void bubbleEvent(EventType<Payload> type, std::type_identity_t<Payload> payload) {
        dispatch(type.key(), &payload, Bubbles::Yes);
    }
    void bubbleEvent(EventType<> type) { dispatch(type.key(), nullptr, Bubbles::Yes); }

    void removeEventListeners() { m_listeners.clear(); }

protected:
    /// The next object on an event's way up.
    [[nodiscard]] virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    enum class Bubbles { No, Yes };
    using ErasedHandler = Callback<void(const void*, Event&)>;
    struct Listener {
        MessageKey key;
        ErasedHandler handler;
    };

    template <class Payload, class Handler>
    static void deliver(Handler& handler, const void* payload, Event& event) {
        if constexpr (std::is_void_v<Payload>) {
            if constexpr (std::is_invocable_v<Handler&>)
                handler();
            else
                handler(event);
        } else if constexpr (std::is_invocable_v<Handler&, const Payload&, Event&>) {
            handler(*static_cast<const Payload*>(payload), event);
        } else {
            callWithPayload<Payload>(handler, payload);
        }
    }

    void addListener(MessageKey key, ErasedHandler handler);
    void dispatch(MessageKey key, const void* payload, Bubbles bubbles);
    void tellListeners(MessageKey key, const void* payload, Event& event) const;

    std::vector<Listener> m_listeners;
};

} // namespace gearwick
