#include "platform/runtime/Lifetime.h"

namespace gearwick {

/// Exists exactly as long as the lifetime lasts. An object's token names the object, a scope's token its parent.
struct Lifetime::Token {
    const LifetimeOwner* owner = nullptr;
    std::optional<Lifetime> parent;
};

namespace {

/// An expired pointer still remembers its control block, which tells "being destroyed" from "being constructed".
bool wasEverShared(const std::weak_ptr<const LifetimeOwner>& pointer) {
    const std::weak_ptr<const LifetimeOwner> never;
    return pointer.owner_before(never) || never.owner_before(pointer);
}

} // namespace

Lifetime::Pin Lifetime::pin() const {
    const auto token = m_token.lock();
    if (!token)
        return {};
    if (token->parent)
        return token->parent->pin();

    Pin pin;
    const auto owner = token->owner ? token->owner->weak_from_this() : std::weak_ptr<const LifetimeOwner>();
    pin.m_owner = owner.lock();
    pin.m_alive = pin.m_owner || !wasEverShared(owner);
    return pin;
}

LifetimeOwner::LifetimeOwner() : m_token(std::make_shared<Lifetime::Token>(Lifetime::Token{this, std::nullopt})) {}

LifetimeOwner::~LifetimeOwner() = default;

Lifetime Scope::lifetime() {
    if (!m_token)
        m_token = std::make_shared<Lifetime::Token>(Lifetime::Token{nullptr, m_parent});
    return Lifetime(m_token);
}

Lifetime Scope::renew() {
    cancel();
    return lifetime();
}

} // namespace gearwick
