#pragma once

#include "support/AppDriver.h"

namespace gearwick::test {

/// Waits until the screens have stopped fading, and so take touches and requests again.
void waitForScreensToRest(AppDriver& app);

/// Waits for a box, taps its close button and waits until it has gone.
void closeBox(AppDriver& app);

/// Types `text` in place of what the field with the focus holds.
void replaceText(AppDriver& app, const QString& text);

/// Taps the text field of this name, and types `text` in place of what it holds.
void fillIn(AppDriver& app, const QString& fieldName, const QString& text);

/// Taps the home screen's garage button, with nobody signed in, and waits for the login screen.
void openLoginScreen(AppDriver& app);

/// Waits for the login screen, fills it in and presses Enter. The answer has not come yet.
void submitLogin(AppDriver& app, const QString& username = StandIn::USERNAME,
                 const QString& password = StandIn::PASSWORD);

/// Waits for the login screen, signs in as the demo user, and waits until that screen has gone.
void signIn(AppDriver& app);

/// Passes the sign-in gate as the demo user from the screen that is shown, which is then shown again.
void signInThroughGate(AppDriver& app);

/// Waits for the home screen, and signs out there.
void logOut(AppDriver& app);

/// Empty when nobody is signed in.
[[nodiscard]] QString signedInName();

/// Goes to the background and comes back with `url`, as after a visit to the browser.
void returnFromBrowser(AppDriver& app, const QString& url);

/// Waits until the application has opened a social network's page, allows access there and comes back. The page is
/// taken off the browser's list.
void consentInBrowser(AppDriver& app);

} // namespace gearwick::test
