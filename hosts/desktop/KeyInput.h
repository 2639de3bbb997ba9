#pragma once

class QEvent;

// Connects a window's keys and the system's input method with the stage's keyboard.

namespace gearwick {

/// Whether the event was a key's or the input method's. Escape is the back key.
bool handleKeyInput(QEvent& event);

/// Shows the input method when an editor has the stage's focus, and hides it when none has.
void updateInputMethod();

} // namespace gearwick
