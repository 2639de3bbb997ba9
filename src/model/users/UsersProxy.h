#pragma once

#include "model/core/ServiceProxy.h"
#include "model/users/CacheBookkeeping.h"
#include "model/users/FrameNames.h"
#include "model/users/LaunchCounter.h"
#include "model/users/User.h"
#include "platform/runtime/http/HttpMessage.h"

#include <QJsonObject>

#include <optional>

namespace gearwick {

/// The user's account on the content service, and all that the device remembers beside it: the bookkeeping of the
/// picture cache, the age of the translations and the count of starts. It also guards the service's version.
class UsersProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "UsersProxy";

    // The hand-offs to the system browser that can be pending.
    static constexpr auto typeOfSN_none = "typeOfSN_none";
    static constexpr auto typeOfSN_VK = "typeOfSN_VK";
    static constexpr auto typeOfSN_FB = "typeOfSN_FB";
    static constexpr auto typeOfSN_TW = "typeOfSN_TW";
    static constexpr auto typeOfSN_shareInVK = "typeOfSN_shareInVK";
    static constexpr auto typeOfSN_shareInFB = "typeOfSN_shareInFB";

    enum class TypeOfAds { Main, Tuning };

    explicit UsersProxy(std::shared_ptr<HttpClient> httpClient);

    // The account

    /// Signs in by name and password when both are given, else by posting `params` to `path`. Sends USER_LOGGED_IN and
    /// then USER_AUTHENTICATED, or USER_LOGIN_FAILED.
    void login(const QString& username, const QString& password, const FormFields& params = {},
               const QString& path = {});
    /// Gives up the login() under way, as the next login() does too: neither a notification nor an alert follows.
    void cancelLogin() { m_login.cancel(); }
    /// Whether the last login() that was answered failed for its credentials, and not for the network or the server.
    [[nodiscard]] bool wasLoginRefused() const { return m_loginRefused; }
    /// Sends USER_REGISTERED and then USER_AUTHENTICATED, or USER_REGISTRATION_FAILED.
    void registerUser(const QString& email, const QString& username, const QString& password, bool subscribe);
    /// Sends PASSWORD_RESET or PASSWORD_RESETTING_FAILED.
    void sendForgottenPassword(const QString& email);
    /// Repeats the stored sign-in, without an alert. Sends USER_SESSION_EXTENDED; USER_SESSION_EXTENDING_NOT_POSSIBLE
    /// when there is none or the service refuses it; or USER_SESSION_EXTENDING_FAILED.
    void extendSession();
    /// Forgets the account and sends USER_LOGGED_OUT. The bookkeeping of the cache stays: it describes the device.
    void logoutCurrentUser();
    /// Null when nobody is signed in.
    [[nodiscard]] std::shared_ptr<const User> currentUser() const { return m_currentUser; }

    /// One of the `typeOfSN_` texts. It outlasts the run, since the system may end that while the browser is open.
    [[nodiscard]] QString loginThroughSN() const;
    /// Sets a hand-off that carries no `state`, and so ends the one before.
    void setLoginThroughSN(const QString& typeOfSN);
    /// Opens `url` in the system browser for the hand-off that loginThroughSN() names. When the browser does not take
    /// it, the hand-off ends at once and the answer is false; handOffRefusal() then says so to the user.
    [[nodiscard]] bool handOffToBrowser(const QString& url);
    [[nodiscard]] QString handOffRefusal() const;
    /// Starts the hand-off `typeOfSN` to the page `pageUrl`, whose URL has a query: stores it with a fresh, unguessable
    /// `state` and returns the URL with that state, which the network hands back beside its answer.
    [[nodiscard]] QString beginHandOff(const QString& typeOfSN, const QString& pageUrl);
    /// The `state` of the pending hand-off; empty when it has none.
    [[nodiscard]] QString handOffState() const;

    /// The service takes no push tokens, so this sends nothing.
    void sendTokenId(const QString& /*userId*/ = {}) {}
    [[nodiscard]] QString deviceId() const { return {}; }

    // The picture cache

    [[nodiscard]] CacheBookkeeping& bookkeeping() { return m_bookkeeping; }
    void changeCar(const Car& newCar) { m_bookkeeping.changeCar(newCar); }
    /// Deletes the factory parts of the earlier cars that are not to be kept, and tells the user.
    void deleteAllCache();
    [[nodiscard]] bool saveDefCar(const QString& idOfCar) const { return m_bookkeeping.saveDefCar(idOfCar); }
    void setSaveDefCar(bool keep, const QString& idOfCar) { m_bookkeeping.setSaveDefCar(keep, idOfCar); }
    static void saveNameOfImage(const QString& name, const QString& path) { FrameNames::saveNameOfImage(name, path); }
    [[nodiscard]] static std::optional<QString> nameOfImageByNativePath(const QString& path) {
        return FrameNames::nameOfImageByNativePath(path);
    }

    // The service and the application

    /// Tells `complete`, once, whether this build can talk to the service; if not, the update box follows. A version
    /// that cannot be fetched or read passes.
    void getVersion(Callback<void(bool passes)> complete = {});
    /// Whether the translations were never refreshed, or more than four hours ago.
    [[nodiscard]] bool needCheckTranslate() const;
    void checkedTranslate();

    /// Counts a start, and asks for a rating when that is due.
    void ShowRateBoxIfNeed();
    /// The prompt is switched off, so this shows nothing.
    void ShowRateBox() {}
    void answerRateBox(RateAnswer answer);

    /// Asks the ad server for a banner, without an alert. `brand` and `model` may be empty. `callback` gets the ad's
    /// record, or nothing.
    void ads(TypeOfAds typeOfAds, const QString& brand, const QString& model,
             Callback<void(const std::optional<QJsonObject>& ad)> callback);

    /// The device's push token.
    QString tokenId;

    // What the application supplies to speak to the user.
    Callback<void(const QString& text, Seconds duration)> showToast;
    /// A box with one button, which covers the screen and never goes away.
    Callback<void(const QString& text, const QString& buttonTitle, Callback<void()> onButton)> showFinalBox;

private:
    /// Makes the account in a sign-in's answer the current one. False when the answer holds none.
    bool signIn(const HttpResult& result);
    void showUpdateBox();
    void setStored(const QString& key, const QJsonValue& value);

    KeyValueStore& m_store;
    CacheBookkeeping m_bookkeeping{m_store};
    LaunchCounter m_launchCounter{m_store};
    std::shared_ptr<const User> m_currentUser;
    Scope m_login{lifetime()};
    bool m_loginRefused = false;
};

} // namespace gearwick
