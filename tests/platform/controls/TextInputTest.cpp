/*
 * Types, taps and presses keys on a text field and reads back its text, which also reveals where
 * the caret was. Keys reach whichever field has the focus, so a test first gives it by a tap or a
 * call. The tests of masking and composing also look at the state that the field gives the input
 * method.
 */
#include "platform/controls/TextInput.h"

#include "ControlsFixture.h"
#include "platform/controls/Button.h"

#include <QClipboard>
#include <QGuiApplication>

namespace gearwick::test {
namespace {

class TextInputTest : public ControlsFixture {
protected:
    TextInputTest() { input->setFormat({"Arial", 14, 0xFFFFFF}); }

    /// It belongs to the whole display, which parallel tests share, so only one test here writes it.
    static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }
    void shortcut(int key) { pressKey(key, Qt::ControlModifier); }

    const std::shared_ptr<TextInput> input = place<TextInput>({100, 100, 200, 26});
};

TEST_F(TextInputTest, TakesKeysOnlyWhileItHasTheFocus) {
    const int& changes = count(*input, TextInput::CHANGE);
    const int& enters = count(*input, TextInput::ENTER);
    // Nothing has the focus yet, so this text goes nowhere, like the same word typed after the tap
    // outside the field.
    type("lost");
    tap(*input);
    type(QString::fromUtf8("Hi Ж"));
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(pressBack());
    tap({10, 10});
    type("lost");

    EXPECT_EQ(input->text(), QString::fromUtf8("Hi Ж"));
    // Four characters make four changes, and Return makes none. Setting a text from the program
    // counts once, and setting the same text again doesn't count.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(enters, 1);
    input->setText("set");
    input->setText("set");
    EXPECT_EQ(changes, 5);
}

TEST_F(TextInputTest, TheCaretBlinksOnlyWhileItHasTheFocus) {
    input->setFocus();
    // Taken right after the focus arrives, while the caret is lit. About half a second later it
    // has to look different.
    const QImage lit = screenshot();
    step(0.55s);
    EXPECT_FALSE(imagesMatch(screenshot(), lit));

    input->setVisible(false);
    // Hiding takes the focus away for good: showing the field again doesn't bring it back, and no
    // blinking is left running.
    input->setVisible(true);
    EXPECT_FALSE(input->hasFocus());
    EXPECT_TRUE(isAtRest());
}

TEST_F(TextInputTest, TheFocusMovesBetweenFieldsAndGoesWithTheField) {
    const auto next = place<TextInput>({100, 150, 200, 26});
    const auto button = place<Button>({0, 0, 50, 50});
    // A tap outside a field takes its focus away, so a focus given by a listener during such a tap
    // has to survive it.
    button->addEventListener(Button::TRIGGERED, lifetime(), [&] { input->setFocus(); });
    // The focus moves while the key is still being handled. The key must not reach the next field
    // as well.
    input->addEventListener(TextInput::ENTER, lifetime(), [&] { next->setFocus(); });

    tap(*button);
    type("a");
    pressKey(Qt::Key_Enter);
    type("b");
    tap(*input);
    type("c");
    input->removeFromParent();

    EXPECT_EQ(input->text(), "ac");
    EXPECT_EQ(next->text(), "b");
    EXPECT_EQ(stage().keyboard().focus(), nullptr);
}

TEST_F(TextInputTest, KeysMoveSelectAndDeleteWholeCharacters) {
    using Key = std::pair<int, Qt::KeyboardModifiers>;
    // The bar typed at the end marks the caret and replaces what is selected. The car symbol takes
    // two units in a QString, yet one Backspace deletes it and one Left passes it. Backspace at
    // the start does nothing, Ctrl+Shift+Right selects "red " with its space, and Left after
    // selecting everything goes to the start.
    const std::pair<std::vector<Key>, const char*> cases[] = {
        {{{Qt::Key_Backspace, {}}}, "red car |"},
        {{{Qt::Key_Left, {}}, {Qt::Key_Left, {}}}, "red car| 🚗"},
        {{{Qt::Key_Home, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}}}, "|ed car 🚗"},
        {{{Qt::Key_Home, {}}, {Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier}}, "|car 🚗"},
        {{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left, {}}}, "|red car 🚗"},
        {{{Qt::Key_A, Qt::ControlModifier}}, "|"},
    };
    input->setFocus();
    for (const auto& [keys, expected] : cases) {
        // Setting the text must also put the caret at the end and drop the selection left by the
        // case before.
        input->setText("red car 🚗");
        for (const auto& [key, modifiers] : keys)
            pressKey(key, modifiers);
        type("|");
        EXPECT_EQ(input->text(), expected);
    }
}

TEST_F(TextInputTest, AFingerPlacesTheCaretAndSelects) {
    input->setText("one two");
    // Just inside the left edge, before the first letter.
    tap({101, 113});
    type(">");
    EXPECT_EQ(input->text(), ">one two");

    // Time passes so that this tap doesn't join the next two.
    step(1s);
    // 148 lies within "two", and the double tap selects the whole word. The drag further down runs
    // from beyond the end back to just after the first character, so everything but ">" is
    // replaced.
    doubleTap({148, 113});
    type("2");
    EXPECT_EQ(input->text(), ">one 2");

    step(1s);
    drag({280, 113}, {108, 113});
    type("!");
    EXPECT_EQ(input->text(), ">!");
}

TEST_F(TextInputTest, CutsAndPastesOnOneLine) {
    input->setText("word");
    input->setFocus();
    shortcut(Qt::Key_A);
    shortcut(Qt::Key_X);
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(clipboard().text(), "word");

    // The line break of two characters becomes a single space.
    clipboard().setText("two\r\nlines");
    shortcut(Qt::Key_V);
    EXPECT_EQ(input->text(), "two lines");
}

TEST_F(TextInputTest, MaskedTextIsNeitherShownNorCopiedNorToldToTheInputMethod) {
    input->setDisplayAsPassword(true);
    // Both texts have six characters but very different widths, so equal pictures mean that no
    // letter shapes show through. They are taken before the field has the focus, which keeps the
    // caret out of them.
    input->setText("iiiiii");
    const QImage masked = screenshot();
    input->setText("SECRET");
    EXPECT_TRUE(imagesMatch(screenshot(), masked));

    input->setFocus();
    for (const int key : {Qt::Key_A, Qt::Key_C, Qt::Key_X})
        shortcut(key);
    // The clipboard belongs to the whole display, which other tests share, so only its lack of the secret is certain.
    EXPECT_FALSE(clipboard().text().contains("SECRET"));
    // Cutting is refused as a whole: the text stays, too.
    EXPECT_EQ(input->text(), "SECRET");
    EXPECT_FALSE(stage().keyboard().focus()->textInputState().text.contains("SECRET"));
}

TEST_F(TextInputTest, ComposedTextIsReplacedUntilItIsCommitted) {
    input->setText("a ");
    input->setFocus();
    Keyboard& keyboard = stage().keyboard();
    // The first argument is final text, the second the text still being composed. A new
    // composition replaces the last, so "c" and "caf" don't add up.
    keyboard.enterText("", "c");
    keyboard.enterText("", "caf");
    EXPECT_EQ(input->text(), "a caf");
    // The state for the input method leaves out the text being composed, while text() includes it.
    EXPECT_EQ(keyboard.focus()->textInputState().text, "a ");

    // Commits one word and starts composing another in one call. The empty call after it drops the
    // "x" again.
    keyboard.enterText("café", "x");
    keyboard.enterText("", "");
    EXPECT_EQ(input->text(), "a café");
}

TEST_F(TextInputTest, ALongTextScrollsWithinTheFieldToKeepTheCaretInView) {
    input->setText(QString(300, 'W'));
    input->setFocus();
    step();
    // The field spans 100 to 300, so the caret after the last letter stands at its right edge and,
    // after Home, at its left one.
    EXPECT_NEAR(stage().keyboard().focus()->textInputState().cursorRect.right(), 300, 1);
    EXPECT_TRUE(QRect(99, 100, 202, 26).contains(paintedArea(screenshot(), 0xFF000000)));

    pressKey(Qt::Key_Home);
    EXPECT_NEAR(stage().keyboard().focus()->textInputState().cursorRect.left(), 100, 1);
}

} // namespace
} // namespace gearwick::test
