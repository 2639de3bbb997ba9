/*
 * Signs the user in by password or through a social network and leaves the screen once that has
 * worked. A password goes straight to the users proxy; Facebook and VK look for a stored record
 * first and open the browser if there is none; Twitter needs one exchange before the browser and
 * another after it. Records that arrive by notification join the same path in signInWith. Attempts
 * share two scopes, the name of the record in use and the Twitter overlay, and endAttempt clears
 * all of these before a new attempt starts. The proxy's notifications decide how an attempt ends.
 */
#include "view/LoginScreenMediator.h"

#include "model/core/Constants.h"
#include "model/sharing/SharingVkProxy.h"
#include "model/sharing/facebook/FacebookGraph.h"
#include "model/users/UsersProxy.h"
#include "model/users/social/NetworkRecords.h"
#include "platform/runtime/Runtime.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/core/AlertView.h"

namespace gearwick {

using namespace Notifications;

namespace {

UsersProxy& users() {
    return facade().retrieveProxy<UsersProxy>();
}

void showTwitterError(const QString& error) {
    constexpr Seconds DURATION = 10s;
    // The answer may be a whole page, and a toast grows with its text.
    constexpr int MAX_LENGTH = 90;
    // Callers pass on whatever error they got, so an empty one has to show nothing. An answer of
    // 500 characters is cut to its first 90.
    if (!error.isEmpty())
        AlertView::show(error.left(MAX_LENGTH), DURATION);
}

} // namespace

// The level is taken at construction and must be read before this screen is counted in the stack:
// two screens at that moment give index 1, the upper of the two.
LoginScreenMediator::LoginScreenMediator(const std::shared_ptr<LoginScreen>& screen)
    : StackedScreenMediator(screen), m_screen(*screen), m_levelBelow(WindowMediator::current().stackSize() - 1) {}

void LoginScreenMediator::listNotificationInterests() {
    on(USER_LOGGED_IN, [this] { leaveOnceScreensRest(); });
    on(USER_REGISTERED, [this] { leaveOnceScreensRest(); });
    on(USER_LOGIN_FAILED, [this] { handleFailure(); });
    on(SN_USER_LOGGED_IN, [this](const SocialSignIn& record) { signInWith(record); });
    StackedScreenMediator::listNotificationInterests();
}

void LoginScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    // INITIALIZE applies the rule once before the user has typed anything.
    for (const auto event : {Control::INITIALIZE, LoginScreen::USERNAME_CHANGED, LoginScreen::PASSWORD_CHANGED})
        onView(event, [this] { applyButtonRule(); });
    onView(LoginScreen::LOGIN_SELECTED, [this] { signInByPassword(); });
    onView(LoginScreen::REGISTER_SELECTED, [] { sendNotification(DISPLAY_REGISTER_SCREEN); });
    onView(LoginScreen::PASSWORD_RESET_SELECTED, [] { sendNotification(DISPLAY_FORGOTTEN_PASSWORD_SCREEN); });
    onView(LoginScreen::FB_LOGIN_SELECTED, [this] {
        useRecordOrBrowser(UsersProxy::typeOfSN_FB, FacebookGraph::dialogUrl(constants().FACEBOOK_APP_ID));
    });
    onView(LoginScreen::VK_LOGIN_SELECTED,
           [this] { useRecordOrBrowser(UsersProxy::typeOfSN_VK, SharingVkProxy::VK_URL_LOGIN()); });
    onView(LoginScreen::TW_LOGIN_SELECTED, [this] { beginTwitter(); });
}

void LoginScreenMediator::onRemove() {
    StackedScreenMediator::onRemove();
    endAttempt();
}

void LoginScreenMediator::stackedScreenBackButtonSelectedHandler() {
    // During a fade the screen would stay, while those who wait for the sign-in were told that it is cancelled.
    if (WindowMediator::current().inTransition())
        return;
    // The attempt is given up before the screen goes. The cancel notification is sent only from
    // this handler, so a removal after a successful sign-in does not report a cancel.
    endAttempt();
    StackedScreenMediator::stackedScreenBackButtonSelectedHandler();
    sendNotification(USER_LOGIN_CANCELLED);
}

void LoginScreenMediator::applyButtonRule() {
    m_screen.setLoginButtonEnabled(!m_screen.username().isEmpty() && !m_screen.password().isEmpty());
}

// endAttempt has to come first: it hides the alert and applies the button rule again, which would
// undo the two lines after it.
void LoginScreenMediator::beginAttempt() {
    endAttempt();
    m_screen.setLoginButtonEnabled(false);
    showLoadingAlert();
}

/// A success that came after this would make the window take some other screen off the stack.
void LoginScreenMediator::endAttempt() {
    // Besides the proxy's login, two kinds of answers can still be on their way: m_attempt guards
    // those of the Twitter exchange, m_recordLookup the reading of a stored record.
    users().cancelLogin();
    m_attempt.cancel();
    m_recordLookup.cancel();
    m_recordInUse.clear();
    hideAlert();
    hideTwitterOverlay();
    applyButtonRule();
}

void LoginScreenMediator::handleFailure() {
    // Must precede endAttempt, which cancels the login and clears m_recordInUse. A stored record
    // is removed only if the service refused it; after any other failure it is kept for the next
    // try.
    if (users().wasLoginRefused())
        NetworkRecords::remove(m_recordInUse);
    endAttempt();
}

/// The window, or the registration screen, has usually taken this screen away already. Neither can when the answer
/// comes during a fade, or finds other screens on top than those it was asked from.
void LoginScreenMediator::leaveOnceScreensRest() {
    endAttempt();
    // Asks again in each frame, since one request may come at a moment when the window cannot act
    // on it. The mediator's lifetime ends the repetition.
    clock().everyFrame(lifetime(), [this](Seconds) { WindowMediator::current().popToRootScreen(m_levelBelow); });
}

void LoginScreenMediator::signInByPassword() {
    beginAttempt();
    users().login(m_screen.username(), m_screen.password());
}

void LoginScreenMediator::useRecordOrBrowser(const QString& typeOfSN, const QString& pageUrl) {
    // Done before the lookup starts, because it cancels m_recordLookup and would otherwise drop
    // the new lookup too.
    endAttempt();
    const QString pageWithState = users().beginHandOff(typeOfSN, pageUrl);
    // The page address is captured by value, as the record may be read after this method has
    // returned. A new attempt in the meantime cancels the scope, and the answer is then ignored.
    NetworkRecords::read(typeOfSN, {m_recordLookup.lifetime(), [this, pageWithState](const auto& record) {
                                        if (record)
                                            signInWith(*record);
                                        else
                                            openInBrowser(pageWithState);
                                    }});
}

void LoginScreenMediator::signInWith(const SocialSignIn& record) {
    if (record.typeOfSN == UsersProxy::typeOfSN_TW)
        return finishTwitter(record);

    // Stored before the service has accepted it, so the next tap on this network's button can do
    // without the browser. If the service refuses it, handleFailure removes it again.
    NetworkRecords::write(record);
    beginAttempt();
    // Set after beginAttempt, which clears it by way of endAttempt.
    m_recordInUse = record.typeOfSN;
    if (record.typeOfSN == UsersProxy::typeOfSN_FB)
        users().login({}, {}, {{"token", record.access_token}}, "accounts/signin/facebook");
    else
        users().login({}, {}, {{"token", record.access_token}, {"userId", record.user_id}}, "accounts/signin/vk");
}

void LoginScreenMediator::beginTwitter() {
    // The overlay also serves as the flag for a page address being fetched, so further taps are
    // ignored until it is hidden.
    if (m_twitterOverlay)
        return;
    endAttempt();
    users().setLoginThroughSN(UsersProxy::typeOfSN_TW);
    m_twitterOverlay = AlertView::show(translate("mob_alertsAndOverlays", "loading"), Alert::NO_TIMEOUT);
    m_twitter.begin({m_attempt.lifetime(), [this](const std::optional<QString>& pageUrl, const QString& error) {
                         hideTwitterOverlay();
                         if (pageUrl)
                             openInBrowser(*pageUrl);
                         showTwitterError(error);
                     }});
}

void LoginScreenMediator::finishTwitter(const SocialSignIn& grant) {
    // A grant that does not belong to the handshake held in m_twitter ends the attempt without a
    // message.
    if (!m_twitter.isGrantedBy(grant.oauth_token, grant.oauth_verifier))
        return endAttempt();

    // Cancels m_attempt, so it must run before that scope's lifetime is handed to the callback
    // below. A token only leads to the proxy's login, whose own notification then ends the
    // attempt; without a token the attempt ends in the callback.
    beginAttempt();
    const auto onToken = [this](const std::optional<FormFields>& form, const QString& error) {
        if (form)
            users().login({}, {}, *form, "accounts/signin/twitter");
        else
            endAttempt();
        showTwitterError(error);
    };
    m_twitter.finish(users().httpClient(), grant.oauth_verifier, {m_attempt.lifetime(), onToken});
}

/// A browser that does not take the page ends the attempt as a failed sign-in does.
void LoginScreenMediator::openInBrowser(const QString& pageUrl) {
    if (users().handOffToBrowser(pageUrl))
        return;
    endAttempt();
    AlertView::showBox(users().handOffRefusal());
}

void LoginScreenMediator::hideTwitterOverlay() {
    // The member is emptied in the same step, which lets beginTwitter run again.
    AlertView::hideAlertView(std::exchange(m_twitterOverlay, nullptr));
}

} // namespace gearwick
