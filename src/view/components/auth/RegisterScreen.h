#pragma once

#include "view/components/core/FormScreen.h"

#include <array>

namespace gearwick {

class MultilingualButton;
class MultilingualCheck;
class TextInputView;

/// The form for a new account, with room for the service's complaint under each field.
class RegisterScreen : public FormScreen, public Multilingual {
public:
    static constexpr EventType<> EMAIL_CHANGED{"EmailChanged"};
    static constexpr EventType<> USERNAME_CHANGED{"UsernameChanged"};
    static constexpr EventType<> PASSWORD_CHANGED{"PasswordChanged"};
    static constexpr EventType<> AGREE_CHECK_CHANGED{"AgreeCheckChanged"};
    static constexpr EventType<> AGREEMENT_SELECTED{"AgreemnetSelected"};
    static constexpr EventType<> REGISTER_SELECTED{"RegisterSelected"};

    RegisterScreen();

    [[nodiscard]] QString email() const;
    [[nodiscard]] QString username() const;
    [[nodiscard]] QString password() const;
    [[nodiscard]] bool agree() const;
    [[nodiscard]] bool shouldSubscribe() const;
    void setRegisterButtonEnabled(bool value);

    void clearErrorLabels();
    /// `key` is "email", "username" or "password". Any other is reported in a box.
    void setErrorText(const QString& key, const QString& text);

    void updateWithLanguage(const Language& language) override;

protected:
    void initialize() override;
    void draw() override;

private:
    /// A field with its error label. The service and the translations both know it by `key`.
    struct Row {
        Row(QString key, EventType<> changed);

        QString key;
        EventType<> changed;
        std::shared_ptr<TextInputView> input;
        std::shared_ptr<MultilingualLabel> error;
    };

    [[nodiscard]] std::array<const Row*, 3> rows() const { return {&m_email, &m_username, &m_password}; }
    void layoutForm();

    Row m_email{"email", EMAIL_CHANGED};
    Row m_username{"username", USERNAME_CHANGED};
    Row m_password{"password", PASSWORD_CHANGED};
    std::shared_ptr<MultilingualCheck> m_agreeCheck;
    std::shared_ptr<MultilingualCheck> m_newsletterCheck;
    /// Lies over the words of the agreement check.
    std::shared_ptr<Button> m_agreementButton;
    std::shared_ptr<MultilingualButton> m_registerButton;
    std::shared_ptr<Quad> m_spacer;
};

} // namespace gearwick
