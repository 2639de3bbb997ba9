/*
 * Drives sign-in journeys through taps, key presses and waits on the driver it is handed, keeping
 * no state of its own. Larger steps are built from smaller ones: signIn() calls submitLogin(),
 * which fills each field through fillIn() and replaceText(). The browser visit is played without a
 * browser, by switching the runtime's activity and handing it the URL.
 */
#include "support/AppSignInSteps.h"

#include "model/Notifications.h"
#include "model/users/UsersProxy.h"
#include "view/WindowMediator.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/core/AlertView.h"

namespace gearwick::test {

void waitForScreensToRest(AppDriver& app) {
    app.waitUntil([] { return !WindowMediator::current().inTransition(); }, "the end of the fade");
}

void closeBox(AppDriver& app) {
    app.tapText(AppDriver::text("mob_signup", "close"));
    app.waitUntil([&] { return !app.shown<AlertView>(); }, "the box to go");
}

void replaceText(AppDriver& app, const QString& text) {
    // Selecting everything first lets a single Backspace empty the field, whatever its length.
    app.pressKey(Qt::Key_A, Qt::ControlModifier);
    app.pressKey(Qt::Key_Backspace);
    app.type(text);
}

void fillIn(AppDriver& app, const QString& fieldName, const QString& text) {
    waitForScreensToRest(app);
    app.tapNamed(fieldName);
    replaceText(app, text);
}

void openLoginScreen(AppDriver& app) {
    waitForScreensToRest(app);
    app.tapNamed("garageButton");
    app.waitFor<LoginScreen>();
    waitForScreensToRest(app);
}

void submitLogin(AppDriver& app, const QString& username, const QString& password) {
    app.waitFor<LoginScreen>();
    fillIn(app, "username", username);
    fillIn(app, "password", password);
    app.pressKey(Qt::Key_Return);
}

void signIn(AppDriver& app) {
    submitLogin(app);
    app.waitUntil([&] { return !app.shown<LoginScreen>(); }, "the sign-in");
}

void signInThroughGate(AppDriver& app) {
    waitForScreensToRest(app);
    // Sent straight to the facade, so no particular button has to be on the shown screen.
    facade().sendNotification(Notifications::AUTHENTICATE_USER);
    signIn(app);
}

void logOut(AppDriver& app) {
    waitForScreensToRest(app);
    app.tapNamed("logout");
    closeBox(app);
}

QString signedInName() {
    const auto user = facade().retrieveProxy<UsersProxy>().currentUser();
    return user ? user->username : QString();
}

void returnFromBrowser(AppDriver& app, const QString& url) {
    runtime().setActive(false);
    // Gives the application a step while it is inactive; the URL follows only once it is active
    // again.
    app.step();
    runtime().setActive(true);
    runtime().invoke({QStringList{url}});
}

void consentInBrowser(AppDriver& app) {
    app.waitUntil([&] { return !app.browser->openedUrls.isEmpty(); }, "the browser");
    // Taking the page off the list makes a second call wait for a newly opened page.
    returnFromBrowser(app, app.service.consent(app.browser->openedUrls.takeLast()));
}

} // namespace gearwick::test
