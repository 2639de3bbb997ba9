#pragma once

#include "platform/display/Keyboard.h"

#include <QString>

namespace gearwick {

/// The text of a one-line editor with its caret and selection, and what the keys do to them. The caret never stands
/// within a character that is made of several code units.
class EditableText {
public:
    enum class Selection { Drop, Extend };

    /// With the text that is being composed, which ends at the caret.
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] int caret() const { return m_caret; }
    /// The other end of the selection; the caret itself when nothing is selected.
    [[nodiscard]] int anchor() const { return m_anchor; }
    [[nodiscard]] int composingLength() const { return m_composingLength; }

    /// A secret is never copied, and does not give away where its words end.
    void setSecret(bool secret) { m_secret = secret; }

    void setText(const QString& text);
    void moveCaret(int index, Selection selection);
    void selectWordAt(int index);

    /// Replaces the selection, or what was being composed, by `committed` and `composing`.
    void compose(const QString& committed, const QString& composing);
    /// Keeps what was being composed as ordinary text.
    void finishComposing() { m_composingLength = 0; }
    /// Returns whether the key is one that types, moves, deletes or uses the clipboard.
    bool applyKey(const KeyEvent& event);

private:
    enum class Direction { Back, Forward };

    bool applyShortcut(int key);
    bool applyMove(const KeyEvent& event);
    void replaceSelection(const QString& text);
    void erase(Direction direction, bool byWord);
    void copy() const;
    /// The next place for the caret, a character or a word away.
    [[nodiscard]] int step(Direction direction, bool byWord) const;
    [[nodiscard]] int selectionStart() const { return std::min(m_caret, m_anchor); }
    [[nodiscard]] int selectionLength() const { return std::abs(m_caret - m_anchor); }
    [[nodiscard]] int length() const { return static_cast<int>(m_text.size()); }

    QString m_text;
    int m_caret = 0;
    int m_anchor = 0;
    int m_composingLength = 0;
    bool m_secret = false;
};

} // namespace gearwick
