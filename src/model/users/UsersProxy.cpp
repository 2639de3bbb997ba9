#include "model/users/UsersProxy.h"

#include "model/Notifications.h"
#include "model/core/Constants.h"
#include "model/core/Device.h"
#include "model/core/Json.h"
#include "model/core/StoreWrites.h"
#include "model/core/http/HttpClient.h"
#include "model/users/StoredSignIn.h"
#include "model/users/UserStore.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/KeyValueStore.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <array>

namespace gearwick {
namespace {

constexpr auto USER_JSON = "currentUserJSON";
constexpr auto PENDING_HAND_OFF = "loginThroughSN";
constexpr auto HAND_OFF_STATE = "loginThroughSNState";
/// 128 bits, as many as an access token of the networks has at least.
constexpr int STATE_WORDS = 4;
constexpr auto TRANSLATIONS_REFRESHED = "dateAndTimeOfLastCheckTranslate";

/// The status with which the service refuses a sign-in.
constexpr int REFUSED = 400;
constexpr std::chrono::milliseconds TRANSLATIONS_MAX_AGE = 4h;
constexpr Seconds CACHE_TOAST_DURATION = 3s;
constexpr int AD_CACHE_BUSTER_LIMIT = 10000;

std::shared_ptr<const User> userFrom(const QJsonValue& userJSON) {
    if (!userJSON.isObject())
        return nullptr;
    return std::make_shared<User>(User{userJSON["_id"].toVariant().toString(), userJSON["username"].toString()});
}

bool refusesCredentials(int status) {
    constexpr int UNAUTHORIZED = 401;
    constexpr int FORBIDDEN = 403;
    return status == REFUSED || status == UNAUTHORIZED || status == FORBIDDEN;
}

/// Only a version of three or more parts can be refused.
bool versionPasses(const QString& version) {
    const QStringList parts = version.split('.');
    return parts.size() < 3 ||
           (json::integer(parts[0]) == constants().version0 && json::integer(parts[1]) == constants().version1);
}

void openStorePage() {
    const QString key = constants().isIOS ? "appleStoreUrl" : "googlePlayUrl";
    runtime().openInBrowser(Language::current().translate("mob_settings", key));
}

FormFields adQuery(UsersProxy::TypeOfAds typeOfAds, const QString& brand, const QString& model) {
    QStringList tags{Device::isIos() ? "ios" : "android"};
    if (!brand.isEmpty())
        tags << brand << model;

    const QSize screen = runtime().device().screenSize;
    FormFields query{{"width", QString::number(screen.width())},
                     {"height", QString::number(screen.height())},
                     {"placement", typeOfAds == UsersProxy::TypeOfAds::Tuning ? "tuning" : "main"}};
    if (Language::hasCurrent())
        query.push_back({"region", Language::current().code.left(2).toUpper()});
    query.push_back({"tags", '[' + tags.join(',') + ']'});
    query.push_back({"r", QString::number(QRandomGenerator::global()->bounded(AD_CACHE_BUSTER_LIMIT))});
    return query;
}

} // namespace

UsersProxy::UsersProxy(std::shared_ptr<HttpClient> httpClient)
    : ServiceProxy(NAME, std::move(httpClient)), m_store(userStore()),
      m_currentUser(userFrom(m_store.value(USER_JSON))) {}

void UsersProxy::login(const QString& username, const QString& password, const FormFields& params,
                       const QString& path) {
    const bool byPassword = !username.isEmpty() && !password.isEmpty();
    const auto request = byPassword ? SignInRequest::withPassword(username, password) : SignInRequest{path, params};
    const auto onAnswer = [this, username, password, params, path](const HttpResult& result) {
        m_loginRefused = !result.success && refusesCredentials(httpClient().lastErrorStatusCode());
        if (!signIn(result)) {
            sendNotification(Notifications::USER_LOGIN_FAILED);
            reportUnreadableAnswer(result);
            return;
        }
        StoredSignIn::write(username, password, params, path);
        sendNotification(Notifications::USER_LOGGED_IN);
        sendNotification(Notifications::USER_AUTHENTICATED, {.wasAlreadyAuthenticated = false});
    };
    httpClient().postPath(request.path, request.fields, {m_login.renew(), onAnswer});
}

void UsersProxy::registerUser(const QString& email, const QString& username, const QString& password, bool subscribe) {
    const FormFields fields{
        {"email", email}, {"username", username}, {"password", password}, {"newsLetter", subscribe ? "true" : "false"}};
    const auto onAnswer = [this, username, password](const HttpResult& result) {
        if (!signIn(result)) {
            sendNotification(Notifications::USER_REGISTRATION_FAILED,
                             result.success ? HttpRequestLoader::transportFailureText() : result.error);
            reportUnreadableAnswer(result);
            return;
        }
        StoredSignIn::write(username, password);
        sendNotification(Notifications::USER_REGISTERED);
        sendNotification(Notifications::USER_AUTHENTICATED, {.wasAlreadyAuthenticated = false});
    };
    httpClient().postPath("accounts", fields, {lifetime(), onAnswer});
}

bool UsersProxy::signIn(const HttpResult& result) {
    return readAnswer(result, [this](const QJsonValue& userJSON) {
        const QString id = json::text(json::required(userJSON["_id"], "the account's id"));
        httpClient().isUserSigned = true;
        m_currentUser = userFrom(userJSON);
        setStored(USER_JSON, userJSON);
        sendTokenId(id);
    });
}

void UsersProxy::sendForgottenPassword(const QString& email) {
    const auto onAnswer = [this](const HttpResult& result) {
        if (isConfirmed(result)) {
            sendNotification(Notifications::PASSWORD_RESET);
            return;
        }
        sendNotification(Notifications::PASSWORD_RESETTING_FAILED);
        reportUnreadableAnswer(result);
    };
    httpClient().postPath("accounts/resetPassword", FormFields{{"email", email}}, {lifetime(), onAnswer});
}

void UsersProxy::extendSession() {
    const auto onAnswer = [this](const HttpResult& result) {
        if (isConfirmed(result))
            sendNotification(Notifications::USER_SESSION_EXTENDED);
        else if (!result.success && httpClient().lastErrorStatusCode() == REFUSED)
            sendNotification(Notifications::USER_SESSION_EXTENDING_NOT_POSSIBLE);
        else
            sendNotification(Notifications::USER_SESSION_EXTENDING_FAILED);
    };
    const auto repeat = [this, onAnswer](const std::optional<SignInRequest>& request) {
        if (request)
            httpClient().postPath(request->path, request->fields, {lifetime(), onAnswer},
                                  {.dontShowErrorMessage = true});
        else
            sendNotification(Notifications::USER_SESSION_EXTENDING_NOT_POSSIBLE);
    };
    StoredSignIn::read({lifetime(), repeat});
}

void UsersProxy::logoutCurrentUser() {
    httpClient().isUserSigned = false;
    // The session cookie would otherwise go along with the next account's sign-in and requests.
    runtime().http().clearCookies();
    m_currentUser.reset();
    for (const char* key : {USER_JSON, PENDING_HAND_OFF, HAND_OFF_STATE, TRANSLATIONS_REFRESHED})
        m_store.remove(key);
    m_launchCounter.reset();
    StoreWrites::flush(m_store);
    StoredSignIn::remove();
    httpClient().httpCache().clean();
    sendNotification(Notifications::USER_LOGGED_OUT);
}

QString UsersProxy::loginThroughSN() const {
    const QString stored = m_store.value(PENDING_HAND_OFF).toString();
    return stored.isEmpty() ? typeOfSN_none : stored;
}

void UsersProxy::setLoginThroughSN(const QString& typeOfSN) {
    m_store.remove(HAND_OFF_STATE);
    setStored(PENDING_HAND_OFF, typeOfSN);
}

bool UsersProxy::handOffToBrowser(const QString& url) {
    if (runtime().openInBrowser(url))
        return true;
    setLoginThroughSN(typeOfSN_none);
    return false;
}

QString UsersProxy::handOffRefusal() const {
    // The key reads as the English text, for a service that lacks it.
    return httpClient().language.translate("mob_alertsAndOverlays", "no browser could open the page");
}

QString UsersProxy::beginHandOff(const QString& typeOfSN, const QString& pageUrl) {
    std::array<quint32, STATE_WORDS> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QString state = QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
    setStored(HAND_OFF_STATE, state);
    setStored(PENDING_HAND_OFF, typeOfSN);
    return pageUrl + "&state=" + state;
}

QString UsersProxy::handOffState() const {
    return m_store.value(HAND_OFF_STATE).toString();
}

void UsersProxy::deleteAllCache() {
    showToast("\u0421ache deleted", CACHE_TOAST_DURATION);
    m_bookkeeping.deleteCacheOfEarlierCars();
}

void UsersProxy::getVersion(Callback<void(bool)> complete) {
    const auto onAnswer = [this, complete = std::move(complete)](const HttpResult& result) {
        bool passes = true;
        readAnswer(result, [&](const QJsonValue& answer) { passes = versionPasses(json::text(answer["version"])); });
        complete(passes);
        if (!passes)
            showUpdateBox();
    };
    httpClient().getPathCached({}, {}, HttpCachePolicy::INTERNET_FIRST, {lifetime(), onAnswer});
}

void UsersProxy::showUpdateBox() {
    showFinalBox("Please, update application!", "OK", {lifetime(), openStorePage});
}

bool UsersProxy::needCheckTranslate() const {
    const double refreshedAt = m_store.value(TRANSLATIONS_REFRESHED).toDouble();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) - refreshedAt > TRANSLATIONS_MAX_AGE.count();
}

void UsersProxy::checkedTranslate() {
    setStored(TRANSLATIONS_REFRESHED, QDateTime::currentMSecsSinceEpoch());
}

void UsersProxy::ShowRateBoxIfNeed() {
    if (m_launchCounter.countLaunch())
        ShowRateBox();
}

void UsersProxy::answerRateBox(RateAnswer answer) {
    if (answer == RateAnswer::Rated)
        openStorePage();
    m_launchCounter.setAnswer(answer);
}

void UsersProxy::ads(TypeOfAds typeOfAds, const QString& brand, const QString& model,
                     Callback<void(const std::optional<QJsonObject>&)> callback) {
    const Lifetime owner = callback.lifetime();
    const auto onAnswer = [callback = std::move(callback)](const HttpResult& result) {
        const QJsonObject ad = json::parse(result.text).value_or(QJsonValue()).toObject();
        callback(ad.isEmpty() ? std::nullopt : std::optional(ad));
    };
    QString server = constants().AD_SERVER_URL;
    if (server.endsWith('/'))
        server.chop(1);
    httpClient().getPathCached({}, adQuery(typeOfAds, brand, model), HttpCachePolicy::NONE, {owner, onAnswer},
                               {.customUrl = server + "/ad", .dontShowErrorMessage = true});
}

void UsersProxy::setStored(const QString& key, const QJsonValue& value) {
    m_store.setValue(key, value);
    StoreWrites::flush(m_store);
}

} // namespace gearwick
