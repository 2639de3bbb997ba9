#pragma once

#include "platform/runtime/MessageKey.h"

namespace gearwick {

/// The name of a notification, which carries its body's type so that sender and receiver cannot disagree.
///
///     inline constexpr Topic<std::shared_ptr<Car>> CAR_LOADED{"CarLoaded"};
template <class Body = void>
struct Topic {
    std::string_view name;

    [[nodiscard]] MessageKey key() const { return {name, &typeid(Body)}; }
};

} // namespace gearwick
