/*
 * Sends the registration form to the users proxy and shows the complaints that come back next to
 * the fields they name. The button follows the form's contents, is blocked while a request runs
 * and is freed again by a failure. Success removes this screen together with the login screen
 * below it. A failure is sorted by the shape of its answer: a text needs nothing more, complaints
 * go to their fields, and anything else gets a general message.
 */
#include "view/RegisterScreenMediator.h"

#include "model/Notifications.h"
#include "model/users/UsersProxy.h"
#include "view/WindowMediator.h"
#include "view/components/auth/RegisterScreen.h"
#include "view/components/auth/UserAgreementView.h"
#include "view/components/core/AlertView.h"

namespace gearwick {

namespace {

/// The entries that name a field, of an answer that may be a list or a keyed record.
std::vector<QJsonObject> complaintsOf(const QJsonValue& answer) {
    std::vector<QJsonObject> complaints;
    const auto collect = [&](const auto& entries) {
        for (const auto& entry : entries) {
            if (QJsonObject complaint = entry.toObject(); complaint.value("param").isString())
                complaints.push_back(std::move(complaint));
        }
    };
    // Qt returns an empty container when the value is of the other kind, so at most one of these
    // calls finds entries. Entries that are not objects turn into empty ones and fail the "param"
    // test: of [{"param": "email"}, "x"] only the first is kept.
    collect(answer.toArray());
    collect(answer.toObject());
    return complaints;
}

} // namespace

RegisterScreenMediator::RegisterScreenMediator(const std::shared_ptr<RegisterScreen>& screen)
    : StackedScreenMediator(screen), m_screen(*screen) {}

void RegisterScreenMediator::listNotificationInterests() {
    on(Notifications::USER_REGISTERED, [this] { leaveWithLoginScreen(); });
    on(Notifications::USER_REGISTRATION_FAILED, [this](const QJsonValue& error) { handleFailure(error); });
    StackedScreenMediator::listNotificationInterests();
}

void RegisterScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    for (const auto event :
         {DisplayObject::ADDED_TO_STAGE, RegisterScreen::EMAIL_CHANGED, RegisterScreen::USERNAME_CHANGED,
          RegisterScreen::PASSWORD_CHANGED, RegisterScreen::AGREE_CHECK_CHANGED})
        onView(event, [this] { applyButtonRule(); });
    onView(RegisterScreen::REGISTER_SELECTED, [this] { registerUser(); });
    onView(RegisterScreen::AGREEMENT_SELECTED,
           [] { UserAgreementView::show(AlertView::language().translate("userAgreement", "main")); });
}

void RegisterScreenMediator::applyButtonRule() {
    // The subscription choice is not part of the rule; it is merely passed on with the request.
    m_screen.setRegisterButtonEnabled(!m_screen.email().isEmpty() && !m_screen.username().isEmpty() &&
                                      !m_screen.password().isEmpty() && m_screen.agree());
}

void RegisterScreenMediator::registerUser() {
    showLoadingAlert();
    m_screen.setRegisterButtonEnabled(false);
    // Removes the complaints of the previous try, which would otherwise stand beside those of the
    // new answer.
    m_screen.clearErrorLabels();
    retrieveProxy<UsersProxy>().registerUser(m_screen.email(), m_screen.username(), m_screen.password(),
                                             m_screen.shouldSubscribe());
}

void RegisterScreenMediator::leaveWithLoginScreen() {
    constexpr int SIGN_IN_SCREENS = 2;
    hideAlert();
    auto& window = WindowMediator::current();
    // Counts down from the top, index stackSize() - 1, past the registration and login screens.
    // With four screens on the stack this gives 4 - 1 - 2 = 1, the screen under the login screen.
    window.popToRootScreen(window.stackSize() - 1 - SIGN_IN_SCREENS);
}

void RegisterScreenMediator::handleFailure(const QJsonValue& error) {
    hideAlert();
    // The user may try again at once; the fields' rule comes back with their next change.
    m_screen.setRegisterButtonEnabled(true);
    // A text has been shown by the HTTP client.
    if (error.isString())
        return;

    const auto complaints = complaintsOf(error);
    for (const QJsonObject& complaint : complaints)
        m_screen.setErrorText(complaint["param"].toString(),
                              translate("errorCodes", complaint["msg"].toVariant().toString()));
    // Covers answers that name no field, an empty list among them, so that the failure does not
    // pass in silence.
    if (complaints.empty())
        AlertView::showBox(translate("mob_alertsAndOverlays", "tryAgainLater"));
}

} // namespace gearwick
