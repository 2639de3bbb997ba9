#pragma once

#include "model/languages/Multilingual.h"
#include "platform/controls/TextInput.h"

namespace gearwick {

class MultilingualLabel;

/// A one-line text input under a title. It sends CHANGE whenever its text changes.
///
/// The title, the masking and a text that the program sets take effect at the next drawing; until then text() gives
/// what the input shows.
class TextInputView : public Control, public Multilingual {
public:
    TextInputView();

    [[nodiscard]] const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    void setPassword(bool password);
    /// What the input holds now, as typed.
    [[nodiscard]] QString text() const { return m_textInput->text(); }
    void setText(const QString& text);

    /// The input inside, to move the focus to it or to hide it.
    [[nodiscard]] TextInput& textInput() const { return *m_textInput; }

    void updateWithLanguage(const Language& language) override;

    /// Called for the return key.
    Callback<void()> fun_enterPress;

protected:
    void draw() override;

private:
    std::shared_ptr<TextInput> m_textInput;
    std::shared_ptr<MultilingualLabel> m_titleLabel;
    QString m_title;
    bool m_password = false;
    std::optional<QString> m_pendingText;
};

} // namespace gearwick
