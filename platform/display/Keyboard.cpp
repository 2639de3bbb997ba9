/*
 * Passes keys and input-method text to the client that has the focus, and unused keys on to the
 * handlers. Pinning the focus owner keeps the client valid during a call and skips one whose owner
 * has ended.
 */
#include "platform/display/Keyboard.h"

#include "platform/runtime/UncaughtErrors.h"

#include <algorithm>

namespace gearwick {

void Keyboard::setFocus(Lifetime owner, KeyboardClient& client) {
    moveFocus(std::move(owner), &client);
}

void Keyboard::clearFocus() {
    moveFocus({}, nullptr);
}

void Keyboard::addKeyHandler(Callback<bool(const KeyEvent&)> handler) {
    std::erase_if(m_keyHandlers, [](const auto& other) { return !other; });
    m_keyHandlers.push_back(std::move(handler));
}

bool Keyboard::pressKey(const KeyEvent& event) {
    // A key whose handler throws counts as used, or a failed step back would close the application.
    bool used = true;
    guarded([&] {
        // Returning here leaves `used` true.
        if (const auto pin = m_focusOwner.pin(); pin && m_focus->keyPressed(event))
            return;
        // A copy, as a handler may add another while it runs.
        const auto handlers = m_keyHandlers;
        used = std::any_of(handlers.rbegin(), handlers.rend(), [&](const auto& handler) { return handler(event); });
    });
    return used;
}

void Keyboard::enterText(const QString& committed, const QString& composing) {
    if (const auto pin = m_focusOwner.pin())
        guarded([&] { m_focus->inputMethodText(committed, composing); });
}

void Keyboard::moveFocus(Lifetime owner, KeyboardClient* client) {
    const auto previousOwner = std::exchange(m_focusOwner, std::move(owner)).pin();
    KeyboardClient* previous = std::exchange(m_focus, client);
    // A client that keeps the focus hears nothing. If its old owner had ended, the focus handler
    // still runs but focusLost() does not.
    if (previousOwner && previous == client)
        return;
    if (previousOwner)
        previous->focusLost();
    m_focusHandler();
}

} // namespace gearwick
