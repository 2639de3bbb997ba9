#pragma once

#include "model/languages/Multilingual.h"
#include "platform/controls/TextInput.h"

namespace gearwick {

class MultilingualLabel;

/// A one-line text input under a title. It sends CHANGE whenever its text changes.
class TextInputView : public Control, public Multilingual {
public:
    TextInputView();

    [[nodiscard]] const QString& title() const;
    void setTitle(const QString& title);
    void setPassword(bool password) { m_textInput->setDisplayAsPassword(password); }
    [[nodiscard]] QString text() const { return m_textInput->text(); }
    void setText(const QString& text) { m_textInput->setText(text); }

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
};

} // namespace gearwick
