#pragma once

#include "model/users/social/TwitterHandshake.h"
#include "view/core/StackedScreenMediator.h"

namespace gearwick {

class LoginScreen;
namespace Notifications {
struct SocialSignIn;
}

/// Signs the user in, by name and password or through Facebook, VK or Twitter. One attempt runs at a time: a new one,
/// or leaving the screen, gives up the one before. Nothing waits while the user is in the browser.
class LoginScreenMediator : public StackedScreenMediator {
public:
    explicit LoginScreenMediator(const std::shared_ptr<LoginScreen>& screen);

protected:
    void listNotificationInterests() override;
    void onRegister() override;
    void onRemove() override;
    void stackedScreenBackButtonSelectedHandler() override;

private:
    void applyButtonRule();
    void beginAttempt();
    void endAttempt();
    void handleFailure();
    void leaveOnceScreensRest();

    void signInByPassword();
    void useRecordOrBrowser(const QString& typeOfSN, const QString& pageUrl);
    void openInBrowser(const QString& pageUrl);
    void signInWith(const Notifications::SocialSignIn& record);
    void beginTwitter();
    void finishTwitter(const Notifications::SocialSignIn& grant);
    void hideTwitterOverlay();

    LoginScreen& m_screen;
    /// The stack index of the screen that asked for the sign-in.
    int m_levelBelow;
    /// The network whose record the running attempt posts; empty for any other attempt.
    QString m_recordInUse;
    TwitterHandshake m_twitter;
    std::shared_ptr<AlertView> m_twitterOverlay;
    Scope m_attempt{lifetime()};
    Scope m_recordLookup{lifetime()};
};

} // namespace gearwick
