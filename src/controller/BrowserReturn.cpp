#include "controller/BrowserReturn.h"

#include "com/utils/Logger.h"
#include "model/Notifications.h"
#include "model/core/Constants.h"
#include "model/sharing/SharingProxy.h"
#include "model/sharing/SharingVkProxy.h"
#include "model/users/UsersProxy.h"

#include <QUrl>

namespace gearwick {

namespace {

QString decoded(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

/// The scheme of the content service's page that hands a Twitter grant on.
constexpr auto TWITTER_RETURN_SCHEME = "gearwick";

/// The app's own URL scheme through which the hand-off `mode` comes back; empty when nothing is pending.
QString returnScheme(const QString& mode) {
    const Constants& settings = constants();
    if (mode == UsersProxy::typeOfSN_FB)
        return "fb" + settings.FACEBOOK_APP_ID;
    if (mode == UsersProxy::typeOfSN_shareInFB)
        return "fb" + settings.FACEBOOK_APP_ID_SHARE;
    if (mode == UsersProxy::typeOfSN_VK || mode == UsersProxy::typeOfSN_shareInVK)
        return "vk" + settings.VK_API_ID;
    if (mode == UsersProxy::typeOfSN_TW)
        return TWITTER_RETURN_SCHEME;
    return {};
}

/// Any page or app can hand the app a URL. Only one in the scheme that was registered for this hand-off, and with the
/// `state` that went out with it, comes from the network's answer to this app; a token in any other is a stranger's.
/// Twitter's grant proves itself by its request token.
bool isAnswerToHandOff(const UsersProxy& users, const QString& mode, const QString& url, const ReturnValues& values) {
    const QString scheme = returnScheme(mode);
    if (scheme.isEmpty() || url.section(':', 0, 0).compare(scheme, Qt::CaseInsensitive) != 0)
        return false;
    if (mode == UsersProxy::typeOfSN_TW)
        return true;
    const QString expected = users.handOffState();
    const auto state = values.find("state");
    return !expected.isEmpty() && state != values.end() && state->second == expected;
}

void deliver(const QString& mode, ReturnValues values) {
    const QString token = values["access_token"];
    const QString userId = values["user_id"];
    const auto signIn = [](Notifications::SocialSignIn body) {
        facade().sendNotification(Notifications::SN_USER_LOGGED_IN, std::move(body));
    };

    if (mode == UsersProxy::typeOfSN_TW)
        signIn({.typeOfSN = mode, .oauth_token = values["oauth_token"], .oauth_verifier = values["oauth_verifier"]});
    else if (token.isEmpty())
        return;
    else if (mode == UsersProxy::typeOfSN_FB)
        signIn({.typeOfSN = mode, .access_token = token});
    else if (mode == UsersProxy::typeOfSN_VK && !userId.isEmpty())
        signIn({.typeOfSN = mode, .user_id = userId, .access_token = token});
    else if (mode == UsersProxy::typeOfSN_shareInFB)
        facade().retrieveProxy<SharingProxy>().finish_autorize(token);
    else if (mode == UsersProxy::typeOfSN_shareInVK && !userId.isEmpty())
        facade().retrieveProxy<SharingVkProxy>().finish_autorize(userId, token);
}

} // namespace

std::optional<ReturnValues> parseReturnUrl(const QString& url, QChar separator) {
    ReturnValues values;
    for (const QString& pair : url.section(separator, 1, 1).section(',', 0, 0).split('&', Qt::SkipEmptyParts)) {
        const auto equals = pair.indexOf('=');
        if (equals < 0)
            return std::nullopt;
        values[decoded(pair.left(equals))] = decoded(pair.mid(equals + 1));
    }
    return values;
}

void completeBrowserHandOff(const QString& url) {
    auto& users = facade().retrieveProxy<UsersProxy>();
    const QString mode = users.loginThroughSN();
    const auto values = parseReturnUrl(url, mode == UsersProxy::typeOfSN_TW ? '?' : '#');
    if (!values) {
        Logger::e("The return URL holds no query", "BrowserReturn");
    } else if (!values->empty()) {
        if (isAnswerToHandOff(users, mode, url, *values))
            deliver(mode, *values);
        else
            Logger::e("The return URL does not answer the pending hand-off", "BrowserReturn");
    }
    users.setLoginThroughSN(UsersProxy::typeOfSN_none);
}

} // namespace gearwick
