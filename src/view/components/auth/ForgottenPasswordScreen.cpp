/*
 * A form with one field, which reports edits and submission as events and leaves it to the
 * listener to read email() and to switch the button. The constructor makes the controls,
 * initialize() adds and wires them, updateWithLanguage() gives them their text, and draw() stacks
 * them.
 */
#include "view/components/auth/ForgottenPasswordScreen.h"

#include "view/components/auth/FormControls.h"
#include "view/components/core/MultilingualButton.h"
#include "view/components/core/Style.h"
#include "view/components/core/TextInputView.h"

namespace gearwick {

using namespace FormControls;

ForgottenPasswordScreen::ForgottenPasswordScreen()
    : m_emailField(field("email")), m_sendButton(submitButton("sendButton")) {
    setTitle("RESET PASSWORD");
}

QString ForgottenPasswordScreen::email() const {
    return m_emailField->text();
}

void ForgottenPasswordScreen::setSendButtonEnabled(bool value) {
    setAvailable(*m_sendButton, value);
}

void ForgottenPasswordScreen::updateWithLanguage(const Language& language) {
    const auto text = [&](const QString& key) { return language.translate("mob_signup", key).toUpper(); };
    setTitle(text("resetPassword"));
    titleLabel()->updateWithLanguage(language);
    // Qualified, because the screen's own setTitle() hides the function of that name in
    // FormControls.
    FormControls::setTitle(*m_emailField, text("email"), language);
    setLabel(*m_sendButton, text("sendNewPassword"), language);
}

void ForgottenPasswordScreen::initialize() {
    FormScreen::initialize();
    scrollContainer()->addItem(m_emailField);
    scrollContainer()->addItem(m_sendButton);
    m_emailField->addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(EMAIL_CHANGED); });
    onSubmit(*m_emailField, *m_sendButton, {lifetime(), [this] { dispatchEvent(SEND_SELECTED); }});
}

void ForgottenPasswordScreen::draw() {
    FormScreen::draw();
    scrollContainer()->setSize(actualWidth(), actualHeight());
    // Placed from the top down, as each step reads the position and height of the control above.
    placeBelow(*m_emailField, *underlineQuad());
    placeBelow(*m_sendButton, *m_emailField);
}

} // namespace gearwick
