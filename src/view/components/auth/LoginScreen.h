#pragma once

#include "model/languages/Multilingual.h"
#include "view/components/core/StackedScreen.h"

#include <QImage>

#include <array>

namespace gearwick {

class MultilingualButton;
class Quad;
class ScrollContainer;
class TextInputView;

/// Where the user signs in, by name and password or through a social network.
class LoginScreen : public StackedScreen, public Multilingual {
public:
    static constexpr EventType<> USERNAME_CHANGED{"UsernameChanged"};
    static constexpr EventType<> PASSWORD_CHANGED{"PasswordChanged"};
    static constexpr EventType<> LOGIN_SELECTED{"LoginSelected"};
    static constexpr EventType<> REGISTER_SELECTED{"RegisterSelected"};
    static constexpr EventType<> PASSWORD_RESET_SELECTED{"PasswordResetSelected"};
    static constexpr EventType<> FB_LOGIN_SELECTED{"FB_LOGIN_SELECTED"};
    static constexpr EventType<> VK_LOGIN_SELECTED{"VK_LOGIN_SELECTED"};
    static constexpr EventType<> TW_LOGIN_SELECTED{"TW_LOGIN_SELECTED"};

    // The pictures that are built into the application, for this screen and others. Each call decodes a new one, and
    // none needs the interface textures.
    /// Shown from the start until the interface textures are in.
    [[nodiscard]] static QImage SPLASH_LOGO_CLASS();
    /// This screen's logo.
    [[nodiscard]] static QImage LOGO_CLASS_3();
    /// The watermark of photos for the gallery and of shared pictures.
    [[nodiscard]] static QImage LOGO_CLASS_4();
    /// The watermark of a saved tuning's uploaded pictures.
    [[nodiscard]] static QImage WATERMARK_FOR_SNAPSHOTS();

    LoginScreen();

    [[nodiscard]] QString username() const;
    [[nodiscard]] QString password() const;
    void setLoginButtonEnabled(bool value);

    [[nodiscard]] TextInputView& userInputView() const { return *m_userInputView; }
    [[nodiscard]] TextInputView& passwordInputView() const { return *m_passwordInputView; }
    [[nodiscard]] Button& faceBookButton() const { return *m_socialButtons[0]; }
    [[nodiscard]] Button& vkButton() const { return *m_socialButtons[1]; }
    [[nodiscard]] Button& twButton() const { return *m_socialButtons[2]; }

    void updateWithLanguage(const Language& language) override;

protected:
    void initialize() override;
    void draw() override;

private:
    /// Adds a button to the form.
    void addButton(const std::shared_ptr<Button>& button, EventType<> event);
    void layoutForm();
    void layoutSocialRow(double top);

    std::shared_ptr<Quad> m_background;
    std::shared_ptr<ScrollContainer> m_scrollContainer;
    std::shared_ptr<DisplayObject> m_logo;
    std::shared_ptr<TextInputView> m_userInputView;
    std::shared_ptr<TextInputView> m_passwordInputView;
    std::shared_ptr<MultilingualButton> m_resetLink;
    std::shared_ptr<MultilingualButton> m_loginButton;
    std::shared_ptr<MultilingualButton> m_registerLink;
    std::array<std::shared_ptr<Button>, 3> m_socialButtons;
};

} // namespace gearwick
