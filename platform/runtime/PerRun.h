#pragma once

#include <functional>
#include <utility>

namespace gearwick {

/// Puts every PerRun value back to what it was at the start. Whoever ends a run calls it while the stage and the
/// runtime still exist, since the values may hold textures and loaders.
void resetPerRunValues();

namespace detail {
void addPerRunReset(std::function<void()> reset);
}

/// A static variable that lasts for one run of the application, so that a process can hold one run after another.
///
///     static inline PerRun<int> openLoads{0};
template <class T>
class PerRun {
public:
    PerRun() {
        detail::addPerRunReset([this] { set(T()); });
    }
    explicit PerRun(T initial) : m_value(initial) {
        detail::addPerRunReset([this, initial] { set(initial); });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    PerRun& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    operator const T&() const { return m_value; } // NOLINT(google-explicit-constructor): it stands for its value.
    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    /// The old value goes only after the new one is in place, because its destructor may look here.
    void set(T value) { [[maybe_unused]] const T old = std::exchange(m_value, std::move(value)); }

    T m_value{};
};

} // namespace gearwick
