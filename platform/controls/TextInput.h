#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/TextFormat.h"
#include "platform/display/Keyboard.h"

#include <QMarginsF>

namespace gearwick {

class EditableText;
class TextLineView;

/// A one-line text field with a caret, a selection, the clipboard and input-method text. It sends CHANGE whenever its
/// text changes, also when the program sets it.
///
/// A tap gives it the focus. It loses the focus when it is hidden or disabled, when it leaves the stage, and at a tap
/// anywhere else.
class TextInput : public Control, private KeyboardClient {
public:
    /// The return key was pressed.
    static constexpr EventType<> ENTER{"enter"};

    TextInput();
    ~TextInput() override;

    /// With whatever the input method is still composing.
    [[nodiscard]] QString text() const;
    /// Puts the caret at the end. Line breaks become blanks.
    void setText(const QString& text);

    /// Masked text is shown as dots and never reaches the clipboard.
    void setDisplayAsPassword(bool password);

    /// The text is always left-aligned, and centred vertically.
    void setFormat(TextFormat format);
    void setPadding(QMarginsF padding);
    /// Stretched over the whole field.
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);

    [[nodiscard]] bool hasFocus() const { return m_focused; }
    /// Does nothing unless the field is on the stage, visible and enabled.
    void setFocus();
    void clearFocus();

    void setVisible(bool visible) override;

protected:
    void draw() override;
    [[nodiscard]] QSizeF measure() const override;
    void onDispose() override;

private:
    bool keyPressed(const KeyEvent& event) override;
    void inputMethodText(const QString& committed, const QString& composing) override;
    void focusLost() override;
    [[nodiscard]] TextInputState textInputState() const override;

    void handleTouch(const TouchEvent& event);
    void handleStageTouch(const TouchEvent& event);
    /// Runs a change of the text or the selection, and shows and announces what came of it.
    void edit(const std::function<void()>& change);
    void restartBlinking();
    [[nodiscard]] QString shownText() const;
    void updateLineText();

    std::unique_ptr<EditableText> m_editable;
    std::shared_ptr<TextLineView> m_line;
    std::shared_ptr<DisplayObject> m_background;
    TextFormat m_format;
    QMarginsF m_padding;
    bool m_password = false;
    bool m_focused = false;
    bool m_touchedSinceFocus = false;
    Scope m_focusScope{lifetime()};
    Scope m_blinkScope{lifetime()};
};

} // namespace gearwick
