/*
 * Runs the home screen from start-up to the user's choices. After the language is set and the
 * sign-in dealt with, loadData sends the catalogue's requests and notes in m_awaitedAnswers which
 * answers it expects. Each answer is struck off that set, and the last one leads to
 * checkForPendingTuning, which takes the loading box down or starts a restore. A failure that ends
 * the load empties the set, so that later answers no longer count towards it. Steps that were put
 * off check isOnTop again before they act, since the user may have moved on meanwhile.
 */
#include "view/BrandsScreenMediator.h"

#include "com/utils/FlurryAds.h"
#include "model/brands/BrandsProxy.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/cars/CarsProxy.h"
#include "model/core/http/HttpClient.h"
#include "model/disks/DiskBrandsProxy.h"
#include "model/languages/LanguagesProxy.h"
#include "model/settings/SettingsProxy.h"
#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/runtime/http/UrlMonitor.h"
#include "view/BannerSlot.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"
#include "view/components/brands/BrandsScreen.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/MultilingualToggleSwitch.h"
#include "view/components/instructions/TutorialView.h"

namespace gearwick {

using namespace Notifications;

namespace {

constexpr Seconds PICKER_REFRESH_DELAY = 1.5s;
constexpr Seconds RESTORE_DELAY = 0.5s;
constexpr auto FALLBACK_LANGUAGE_CODE = "en-US";

HttpClient& httpClient() {
    return facade().retrieveProxy<BrandsProxy>().httpClient();
}

/// Whether the service has turned the request down for good, rather than failed to answer it.
bool isRefusal(int status) {
    // 404 is a refusal; 503 is not, nor is any status below 400.
    return status >= 400 && status < 500;
}

} // namespace

BrandsScreenMediator::BrandsScreenMediator(const std::shared_ptr<BrandsScreen>& screen)
    : StackedScreenMediator(screen), m_urlMonitor(std::make_shared<UrlMonitor>(HttpClient::urlForPath({}))) {
    // The monitor is only set up here. It starts when a renewal of the sign-in fails.
    m_urlMonitor->addEventListener(UrlMonitor::STATUS, lifetime(), [this] { urlMonitorStatusHandler(); });
    FlurryAds::initAds(bannerSlot());
}

void BrandsScreenMediator::listNotificationInterests() {
    on(APPLICATION_BECAME_ACTIVE, [this] { extendSessionIfNeccessary(); });
    on(USER_SESSION_EXTENDED, [this] { handleSessionExtended(); });
    on(USER_SESSION_EXTENDING_FAILED, [this] { handleSessionExtendingFailed(); });
    on(USER_SESSION_EXTENDING_NOT_POSSIBLE, [this] { handleSessionExtendingNotPossible(); });
    on(USER_AUTHENTICATED, [this] { handleUserAuthenticated(); });
    on(USER_LOGGED_OUT, [this] { brandsScreen().setUserSignedIn(false); });

    on(BRANDS_LOADED, [this](const BrandsLoaded& catalogue) { handleCarBrandsLoaded(catalogue); });
    on(BRANDS_LOADING_FAILED, [this] { dataLoadFailed(Answer::Brands); });
    on(DISK_BRANDS_LOADED, [this] { checkDataLoaded(Answer::DiskBrands); });
    on(DISK_BRANDS_LOADING_FAILED, [this] { restoreNotPossible(Answer::DiskBrands); });
    on(CAR_BACKGROUNDS_LOADED, [this](const Backgrounds& backgrounds) { handleCarBackgroundsLoaded(backgrounds); });
    on(CAR_BACKGROUNDS_LOADING_FAILED, [this] { restoreNotPossible(Answer::Backgrounds); });

    on(LANGUAGES_LOADED, [this] { handleLanguagesLoaded(); });
    on(LANGUAGES_LOADING_FAILED, [this] { handleLanguagesLoadingFailed(); });
    on(LANGUAGE_LOADED, [this](const LanguageLoaded& loaded) { handleLanguageLoaded(loaded.language); });
    on(LANGUAGE_LOADING_FAILED, [this] { handleLanguageLoadingFailed(); });

    on(CAR_TUNNING_LOADED, [this](const std::shared_ptr<Car>& car) { handleCarTuningLoaded(car); });
    on(CAR_TUNNING_LOADING_FAILED, [this] { handleCarTuningLoadingFailed(); });
    StackedScreenMediator::listNotificationInterests();
}

void BrandsScreenMediator::onRegister() {
    StackedScreenMediator::onRegister();
    onView(BrandsScreen::ADDED_TO_STAGE, [this] { brandsScreenAddedToStageHandler(); });
    onView(BrandsScreen::REMOVED_FROM_STAGE, [this] { abandonRestore(); });
    onView(BrandsScreen::CAR_SELECTED, [this](const std::shared_ptr<Car>& car) { homeScreenCarSelectedHandler(car); });
    onView(BrandsScreen::GARAGE_SELECTED, [this] { homeScreenGarageSelectedHandler(); });
    onView(BrandsScreen::LOGOUT_SELECTED, [this] { brandsScreenLogoutSelectedHandler(); });
    onView(BrandsScreen::LANGUAGE_CHANGED, [this] { homeScreenLanguageChangedHandler(); });
    onView(BrandsScreen::INSTRUCTION_SELECTED, [] { TutorialView::showCustomUrl(); });
    onView(BrandsScreen::MINIFRAME_SELECTED, [this] { tuningScreenMiniframeSelectedHandler(); });
}

BrandsScreen& BrandsScreenMediator::brandsScreen() const {
    return static_cast<BrandsScreen&>(stackedScreen());
}

bool BrandsScreenMediator::isOnTop() const {
    // A screen without a navigator counts as not on top.
    const auto navigator = brandsScreen().owner();
    return navigator && navigator->activeScreen() == displayObject();
}

// Tries again through the clock until no transition runs, so the request may run well after this
// call has returned. It has to own what it captures and check for itself whether it still applies.
void BrandsScreenMediator::whenScreensRest(const std::function<void()>& request) {
    if (WindowMediator::current().inTransition())
        clock().delayCall(lifetime(), 0s, [this, request] { whenScreensRest(request); });
    else
        request();
}

// Start-up and the sign-in

void BrandsScreenMediator::brandsScreenAddedToStageHandler() {
    // The screen comes back to the stage after other screens; the start-up duties are done only
    // the first time.
    if (std::exchange(m_screenShown, true))
        return;
    brandsScreen().setUserSignedIn(retrieveProxy<UsersProxy>().currentUser() != nullptr);
    setFirstLanguage();
    extendSessionIfNeccessary();
}

// Uses the stored language if its texts are cached. Otherwise the default language is made current
// and its code stored. This has to come before any load, because loadData asks for the translation
// of the stored code and the client should know its language by then.
void BrandsScreenMediator::setFirstLanguage() {
    auto& settings = retrieveProxy<SettingsProxy>();
    const QString code = settings.currentSettings().selectedLanguageCode;
    auto language = code.isEmpty() ? std::nullopt : retrieveProxy<LanguagesProxy>().cachedLanguage(code);
    if (language) {
        brandsScreen().updateWithLanguage(*language);
    } else {
        language = LanguagesProxy::defaultLanguage();
        settings.update({.selectedLanguageCode = language->code});
        Language::setCurrent(*language);
    }
    httpClient().language = *language;
    brandsScreen().setSelectedLanguage(language);
}

void BrandsScreenMediator::extendSessionIfNeccessary() {
    // loadData clears firstStart. Until then each return to the foreground tries again, and
    // afterwards it does nothing here.
    if (firstStart)
        extendSessionOrLoadData();
}

// With a user the catalogue waits for the renewal's outcome: the handlers of its three
// notifications go on to loadData where a load is still due.
void BrandsScreenMediator::extendSessionOrLoadData() {
    if (auto& users = retrieveProxy<UsersProxy>(); users.currentUser())
        users.extendSession();
    else
        loadData();
}

void BrandsScreenMediator::urlMonitorStatusHandler() {
    if (m_urlMonitor->available())
        extendSessionOrLoadData();
}

void BrandsScreenMediator::handleSessionExtended() {
    // While the monitor runs, the catalogue has been loaded already: when the renewal first failed.
    if (m_urlMonitor->running())
        m_urlMonitor->stop();
    else
        loadData();
}

void BrandsScreenMediator::handleSessionExtendingFailed() {
    // The catalogue does not depend on the renewal, so it loads at once while the monitor waits
    // for a chance to renew.
    loadData();
    if (!m_urlMonitor->running())
        m_urlMonitor->start();
}

void BrandsScreenMediator::handleSessionExtendingNotPossible() {
    auto& users = retrieveProxy<UsersProxy>();
    // A return from the background may have started a second renewal; one login screen will do.
    if (!firstStart && !users.currentUser())
        return;
    // The load begins while the user is still current and the home screen may still be on top:
    // loadData takes the user's id for the backgrounds and decides there whether a restore is
    // possible.
    loadData();
    m_urlMonitor->stop();
    users.logoutCurrentUser();
    whenScreensRest([] { sendNotification(DISPLAY_LOGIN_SCREEN, {}); });
}

void BrandsScreenMediator::handleUserAuthenticated() {
    brandsScreen().setUserSignedIn(true);
    // The wish is taken only when the home screen is on top. Taking it also clears it, so a later
    // sign-in for another reason does not open the garage.
    if (isOnTop() && std::exchange(m_pendingForAuthAction, AuthAction::None) == AuthAction::Garage)
        whenScreensRest([] { sendNotification(DISPLAY_TUNINGS_LIST_SCREEN); });
}

// The catalogue

void BrandsScreenMediator::loadData() {
    // Only the first load of the run puts up the loading box; later ones, such as those after a
    // failed renewal, go on without it.
    if (std::exchange(*firstStart, false))
        showLoadingAlert();
    // Decided once for the whole load, so that the backgrounds are awaited exactly when they are
    // requested. Awaiting them without a request would keep the set from ever becoming empty.
    const bool mayRestore = isOnTop() && TuningsProxy::hasPendingTuning();
    m_loadMayRestore = mayRestore;
    // The set is filled before the first request goes out, because an answer that found it
    // unfilled would not be counted. It also replaces whatever an earlier load still awaited.
    m_awaitedAnswers = {Answer::Brands, Answer::Languages, Answer::DiskBrands, Answer::Translation};
    if (mayRestore)
        m_awaitedAnswers.insert(Answer::Backgrounds);

    auto& languages = retrieveProxy<LanguagesProxy>();
    retrieveProxy<BrandsProxy>().loadBrands();
    languages.loadLanguages();
    retrieveProxy<DiskBrandsProxy>().loadDiskBrands();
    languages.loadLanguage({.code = retrieveProxy<SettingsProxy>().currentSettings().selectedLanguageCode});
    if (mayRestore) {
        const auto user = retrieveProxy<UsersProxy>().currentUser();
        retrieveProxy<CarBackgroundsProxy>().loadBackgrounds(user ? user->id : QString());
    }
}

void BrandsScreenMediator::handleCarBrandsLoaded(const BrandsLoaded& catalogue) {
    // An empty list leaves the featured cars already shown in place.
    if (!catalogue.featuredCars.empty())
        brandsScreen().setFeaturedCars(catalogue.featuredCars);
    brandsScreen().setBrands(catalogue.brands);
    brandsScreen().setSelectedBrandIndex(0);
    // Counted only after the screen is filled, since this may be the last answer and go straight
    // on to the restore.
    checkDataLoaded(Answer::Brands);
}

void BrandsScreenMediator::handleCarBackgroundsLoaded(const Backgrounds& backgrounds) {
    // Backgrounds that this load does not await may be meant for another screen, and must not
    // replace those that the restore will use.
    if (m_awaitedAnswers.contains(Answer::Backgrounds))
        m_carBackgrounds = backgrounds;
    checkDataLoaded(Answer::Backgrounds);
}

/// An answer that is not awaited is another screen's, or follows the user's choice of a language.
void BrandsScreenMediator::checkDataLoaded(Answer answer) {
    // If Brands and Translation are left, Brands changes only the set, and Translation then
    // empties it and goes on. A second Brands erases nothing, so it cannot start the check again
    // on an empty set.
    if (m_awaitedAnswers.erase(answer) > 0 && m_awaitedAnswers.empty())
        checkForPendingTuning();
}

/// Giving up the rest of the load spares the user an error box for each of its requests. A screen on top may have
/// requests of its own under way, though, and would wait for them for ever.
void BrandsScreenMediator::dataLoadFailed(Answer answer) {
    if (!m_awaitedAnswers.contains(answer))
        return;
    // Emptied before the requests are cancelled, so that a failure reported because of the
    // cancelling finds nothing awaited and stops at the check above.
    m_awaitedAnswers.clear();
    if (isOnTop())
        httpClient().cancelAllRequests();
    hideAlert();
}

/// The catalogue is of use without the wheel brands and the backgrounds; only the pending tuning has to wait for
/// another start.
void BrandsScreenMediator::restoreNotPossible(Answer answer) {
    // Without a restore ahead the load goes on without this answer, and keeps its own failure path for the others.
    if (!m_loadMayRestore)
        return checkDataLoaded(answer);
    if (!m_awaitedAnswers.contains(answer))
        return;
    // With the set empty, checkForPendingTuning is not reached by this load, and the tuning's file
    // stays. Brands that arrive later still fill the screen, because their handler does so before
    // it counts the answer.
    m_awaitedAnswers.clear();
    hideAlert();
}

// The language

void BrandsScreenMediator::handleLanguagesLoaded() {
    checkDataLoaded(Answer::Languages);
    clock().delayCall(lifetime(), PICKER_REFRESH_DELAY, [this] { refreshSettings(); });
}

void BrandsScreenMediator::handleLanguagesLoadingFailed() {
    // With no list to choose from, the picker shows no choice.
    brandsScreen().setSelectedLanguage(std::nullopt);
    dataLoadFailed(Answer::Languages);
}

void BrandsScreenMediator::handleLanguageLoaded(const Language& language) {
    // At start-up the stored language is normally current already, so its arrival only renews the
    // texts. A different code is a change.
    const bool isChange = Language::hasCurrent() && Language::current().code != language.code;
    // Translation is still in the awaited set at this point, so a load that may restore keeps its
    // box even if this is the last answer. Counting the answer earlier would take the box down too
    // soon.
    if (!restoreAhead())
        hideAlert();
    // A change that the disk refuses to keep is not made, so that what the screens speak and what the picker shows
    // stay the language kept. The texts of the language in use come in whether they can be stored or not, and any
    // message about that is given in them.
    if (isChange && !updateSettings(language)) {
        selectStoredLanguage();
        brandsScreen().closeLanguagePickerList();
        return checkDataLoaded(Answer::Translation);
    }
    brandsScreen().updateWithLanguage(language);
    brandsScreen().setSelectedLanguage(language);
    brandsScreen().closeLanguagePickerList();
    if (!isChange)
        (void)updateSettings(language);
    sendNotification(LANGUAGE_CHANGED);
    httpClient().language = language;
    checkDataLoaded(Answer::Translation);
}

void BrandsScreenMediator::handleLanguageLoadingFailed() {
    // The picker may already show the user's new choice, so it is set back to the language kept.
    // If no load awaits a translation, the next call does nothing.
    selectStoredLanguage();
    dataLoadFailed(Answer::Translation);
}

void BrandsScreenMediator::refreshSettings() {
    auto& languages = retrieveProxy<LanguagesProxy>();
    selectStoredLanguage();
    brandsScreen().setLanguages(languages.languages());
    // An empty list is requested again. Its answer leads back here after the refresh delay, so the
    // attempts are at least that far apart.
    if (languages.languages().empty())
        languages.loadLanguages();
}

void BrandsScreenMediator::selectStoredLanguage() {
    const auto& languages = retrieveProxy<LanguagesProxy>();
    const QString code = retrieveProxy<SettingsProxy>().currentSettings().selectedLanguageCode;
    // An empty code stands for the default language. If the list lacks the language wanted, the
    // picker falls back to the one for "en-US".
    const auto stored = languages.getLanguage(code.isEmpty() ? LanguagesProxy::defaultLanguageCode() : code);
    brandsScreen().setSelectedLanguage(stored ? stored : languages.getLanguage(FALLBACK_LANGUAGE_CODE));
}

bool BrandsScreenMediator::updateSettings(const Language& language) {
    auto& proxy = retrieveProxy<SettingsProxy>();
    // Works on a copy of the current settings, so that only the language code changes and the
    // others are stored as they were.
    Settings settings = proxy.currentSettings();
    settings.selectedLanguageCode = language.code;
    return proxy.update(settings);
}

// The pending tuning. Its file stays until the tuning is on the screen, or has turned out to be of no use.

/// The loading box waits for a restore that this load may yet start, or that has asked for its car.
bool BrandsScreenMediator::restoreAhead() const {
    // The first part covers a restore that has begun, when the awaited set is already empty; the
    // second covers the load before it.
    return m_tuningLoadInitiated || (m_loadMayRestore && !m_awaitedAnswers.empty());
}

/// The loading box stays up until the restored car has come.
void BrandsScreenMediator::checkForPendingTuning() {
    // Checked anew although loadData looked already: the user may have left the home screen while
    // the answers came in.
    if (!isOnTop() || !TuningsProxy::hasPendingTuning())
        return hideAlert();
    const auto tuningJSON = TuningsProxy::getPendingTuningJSON();
    if (!tuningJSON) {
        // A tuning that cannot be read would fail in the same way at every start, so its file
        // goes.
        TuningsProxy::deletePendingTuning();
        return hideAlert();
    }
    FlurryAds::hide();
    FlurryAds::showTmpBlocker = true;
    // Marks the next loaded car as the home screen's own. abandonRestore, handleCarTuningLoaded
    // and handleCarTuningLoadingFailed all go by this flag.
    m_tuningLoadInitiated = true;
    // The delay runs in a scope of its own, so that abandonRestore can cancel it without touching
    // the other delayed calls of this mediator.
    clock().delayCall(m_restoreDelay.renew(), RESTORE_DELAY, [this, tuningJSON] {
        if (isOnTop())
            retrieveProxy<CarsProxy>().loadCarForTunning(nullptr, m_carBackgrounds, tuningJSON);
    });
}

void BrandsScreenMediator::handleCarTuningLoaded(const std::shared_ptr<Car>& car) {
    whenScreensRest([this, car] {
        // Cars loaded for other screens are announced here too; the flag tells them apart. It is
        // cleared on use, so one restore opens the tuning screen once. The check runs after any
        // transition, when a restore abandoned meanwhile has already cleared the flag.
        if (!isOnTop() || !std::exchange(m_tuningLoadInitiated, false))
            return;
        hideAlert();
        TuningsProxy::deletePendingTuning();
        sendNotification(DISPLAY_TUNING_SCREEN, {.loadedCar = car});
    });
}

void BrandsScreenMediator::handleCarTuningLoadingFailed() {
    // After a refusal the same request would be turned down at the next start too, so the file
    // goes. After a 503 it stays for another try. The flag is read here before abandonRestore
    // clears it, so that another screen's failure does not cost the user the pending tuning.
    if (m_tuningLoadInitiated && isRefusal(httpClient().lastErrorStatusCode()))
        TuningsProxy::deletePendingTuning();
    abandonRestore();
}

// Also runs whenever the home screen leaves the stage. If a restore has just succeeded, the flag
// is already clear, so the move to the tuning screen leaves the box and the ad blocker alone. The
// pending tuning's file is not touched here.
void BrandsScreenMediator::abandonRestore() {
    m_restoreDelay.cancel();
    if (!std::exchange(m_tuningLoadInitiated, false))
        return;
    hideAlert();
    FlurryAds::showTmpBlocker = false;
}

// The user's choices

void BrandsScreenMediator::homeScreenCarSelectedHandler(const std::shared_ptr<Car>& car) {
    if (!car)
        return;
    // A car with a URL for more cars opens a pop-up to choose from; any other goes to the tuning
    // screen.
    if (car->moreCarsURL.isEmpty())
        whenScreensRest([this, car] { continueCarSelect(car); });
    else
        sendNotification(DISPLAY_MORE_CARS_POP_UP, car);
}

void BrandsScreenMediator::continueCarSelect(const std::shared_ptr<Car>& car) {
    // The wait for a transition may have ended on another screen, and the choice is then dropped.
    if (!isOnTop())
        return;
    brandsScreen().memoryClining();
    sendNotification(DISPLAY_TUNING_SCREEN, {.car = car});
}

void BrandsScreenMediator::homeScreenGarageSelectedHandler() {
    whenScreensRest([this] {
        if (!isOnTop())
            return;
        // Noted before the notification goes out, because the sign-in may be confirmed while it is
        // still being sent, and handleUserAuthenticated looks for the wish then.
        m_pendingForAuthAction = AuthAction::Garage;
        sendNotification(AUTHENTICATE_USER);
    });
}

void BrandsScreenMediator::brandsScreenLogoutSelectedHandler() {
    retrieveProxy<UsersProxy>().logoutCurrentUser();
    AlertView::showBox(translate("mob_saving", "loggedOut"));
    sendNotification(DISPLAY_ROOT_SCREEN);
}

void BrandsScreenMediator::homeScreenLanguageChangedHandler() {
    if (const auto language = brandsScreen().selectedLanguage())
        retrieveProxy<LanguagesProxy>().loadLanguage(*language);
    hideAlert();
}

void BrandsScreenMediator::tuningScreenMiniframeSelectedHandler() {
    const bool basic = brandsScreen().miniFrameCheck()->leftIsSelected();
    // The step is a static value of Car, so the choice is not tied to one car.
    Car::stepOfFrameIndex_global = basic ? Car::BASIC_FRAME_STEP : Car::HIGH_FRAME_STEP;
}

} // namespace gearwick
