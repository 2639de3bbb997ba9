/*
 * Checks where Keyboard sends input: first to the focused client, then, if that declines a key, to
 * the key handlers. Editor stands in for a text field and records what reaches it in one string,
 * with a bar for each loss of focus.
 */
#include "platform/display/Keyboard.h"

#include <gtest/gtest.h>

namespace gearwick::test {
namespace {

/// Takes every key that types something.
struct Editor : LifetimeOwner, KeyboardClient {
    bool keyPressed(const KeyEvent& event) override {
        text += event.text;
        // A key without text is declined, which lets it go on to the handlers.
        return !event.text.isEmpty();
    }
    void inputMethodText(const QString& committed, const QString&) override { text += committed; }
    void focusLost() override { text += "|"; }
    [[nodiscard]] TextInputState textInputState() const override { return {.text = text}; }

    QString text;
};

TEST(Keyboard, TypesIntoTheFocusedEditorForAsLongAsItLives) {
    Keyboard keyboard;
    const auto first = std::make_shared<Editor>();
    auto second = std::make_shared<Editor>();
    keyboard.setFocus(first->lifetime(), *first);
    // Focusing the same client twice must not report a loss, so "a|" holds a single bar.
    keyboard.setFocus(first->lifetime(), *first);
    EXPECT_TRUE(keyboard.pressKey({Qt::Key_A, "a"}));
    keyboard.setFocus(second->lifetime(), *second);
    keyboard.enterText("b");
    EXPECT_EQ(first->text, "a|");
    EXPECT_EQ(second->text, "b");

    // Focus ends with the lifetime it was set with, and later input must cope with there being no
    // client.
    second.reset();
    EXPECT_EQ(keyboard.focus(), nullptr);
    EXPECT_FALSE(keyboard.pressKey({Qt::Key_C, "c"}));
    keyboard.enterText("d");
    keyboard.clearFocus();
}

TEST(Keyboard, OffersAnUnusedKeyToTheNewestHandlerFirst) {
    Keyboard keyboard;
    const auto editor = std::make_shared<Editor>();
    keyboard.setFocus(editor->lifetime(), *editor);
    std::string asked;
    const auto addHandler = [&](char name, bool uses) {
        keyboard.addKeyHandler({editor->lifetime(), [&asked, name, uses](const KeyEvent&) {
                                    asked += name;
                                    return uses;
                                }});
    };
    addHandler('a', true);
    addHandler('b', true);
    addHandler('c', false);
    // The editor uses "x", so no handler is asked. Back has no text: "c" is asked and declines,
    // "b" accepts, and "a" is not reached.
    keyboard.pressKey({Qt::Key_X, "x"});
    EXPECT_TRUE(keyboard.pressKey({Qt::Key_Back}));
    EXPECT_EQ(asked, "cb");
}

} // namespace
} // namespace gearwick::test
