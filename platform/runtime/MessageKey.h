#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace gearwick {

/// What events and notifications are matched by: their name together with the type of what they carry.
struct MessageKey {
    std::string_view name;
    const std::type_info* payloadType;

    bool operator==(const MessageKey& other) const { return name == other.name && *payloadType == *other.payloadType; }
};

/// Calls `handler` with the payload behind `payload`, or without it when the handler takes none.
template <class Payload, class Handler>
void callWithPayload(Handler& handler, const void* payload) {
    if constexpr (std::is_invocable_v<Handler&>)
        handler();
    else
        handler(*static_cast<const Payload*>(payload));
}

} // namespace gearwick
