#pragma once

#include "model/languages/Language.h"
#include "platform/mvc/Topic.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <vector>

namespace gearwick {

class Brand;
class Car;
class CarBackground;
struct Tuning;

/// The names and bodies of the notifications. Those that ask for a screen or a pop-up carry views, and are added to
/// this namespace by the view layer.
namespace Notifications {

struct BrandsLoaded {
    std::vector<std::shared_ptr<Brand>> brands;
    /// Three cars, or none.
    std::vector<std::shared_ptr<Car>> featuredCars;
};

struct LanguagesLoaded {
    /// Without their texts.
    std::vector<Language> languages;
};

struct LanguageLoaded {
    Language language;
};

struct TuningsLoaded {
    std::vector<std::shared_ptr<Tuning>> tunnings;
    bool lastPage = false;
};

/// What a social network sent back through the browser. Each network fills only its own values.
struct SocialSignIn {
    /// One of the `typeOfSN_` texts of UsersProxy.
    QString typeOfSN;
    QString user_id;
    QString access_token;
    QString oauth_token;
    QString oauth_verifier;
};

struct UserAuthenticated {
    /// False after a fresh sign-in or registration.
    bool wasAlreadyAuthenticated = false;
};

// The run
inline constexpr Topic<> APPLICATION_BECAME_ACTIVE{"ApplicationBecameActive"};
inline constexpr Topic<> APPLICATION_WENT_BACKGROUND{"ApplicationWentBackground"};
inline constexpr Topic<> ASSETS_LOADED{"AssetsLoaded"};
inline constexpr Topic<> CANCEL_ALL_HTTP_REQUESTS{"CancelAllHttpRequests"};
/// A new language has been stored; every mediator applies it to its view.
inline constexpr Topic<> LANGUAGE_CHANGED{"LanguageChanged"};

// Catalogue and languages
inline constexpr Topic<BrandsLoaded> BRANDS_LOADED{"BrandsLoaded"};
inline constexpr Topic<> BRANDS_LOADING_FAILED{"BrandsLoadingFailed"};
inline constexpr Topic<> DISK_BRANDS_LOADED{"DiskBrandsLoaded"};
inline constexpr Topic<> DISK_BRANDS_LOADING_FAILED{"DiskBrandsLoadingFailed"};
inline constexpr Topic<LanguagesLoaded> LANGUAGES_LOADED{"LanguagesLoaded"};
inline constexpr Topic<> LANGUAGES_LOADING_FAILED{"LanguagesLoadingFailed"};
inline constexpr Topic<LanguageLoaded> LANGUAGE_LOADED{"LanguageLoaded"};
inline constexpr Topic<> LANGUAGE_LOADING_FAILED{"LanguageLoadingFailed"};

// Cars and parts
inline constexpr Topic<std::shared_ptr<Car>> CAR_LOADED{"CarLoaded"};
inline constexpr Topic<std::shared_ptr<Car>> CAR_TUNNING_LOADED{"CarTunningLoaded"};
inline constexpr Topic<> CAR_LOADING_FAILED{"CarLoadingFailed"};
inline constexpr Topic<> CAR_TUNNING_LOADING_FAILED{"CarTunningLoadingFailed"};
inline constexpr Topic<> CAR_PARTS_DOWNLOADED{"CarPartsDownloaded"};
inline constexpr Topic<> CAR_PARTS_DOWNLOAD_FAILED{"CarPartsDownloadFailed"};
inline constexpr Topic<> CAR_PARTS_DOWNLOAD_CACHING_FAILED{"CarPartsDownloadCachingFailed"};

// Saved tunings
inline constexpr Topic<TuningsLoaded> TUNINGS_LOADED{"TuningsLoaded"};
inline constexpr Topic<> TUNINGS_LOADING_FAILED{"TunningsLoadingFailed"};
inline constexpr Topic<std::shared_ptr<Tuning>> TUNING_SAVED{"TuningSaved"};
inline constexpr Topic<std::shared_ptr<Tuning>> TUNING_NOT_SAVED{"TuningNotSaved"};
/// The name that the user entered.
inline constexpr Topic<QString> TUNING_BEGIN_ADDING{"TuningBeginAdding"};
inline constexpr Topic<> TUNING_DELETED{"TuningDeleted"};
inline constexpr Topic<> TUNING_DELETION_FAILED{"TuningDeletionFailed"};
inline constexpr Topic<QString> TUNING_SHARING_MESSAGE_ENTERED{"TuningSharingMessageEntered"};

// Backgrounds and camera
/// The user's own come first.
inline constexpr Topic<std::vector<std::shared_ptr<CarBackground>>> CAR_BACKGROUNDS_LOADED{"CarBackgroundsLoaded"};
inline constexpr Topic<> CAR_BACKGROUNDS_LOADING_FAILED{"CarBackgroundsLoadingFailed"};
/// Null for no background.
inline constexpr Topic<std::shared_ptr<CarBackground>> CAR_BACKGROUND_SELECTED{"CarBackgroundSelected"};
inline constexpr Topic<> CAR_BACKGROUND_UPLOADED{"CarBackgroundUploaded"};
/// The service's answer; empty when there was none.
inline constexpr Topic<QString> CAR_BACKGROUND_UPLOADING_FAILED{"CarBackgroundUploadingFailed"};
inline constexpr Topic<> CAR_BACKGROUND_DELETED{"CarBackgroundDeleted"};
inline constexpr Topic<> CAR_BACKGROUND_DELETION_FAILED{"CarBackgroundDeletionFailed"};
/// Asks for the device's camera as the car's background.
inline constexpr Topic<> CAMERA_SNAPSHOT{"CAMERA_SNAPSHOT"};

// Users and sign-in
inline constexpr Topic<SocialSignIn> SN_USER_LOGGED_IN{"SN_USER_LOGGED_IN"};
inline constexpr Topic<> USER_LOGGED_IN{"UserLoggedIn"};
inline constexpr Topic<> USER_LOGGED_OUT{"UserLoggedOut"};
inline constexpr Topic<> USER_LOGIN_FAILED{"UserLoginFailed"};
inline constexpr Topic<> USER_REGISTERED{"UserRegistred"};
/// A text, which the user has been shown, or the service's list of field errors.
inline constexpr Topic<QJsonValue> USER_REGISTRATION_FAILED{"UserRegistrationFailed"};
inline constexpr Topic<UserAuthenticated> USER_AUTHENTICATED{"UserAuthenticated"};
/// The sign-in gate: USER_AUTHENTICATED follows at once, or after the login screens.
inline constexpr Topic<> AUTHENTICATE_USER{"AuthenticateUser"};
inline constexpr Topic<> USER_LOGIN_CANCELLED{"UserLoginCanceled"};
inline constexpr Topic<> USER_SESSION_EXTENDED{"UserSessionExtented"};
inline constexpr Topic<> USER_SESSION_EXTENDING_FAILED{"UserSessionExtendingFailed"};
inline constexpr Topic<> USER_SESSION_EXTENDING_NOT_POSSIBLE{"UserSessionExtendingNotPossible"};
inline constexpr Topic<> PASSWORD_RESET{"PasswordReset"};
inline constexpr Topic<> PASSWORD_RESETTING_FAILED{"PasswordResettingFailed"};

// Sharing
/// The title of the message pop-up; empty for the default one.
inline constexpr Topic<QString> SHARING_READY{"SharingReady"};
/// The text to show; may be empty.
inline constexpr Topic<QString> SHARING_PREPARING_ERROR{"SharingPreparingError"};
inline constexpr Topic<> SHARING_PHOTO_UPLOADING_ERROR{"SharingUploadingError"};
inline constexpr Topic<> SHARING_PHOTO_UPLOADED{"SharingPhotoUploaded"};

} // namespace Notifications
} // namespace gearwick
