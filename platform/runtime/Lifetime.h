#pragma once

#include <memory>
#include <optional>

namespace gearwick {

class LifetimeOwner;

/// Names the object that a listener, tween, delayed call or request belongs to. It is a cheap value that keeps nothing
/// alive; a default-constructed one has already ended.
class Lifetime {
public:
    /// Keeps the owner from being destroyed while one of its callbacks runs. False when the lifetime has ended.
    class Pin {
    public:
        explicit operator bool() const { return m_alive; }

    private:
        friend class Lifetime;
        std::shared_ptr<const LifetimeOwner> m_owner;
        bool m_alive = false;
    };

    Lifetime() = default;

    [[nodiscard]] bool alive() const { return static_cast<bool>(pin()); }
    [[nodiscard]] Pin pin() const;

private:
    friend class LifetimeOwner;
    friend class Scope;
    struct Token;

    explicit Lifetime(const std::shared_ptr<const Token>& token) : m_token(token) {}

    std::weak_ptr<const Token> m_token;
};

/// The base of every object that hands out callbacks. Its lifetime is valid from its constructor on and is over before
/// its destructor starts. Make it with std::make_shared: only then can it be pinned while a callback runs.
class LifetimeOwner : public std::enable_shared_from_this<LifetimeOwner> {
public:
    LifetimeOwner(const LifetimeOwner&) = delete;
    LifetimeOwner& operator=(const LifetimeOwner&) = delete;
    virtual ~LifetimeOwner();

    [[nodiscard]] Lifetime lifetime() const { return Lifetime(m_token); }

protected:
    LifetimeOwner();

    /// Drops, for good, everything that belongs to this object, although the object itself lives on.
    void endLifetime() { m_token.reset(); }

private:
    std::shared_ptr<const Lifetime::Token> m_token;
};

/// A share in the ownership of `object`; null while it is being constructed or destroyed.
template <class T>
std::shared_ptr<T> sharedFrom(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

/// A lifetime that can be cut short: the way to remove a listener or to cancel a delayed call.
///
///     Scope m_hideTimer{lifetime()};
///     clock().delayCall(m_hideTimer.renew(), 2s, [this] { hide(); });
class Scope {
public:
    /// A scope without an owner, for tests and for objects that no callback can destroy.
    Scope() = default;
    /// A scope that also ends with `parent`, and pins its owner.
    explicit Scope(Lifetime parent) : m_parent(std::move(parent)) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    [[nodiscard]] Lifetime lifetime();
    /// Drops all that was registered with this scope so far. The scope can be used again.
    void cancel() { m_token.reset(); }
    /// Cancels, and gives the fresh lifetime.
    [[nodiscard]] Lifetime renew();

private:
    std::optional<Lifetime> m_parent;
    std::shared_ptr<const Lifetime::Token> m_token;
};

} // namespace gearwick
