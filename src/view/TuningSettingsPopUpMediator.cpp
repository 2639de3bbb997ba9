/*
 * Keeps the settings pop-up in step with the proxies behind it and with the sign-in gate. Being
 * added to the stage shows the stored settings and starts a delayed reload of the backgrounds, and
 * the answers to requests come back as notifications that end the alert or the busy state. Both
 * ways of adding a picture go through authenticateFor(), which parks the action in
 * m_pendingForAuthAction until leaveGate() takes it out. Settings are written on the close button
 * and after a new language has loaded.
 */
#include "view/TuningSettingsPopUpMediator.h"

#include "com/utils/Logger.h"
#include "model/cars/CarBackground.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/languages/LanguagesProxy.h"
#include "model/settings/SettingsProxy.h"
#include "model/users/UsersProxy.h"
#include "platform/controls/PopUpManager.h"
#include "view/DisplayNotifications.h"
#include "view/WindowMediator.h"
#include "view/components/core/AlertView.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/tuning/settings/TuningSettingsPopUp.h"
#include "view/settings/BackgroundUpload.h"

namespace gearwick {

using namespace Notifications;

namespace {

constexpr auto MODULE = "TuningSettingsPopUpMediator";
constexpr Seconds OPENING_DELAY = 0.2s;
constexpr Seconds CHOICE_DELAY = 0.2s;
/// How long the service is given to make the thumbnail of an upload.
constexpr Seconds PROCESSING_TIME = 8s;

} // namespace

TuningSettingsPopUpMediator::TuningSettingsPopUpMediator(const std::shared_ptr<TuningSettingsPopUp>& popUp)
    : PopUpMediator(popUp), m_view(popUp), m_upload(std::make_shared<BackgroundUpload>(popUp)) {}

void TuningSettingsPopUpMediator::listNotificationInterests() {
    on(CAR_BACKGROUNDS_LOADED, [this](const TuningSettingsPopUp::Backgrounds& backgrounds) {
        hideAlert();
        m_view->setCarBackgrounds(backgrounds);
    });
    on(CAR_BACKGROUNDS_LOADING_FAILED, [this] {
        Logger::e("The backgrounds could not be loaded", MODULE);
        hideAlert();
    });
    on(CAR_BACKGROUND_UPLOADED, [this] { handleUploaded(); });
    on(CAR_BACKGROUND_UPLOADING_FAILED, [this] {
        m_view->enterNormalState();
        AlertView::showBox(translate("mob_saving", "uploadingFailed"));
    });
    on(CAR_BACKGROUND_DELETED, [this] {
        m_view->enterNormalState();
        reload();
    });
    on(CAR_BACKGROUND_DELETION_FAILED, [this] { m_view->enterNormalState(); });
    on(USER_AUTHENTICATED,
       [this](const UserAuthenticated& body) { handleAuthenticated(body.wasAlreadyAuthenticated); });
    // The action that leaveGate() returns is ignored, so a cancelled sign-in drops it.
    on(USER_LOGIN_CANCELLED, [this] { leaveGate(); });
    // The settings are saved before LANGUAGE_CHANGED goes out, so that a listener reading them
    // finds the new language there.
    on(LANGUAGE_LOADED, [this] {
        hideAlert();
        saveSettings();
        sendNotification(LANGUAGE_CHANGED);
    });
    // With selectedLanguage empty, saveSettings() leaves the stored language code alone.
    on(LANGUAGE_LOADING_FAILED, [this] {
        hideAlert();
        m_view->selectedLanguage.reset();
    });
    PopUpMediator::listNotificationInterests();
}

void TuningSettingsPopUpMediator::onRegister() {
    PopUpMediator::onRegister();
    onView(DisplayObject::ADDED_TO_STAGE, [this] {
        // Closing stores what the pop-up shows, and that can happen before the first load.
        showSettings();
        reloadAfter(OPENING_DELAY);
    });
    onView(TuningSettingsPopUp::BACKGROUND_SELECTED, [this] { chooseBackground(); });
    onView(TuningSettingsPopUp::DELETE_BACKGROUND_SELECTED, [this] { askToDeleteBackground(); });
    onView(TuningSettingsPopUp::UPLOAD_BACKGROUND_SELECTED, [this] { authenticateFor(AuthAction::UploadBackground); });
    onView(TuningSettingsPopUp::SNAPSHOT_CAMERA_SELECTED,
           [this] { authenticateFor(AuthAction::UploadPhotoFromCamera); });
}

// The question is held weakly, so lock() gives null once it has gone.
void TuningSettingsPopUpMediator::onRemove() {
    PopUpMediator::onRemove();
    AlertView::hideAlertView(m_question.lock());
    m_upload->cancel();
}

// The values are read from the pop-up itself, so they are saved before the base class handles the
// close.
void TuningSettingsPopUpMediator::popUpCloseButtonSelectedHandler() {
    saveSettings();
    PopUpMediator::popUpCloseButtonSelectedHandler();
}

void TuningSettingsPopUpMediator::reloadAfter(Seconds delay) {
    clock().delayCall(lifetime(), delay, [this] { reload(); });
}

// A delayed call can come while the pop-up is already closing, and then nothing is loaded. The
// backgrounds arrive later, with CAR_BACKGROUNDS_LOADED.
void TuningSettingsPopUpMediator::reload() {
    if (m_view->isClosing())
        return;
    showLoadingAlert();
    const auto user = retrieveProxy<UsersProxy>().currentUser();
    retrieveProxy<CarBackgroundsProxy>().loadBackgrounds(user ? user->id : QString(), true);
    showSettings();
    // The exchange empties the picture as it is handed over. Otherwise the reload that follows a
    // finished upload would upload the same picture again.
    if (!m_view->bitmapdataFromCamera.isNull())
        m_upload->upload(std::exchange(m_view->bitmapdataFromCamera, {}));
}

// An empty stored code selects the default language in the pop-up. If that language is found, the
// next saveSettings() stores its code in place of the empty one.
void TuningSettingsPopUpMediator::showSettings() {
    const Settings settings = retrieveProxy<SettingsProxy>().currentSettings();
    const QString& code = settings.selectedLanguageCode;
    const auto& languages = retrieveProxy<LanguagesProxy>();
    m_view->selectedLanguage = languages.getLanguage(code.isEmpty() ? LanguagesProxy::defaultLanguageCode() : code);
    m_view->setSettings(settings);
    m_view->languages = languages.languages();
}

// Starts from the current settings and replaces just the two values read from the pop-up, so that
// the others survive the write.
void TuningSettingsPopUpMediator::saveSettings() {
    auto& proxy = retrieveProxy<SettingsProxy>();
    Settings settings = proxy.currentSettings();
    settings.autoscrollEnabled = m_view->autoscrollEnabled();
    if (m_view->selectedLanguage)
        settings.selectedLanguageCode = m_view->selectedLanguage->code;
    // A write that the disk refuses keeps the settings as they were, and so does the pop-up.
    if (!proxy.update(settings))
        showSettings();
}

// Touch goes off at once, so that no second choice can be made during the 0.2 s before the pop-up
// goes. The selected background is captured now, not when the delay ends.
void TuningSettingsPopUpMediator::chooseBackground() {
    m_view->setTouchable(false);
    clock().delayCall(lifetime(), CHOICE_DELAY, [this, background = m_view->selectedBackground()] {
        try {
            sendNotification(CAR_BACKGROUND_SELECTED, background ? background->copyWithShowMainUrl() : nullptr);
        } catch (const std::exception& error) {
            Logger::e(QString("The background could not be shown: ") + error.what(), MODULE);
        }
        // Stands outside the try block, so the pop-up goes even when showing the background
        // failed. It could not stay, as its touch is off.
        sendNotification(REMOVE_POP_UP, m_view);
    });
}

// The background is captured with the question, so a yes deletes the one that was selected when it
// was asked. The deleting state ends with CAR_BACKGROUND_DELETED or
// CAR_BACKGROUND_DELETION_FAILED.
void TuningSettingsPopUpMediator::askToDeleteBackground() {
    const auto onAnswer = [this, background = m_view->selectedBackground()](bool yes) {
        if (!yes)
            return;
        m_view->enterDeletingState();
        retrieveProxy<CarBackgroundsProxy>().deleteBackground(*background);
    };
    m_question = AlertView::showBox(translate("mob_saving", "areYouSure"), {lifetime(), onAnswer});
}

void TuningSettingsPopUpMediator::handleUploaded() {
    m_view->enterNormalState();
    // Both toasts have the same place, so the short one goes on top.
    showLoadingAlert();
    AlertView::show(translate("mob_saving", "uploaded"));
    reloadAfter(PROCESSING_TIME);
}

// A signed-in user takes the same path, but the pop-up stays visible and leaveGate() then has
// nothing to bring back.
void TuningSettingsPopUpMediator::authenticateFor(AuthAction action) {
    if (!retrieveProxy<UsersProxy>().currentUser()) {
        // The login screen would not come, and with it neither of the answers that bring the pop-up back.
        if (WindowMediator::current().inTransition())
            return;
        // Adding the pop-up again must not cost it its pictures. The flag is static and so holds
        // for all image loaders, which is why leaveGate() has to set it back.
        ImageLoaderWithStates::disposeWhenRemovedFromStage = false;
        // The pop-up lies above all screens, just where the login form is.
        PopUpManager::addPopUp(m_view, PopUpManager::Modality::NonModal);
        m_view->setVisible(false);
    }
    // Set before the send, because the answer may come within it.
    m_pendingForAuthAction = action;
    sendNotification(AUTHENTICATE_USER);
}

// A sign-in that this pop-up did not ask for gives no action here, and neither branch runs.
void TuningSettingsPopUpMediator::handleAuthenticated(bool wasAlreadyAuthenticated) {
    const auto action = leaveGate();
    if (action == AuthAction::UploadBackground) {
        // The list was loaded without this user's id, so it is loaded again before the gallery
        // opens.
        if (!wasAlreadyAuthenticated)
            reload();
        m_upload->pickFromGallery();
    } else if (action == AuthAction::UploadPhotoFromCamera) {
        // The pop-up makes way for the camera. When the car view reports a snapshot, the tuning
        // screen opens the settings with that picture.
        sendNotification(CAMERA_SNAPSHOT);
        sendNotification(REMOVE_POP_UP, m_view);
    }
}

// An invisible pop-up is the sign that authenticateFor() moved it aside for the login form. The
// exchange clears the waiting action, so it is carried out at most once.
std::optional<TuningSettingsPopUpMediator::AuthAction> TuningSettingsPopUpMediator::leaveGate() {
    if (!m_view->visible()) {
        ImageLoaderWithStates::disposeWhenRemovedFromStage = true;
        m_view->setVisible(true);
        PopUpManager::addPopUp(m_view, PopUpManager::Modality::Modal);
    }
    return std::exchange(m_pendingForAuthAction, std::nullopt);
}

} // namespace gearwick
