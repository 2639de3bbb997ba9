/*
 * Puts the application together: it creates the HTTP client, registers the proxies and binds
 * notifications to commands. It also joins the model to the view, by handing the small functions
 * at the top to the client, to the global error handlers and to two proxies as callbacks, so that
 * their messages appear as alerts. Nothing is started by the constructor itself; startup() does
 * that by sending the STARTUP notification, to which StartupCommand is bound.
 */
#include "ApplicationFacade.h"

#include "controller/AuthUserCommand.h"
#include "controller/DisplayBrandsScreenCommand.h"
#include "controller/DisplayDownloadsPopUpCommand.h"
#include "controller/DisplayMoreCarsPopUpCommand.h"
#include "controller/DisplayTuningScreenCommand.h"
#include "controller/DisplayTuningSettingsPopUpCommand.h"
#include "controller/DisplayTuningSharingPopUpCommand.h"
#include "controller/DisplayTuningsDetailsScreenCommand.h"
#include "controller/DisplayTuningsListScreenCommand.h"
#include "controller/DisplayTunningNameInputPopUpCommand.h"
#include "controller/NavigationCommands.h"
#include "controller/SignInCommands.h"
#include "controller/StartupCommand.h"
#include "model/assets/AssetsProxy.h"
#include "model/brands/BrandsProxy.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/cars/CarsProxy.h"
#include "model/core/StoreWrites.h"
#include "model/core/http/HttpClient.h"
#include "model/core/http/caching/HttpFileCache.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/disks/DiskBrandsProxy.h"
#include "model/languages/LanguagesProxy.h"
#include "model/parts/PartSlotsProxy.h"
#include "model/settings/SettingsProxy.h"
#include "model/sharing/SharingProxy.h"
#include "model/sharing/SharingVkProxy.h"
#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"
#include "view/components/auth/LoginScreen.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/CustomAlertView.h"

namespace gearwick {

namespace {

void showRequestError(const QString& text) {
    constexpr int MAX_LENGTH = 140;
    // Cuts long texts and leaves shorter ones whole: of 200 characters the first 140 are shown.
    AlertView::showBox(text.left(MAX_LENGTH));
}

void showWritingError() {
    // The text is looked up when the error occurs, not when the handler is set, so it comes from
    // the language object of that moment.
    AlertView::showBox(AlertView::language().translate("mob_alertsAndOverlays", "carPartsNotCached"));
}

void showStoreWritingError() {
    AlertView::showBox(AlertView::language().translate("mob_alertsAndOverlays", "noEnoughDiskSpace"));
}

void showToast(const QString& text, Seconds duration) {
    AlertView::show(text, duration);
}

Callback<void()> showLastingToast(const QString& text) {
    // Shown without a timeout, so the caller has to call the returned function to hide it. That
    // function carries the lifetime of the toast, not of the caller, and hides this one toast.
    const auto toast = AlertView::show(text, Alert::NO_TIMEOUT);
    return {toast->lifetime(), [toast] { AlertView::hideAlertView(toast); }};
}

void showFinalBox(const QString& text, const QString& buttonTitle, const Callback<void()>& onButton) {
    // Wraps a callback without arguments in one that takes the button's bool and ignores it. The
    // wrapper keeps the lifetime of onButton, so it is bound to the same owner as the original.
    CustomAlertView::show(text, {{buttonTitle, {onButton.lifetime(), [onButton](bool) { onButton(); }}}},
                          Alert::NO_TIMEOUT, true);
}

} // namespace

ApplicationFacade::ApplicationFacade() {
    // Has to come first: initializeModel() passes the client to the proxies and sets a field on
    // it, which would go through a null pointer if the client were not there yet.
    initializeHttpClient();
    initializeModel();
    initializeController();
}

void ApplicationFacade::startup(Lifetime app) {
    // The notification carries both the lifetime, which is moved out of the parameter, and a share
    // in the HTTP client.
    sendNotification(Notifications::STARTUP, {std::move(app), m_httpClient});
}

void ApplicationFacade::initializeHttpClient() {
    // The cache is owned by the client alone. It is given a function to call for its directory and
    // not a finished path.
    m_httpClient =
        std::make_shared<HttpClient>(std::make_unique<HttpFileCache>(&HttpFileCache::applicationDirectoryFor));
    m_httpClient->onError = {lifetime(), showRequestError};
    m_httpClient->snapshotWatermark = LoginScreen::WATERMARK_FOR_SNAPSHOTS();
}

void ApplicationFacade::initializeModel() {
    // These two handlers belong to no single object, so setting them again replaces them for the
    // whole program. They are in place before the first proxy is built, which covers writes that a
    // proxy's constructor may cause.
    BitmapDataUtil::globalWritingErrorHandler = {lifetime(), showWritingError};
    StoreWrites::failureHandler = {lifetime(), showStoreWritingError};

    registerProxy(std::make_shared<AssetsProxy>());
    // Proxies that are given the client share this one instance, so its error handler and its
    // sign-in flag hold for all of them.
    registerProxy(std::make_shared<TuningsProxy>(m_httpClient));
    registerProxy(std::make_shared<BrandsProxy>(m_httpClient));
    registerProxy(std::make_shared<DiskBrandsProxy>(m_httpClient));
    registerProxy(std::make_shared<CarsProxy>(m_httpClient));
    registerProxy(std::make_shared<UsersProxy>(m_httpClient));
    registerProxy(std::make_shared<CarBackgroundsProxy>(m_httpClient));
    registerProxy(std::make_shared<LanguagesProxy>(m_httpClient));
    registerProxy(std::make_shared<PartSlotsProxy>());
    registerProxy(std::make_shared<SettingsProxy>());
    registerProxy(std::make_shared<SharingProxy>());
    registerProxy(std::make_shared<SharingVkProxy>());

    // A proxy can be retrieved only after it has been registered, so the callbacks are connected
    // down here.
    retrieveProxy<SharingProxy>().showLastingToast = {lifetime(), showLastingToast};
    auto& users = retrieveProxy<UsersProxy>();
    users.showToast = {lifetime(), showToast};
    users.showFinalBox = {lifetime(), showFinalBox};
    // Sets the starting state from the user that the new UsersProxy reports; no current user gives
    // false. The value is taken once, so this line does not follow later changes of the user.
    m_httpClient->isUserSigned = users.currentUser() != nullptr;
}

void ApplicationFacade::initializeController() {
    using namespace Notifications;
    // The template argument is the command class and the parameter is the notification that
    // triggers it. Each notification is bound to one command here, and this first binding has to
    // exist before startup() sends STARTUP.
    registerCommand<StartupCommand>(STARTUP);
    registerCommand<DisplayBrandsScreenCommand>(DISPLAY_BRANDS_SCREEN);
    registerCommand<DisplayTuningScreenCommand>(DISPLAY_TUNING_SCREEN);
    registerCommand<DisplayTuningsListScreenCommand>(DISPLAY_TUNINGS_LIST_SCREEN);
    registerCommand<DisplayPreviousScreenCommand>(DISPLAY_PREVIOUS_SCREEN);
    registerCommand<DisplayRootScreenCommand>(DISPLAY_ROOT_SCREEN);
    registerCommand<DisplayDownloadsPopUpCommand>(DISPLAY_DOWNLOADS_POP_UP);
    registerCommand<DisplayMoreCarsPopUpCommand>(DISPLAY_MORE_CARS_POP_UP);
    registerCommand<RemovePopUpCommand>(REMOVE_POP_UP);
    registerCommand<DisplayTuningsDetailsScreenCommand>(DISPLAY_TUNINGS_DETAILS_SCREEN);
    registerCommand<DisplayTunningNameInputPopUpCommand>(DISPLAY_TUNNING_NAME_INPUT_POP_UP);
    registerCommand<DisplayLoginScreenCommand>(DISPLAY_LOGIN_SCREEN);
    registerCommand<DisplayRegisterScreenCommand>(DISPLAY_REGISTER_SCREEN);
    registerCommand<DisplayTuningSettingsPopUpCommand>(DISPLAY_TUNING_SETTINGS_POP_UP);
    registerCommand<DisplayForgottenPasswordScreenCommand>(DISPLAY_FORGOTTEN_PASSWORD_SCREEN);
    registerCommand<AuthUserCommand>(AUTHENTICATE_USER);
    registerCommand<DisplayTuningSharingPopUpCommand>(DISPLAY_TUNING_SHARING_POP_UP);
}

} // namespace gearwick
