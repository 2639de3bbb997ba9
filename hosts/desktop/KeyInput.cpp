/*
 * Turns key presses and input method text into calls on the stage's keyboard, and answers the
 * input method's questions from the editor that has the focus. In the other direction, pressKey()
 * and updateInputMethod() tell the input method to ask again when its answers may be out of date.
 */
#include "hosts/desktop/KeyInput.h"

#include "platform/display/Stage.h"
#include "platform/runtime/UncaughtErrors.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

namespace gearwick {

namespace {

void pressKey(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back)
        stage().keyboard().pressKey({event.key(), event.text(), event.modifiers()});
    else if (!event.isAutoRepeat()) // Holding it must not leave screen after screen.
        stage().keyboard().pressKey({.key = Qt::Key_Back});
    // The key may have moved the cursor or changed the text that the input method last asked
    // about.
    QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void answer(QInputMethodQueryEvent& query) {
    const KeyboardClient* editor = stage().keyboard().focus();
    query.setValue(Qt::ImEnabled, editor != nullptr);
    if (!editor)
        return;
    const TextInputState state = editor->textInputState();
    const double scale = stage().contentScale();
    query.setValue(Qt::ImHints, state.hints.toInt());
    // The editor's rectangle is scaled to pixels: at a content scale of 2, a cursor at (10, 20)
    // that is 1 wide and 12 high is reported at (20, 40), 2 wide and 24 high.
    query.setValue(Qt::ImCursorRectangle, QTransform::fromScale(scale, scale).mapRect(state.cursorRect));
    // A password is none of the input method's business.
    if (state.hints.testFlag(Qt::ImhHiddenText))
        return;
    query.setValue(Qt::ImSurroundingText, state.text);
    query.setValue(Qt::ImCursorPosition, state.cursor);
    query.setValue(Qt::ImAnchorPosition, state.anchor);
}

void enterText(const QInputMethodEvent& event) {
    stage().keyboard().enterText(event.commitString(), event.preeditString());
}

} // namespace

// Key releases are not among the handled types, so they return false and stay with the caller.
bool handleKeyInput(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
        guarded([&] { pressKey(static_cast<QKeyEvent&>(event)); });
        break;
    case QEvent::InputMethod:
        guarded([&] { enterText(static_cast<QInputMethodEvent&>(event)); });
        break;
    case QEvent::InputMethodQuery:
        guarded([&] { answer(static_cast<QInputMethodQueryEvent&>(event)); });
        break;
    default:
        return false;
    }
    event.accept();
    return true;
}

void updateInputMethod() {
    QInputMethod& inputMethod = *QGuiApplication::inputMethod();
    // Text that is still being composed is dropped first, so that it does not carry over into the
    // editor that has the focus now.
    inputMethod.reset();
    inputMethod.update(Qt::ImQueryAll);
    inputMethod.setVisible(stage().keyboard().focus() != nullptr);
}

} // namespace gearwick
