#pragma once

#include "view/components/core/FormScreen.h"

namespace gearwick {

class MultilingualButton;
class TextInputView;

/// Asks for the e-mail address to which a new password is to be sent.
class ForgottenPasswordScreen : public FormScreen, public Multilingual {
public:
    static constexpr EventType<> EMAIL_CHANGED{"EmailChanged"};
    static constexpr EventType<> SEND_SELECTED{"SendSelected"};

    ForgottenPasswordScreen();

    [[nodiscard]] QString email() const;
    void setSendButtonEnabled(bool value);

    void updateWithLanguage(const Language& language) override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::shared_ptr<TextInputView> m_emailField;
    std::shared_ptr<MultilingualButton> m_sendButton;
};

} // namespace gearwick
