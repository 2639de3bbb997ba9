#pragma once

#include "platform/runtime/Lifetime.h"

#include <functional>
#include <memory>
#include <utility>

namespace gearwick {

template <class Signature>
class Callback;

/// A function that dies with the object it belongs to: `{lifetime(), [this] { ... }}`.
///
/// Calling an empty or dead callback does nothing and gives a default result. While it runs, the owner and the function
/// itself stay alive, so it may destroy its owner or overwrite the variable that holds it.
template <class Result, class... Arguments>
class Callback<Result(Arguments...)> {
public:
    using Function = std::function<Result(Arguments...)>;

    Callback() = default;
    Callback(Lifetime lifetime, Function function)
        : m_lifetime(std::move(lifetime)),
          m_function(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

    /// Whether a call would reach the function.
    explicit operator bool() const { return m_function && m_lifetime.alive(); }

    [[nodiscard]] const Lifetime& lifetime() const { return m_lifetime; }

    Result operator()(Arguments... arguments) const {
        const auto pin = m_lifetime.pin();
        const auto function = m_function;
        if (!pin || !function)
            return Result();
        return (*function)(std::forward<Arguments>(arguments)...);
    }

private:
    Lifetime m_lifetime;
    std::shared_ptr<const Function> m_function;
};

} // namespace gearwick
