/*
 * Holds a line of text with a caret and an anchor, both counted in UTF-16 code units, and turns
 * keys and input method events into edits. Each key is tried as a move, then as a shortcut, then
 * as erasing or typing. Edits first put the anchor and the caret around what is to go and then
 * call replaceSelection, which makes the change and leaves nothing selected. Text from outside is
 * first flattened to one line and cut to the room that is left.
 */
#include "platform/controls/text/EditableText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

namespace gearwick {

namespace {

/// More than any field needs, and little enough to lay out at every key.
constexpr int MAX_LENGTH = 10'000;

// Tabs are control characters too, so they become blanks in pasted text, and a key that yields one
// types nothing.
bool breaksLine(QChar character) {
    const QChar::Category category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString asOneLine(QString text, int maxLength) {
    // The pair goes first, or a Windows line end would become two blanks.
    text.replace("\r\n", " ");
    std::replace_if(text.begin(), text.end(), breaksLine, QChar(' '));
    // The first unit to be dropped tells whether the cut splits a surrogate pair. With a limit of
    // 5 and a pair at 4 and 5, only 4 units are kept.
    if (text.size() > maxLength)
        text.truncate(text[maxLength].isLowSurrogate() ? maxLength - 1 : maxLength);
    return text;
}

} // namespace

void EditableText::setText(const QString& text) {
    m_text = asOneLine(text, MAX_LENGTH);
    moveCaret(length(), Selection::Drop);
}

// Takes any index: it is clamped to the text and then moved back to the start of the character it
// falls in. Extend leaves the anchor where it is, so the selection grows or shrinks from there.
void EditableText::moveCaret(int index, Selection selection) {
    finishComposing();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, m_text);
    characters.setPosition(std::clamp(index, 0, length()));
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    // The finder gives -1 where it has no boundary, as in an empty text, and that has to become 0.
    m_caret = std::max(0, static_cast<int>(characters.position()));
    if (selection == Selection::Drop)
        m_anchor = m_caret;
}

// A word is a run without blanks. In "ab cd", index 4 selects 3 to 5, and index 2, just after the
// "b", selects 0 to 2. A secret is selected whole.
void EditableText::selectWordAt(int index) {
    int start = std::clamp(index, 0, length());
    int end = start;
    while (start > 0 && (m_secret || !m_text[start - 1].isSpace()))
        --start;
    while (end < length() && (m_secret || !m_text[end].isSpace()))
        ++end;
    moveCaret(start, Selection::Drop);
    moveCaret(end, Selection::Extend);
}

// What was being composed ends at the caret, so moving the anchor to its start makes it the
// selection to replace. With nothing composed before and nothing new, it returns early, since
// replacing would delete the user's selection.
void EditableText::compose(const QString& committed, const QString& composing) {
    if (m_composingLength > 0)
        m_anchor = m_caret - m_composingLength;
    else if (committed.isEmpty() && composing.isEmpty())
        return;
    replaceSelection(committed);
    const int start = m_caret;
    replaceSelection(composing);
    // This comes last because replaceSelection resets the length. Measuring by the caret counts
    // only what found room.
    m_composingLength = m_caret - start;
}

bool EditableText::applyKey(const KeyEvent& event) {
    const bool control = event.modifiers.testFlag(Qt::ControlModifier);
    // Some keyboards report AltGr, which types, as Control and Alt together.
    const bool shortcut = control && !event.modifiers.testFlag(Qt::AltModifier);
    // Moves go first because Control with an arrow is a move by words. A Control key that is no
    // shortcut falls through, so that Control with Backspace can still erase a word.
    if (applyMove(event) || (shortcut && applyShortcut(event.key)))
        return true;

    if (event.key == Qt::Key_Backspace || event.key == Qt::Key_Delete)
        erase(event.key == Qt::Key_Delete ? Direction::Forward : Direction::Back, control);
    else if (!shortcut && !event.text.isEmpty() && !breaksLine(event.text.front()))
        replaceSelection(event.text);
    else
        return false;
    return true;
}

bool EditableText::applyShortcut(int key) {
    switch (key) {
    case Qt::Key_A:
        moveCaret(0, Selection::Drop);
        moveCaret(length(), Selection::Extend);
        return true;
    case Qt::Key_C:
        copy();
        return true;
    case Qt::Key_X:
        copy();
        // Cutting a secret neither copies nor deletes, but the key still counts as handled.
        if (!m_secret)
            replaceSelection({});
        return true;
    case Qt::Key_V:
        // An empty clipboard leaves the selection alone instead of deleting it.
        if (const QString pasted = QGuiApplication::clipboard()->text(); !pasted.isEmpty())
            replaceSelection(pasted);
        return true;
    default:
        return false;
    }
}

bool EditableText::applyMove(const KeyEvent& event) {
    const Selection selection = event.modifiers.testFlag(Qt::ShiftModifier) ? Selection::Extend : Selection::Drop;
    const bool byWord = event.modifiers.testFlag(Qt::ControlModifier);
    // Without Shift, an arrow leaves a selection by its edge instead of taking a step: from 2 to
    // 5, Left goes to 2 and Right to 5.
    const bool collapses = selection == Selection::Drop && selectionLength() > 0;
    switch (event.key) {
    case Qt::Key_Left:
        moveCaret(collapses ? selectionStart() : step(Direction::Back, byWord), selection);
        return true;
    case Qt::Key_Right:
        moveCaret(collapses ? selectionStart() + selectionLength() : step(Direction::Forward, byWord), selection);
        return true;
    case Qt::Key_Home:
        moveCaret(0, selection);
        return true;
    case Qt::Key_End:
        moveCaret(length(), selection);
        return true;
    default:
        return false;
    }
}

void EditableText::replaceSelection(const QString& text) {
    finishComposing();
    // The selected text makes room for the new: a full text with 3 units selected still takes 3.
    // As the length never passes MAX_LENGTH, the room is never negative.
    const QString inserted = asOneLine(text, MAX_LENGTH - length() + selectionLength());
    const int start = selectionStart();
    m_text.replace(start, selectionLength(), inserted);
    m_caret = m_anchor = start + static_cast<int>(inserted.size());
}

void EditableText::erase(Direction direction, bool byWord) {
    // Without a selection, the stretch up to the next stop is selected and then removed. At either
    // end of the text that stretch is empty.
    if (selectionLength() == 0)
        m_anchor = step(direction, byWord);
    replaceSelection({});
}

void EditableText::copy() const {
    if (!m_secret && selectionLength() > 0)
        QGuiApplication::clipboard()->setText(m_text.mid(selectionStart(), selectionLength()));
}

int EditableText::step(Direction direction, bool byWord) const {
    const bool forward = direction == Direction::Forward;
    const int end = forward ? length() : 0;
    // Stopping at words would show where a secret has its blanks.
    if (byWord && m_secret)
        return end;

    QTextBoundaryFinder finder(byWord ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme, m_text);
    finder.setPosition(m_caret);
    while ((forward ? finder.toNextBoundary() : finder.toPreviousBoundary()) >= 0) {
        // Word steps stop only where a word starts: in "ab cd", forward from 0 passes the end of
        // "ab" at 2 and stops at 3. From there no word follows, so the step goes to the end, 5.
        if (!byWord || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            return static_cast<int>(finder.position());
    }
    return end;
}

} // namespace gearwick
