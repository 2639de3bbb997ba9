#pragma once

#include "platform/runtime/Callback.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace gearwick {

/// A key going down or repeating. The device's back key is Qt::Key_Back.
struct KeyEvent {
    int key = Qt::Key_unknown;
    /// What the key types, if anything.
    QString text;
    Qt::KeyboardModifiers modifiers;
};

/// What an input method needs to know of the text being edited.
struct TextInputState {
    QString text;
    int cursor = 0;
    int anchor = 0;
    /// In stage points.
    QRectF cursorRect;
    Qt::InputMethodHints hints;
};

/// An editor that can hold the keyboard's focus.
class KeyboardClient {
public:
    /// Returns whether the key was used. Typed characters come here too, in `event.text`.
    virtual bool keyPressed(const KeyEvent& event) = 0;
    /// The input method has finished `committed` and is still composing `composing`; either may be empty.
    virtual void inputMethodText(const QString& committed, const QString& composing) = 0;
    /// The focus has gone to another client or to none.
    virtual void focusLost() = 0;
    [[nodiscard]] virtual TextInputState textInputState() const = 0;

protected:
    KeyboardClient() = default;
    virtual ~KeyboardClient() = default;
};

/// Routes keys: first to the client that has the focus, then to the key handlers, until one uses the key.
class Keyboard {
public:
    /// Gives `client` the focus for as long as `owner` lasts, which must not be longer than the client does.
    void setFocus(Lifetime owner, KeyboardClient& client);
    void clearFocus();
    /// Null when nothing has the focus.
    [[nodiscard]] KeyboardClient* focus() const { return m_focusOwner.alive() ? m_focus : nullptr; }

    /// Handlers are asked from the newest to the oldest and return whether they used the key.
    void addKeyHandler(Callback<bool(const KeyEvent&)> handler);

    /// For the host. Returns whether the key was used.
    bool pressKey(const KeyEvent& event);
    /// For the host: text from the input method.
    void enterText(const QString& committed, const QString& composing = {});
    /// For the host, which shows or hides the input method by focus().
    void setFocusHandler(Callback<void()> handler) { m_focusHandler = std::move(handler); }

private:
    void moveFocus(Lifetime owner, KeyboardClient* client);

    KeyboardClient* m_focus = nullptr;
    Lifetime m_focusOwner;
    Callback<void()> m_focusHandler;
    std::vector<Callback<bool(const KeyEvent&)>> m_keyHandlers;
};

} // namespace gearwick
