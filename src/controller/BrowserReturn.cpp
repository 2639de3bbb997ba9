#include "controller/BrowserReturn.h"

#include "com/utils/Logger.h"
#include "model/Notifications.h"
#include "model/sharing/SharingProxy.h"
#include "model/sharing/SharingVkProxy.h"
#include "model/users/UsersProxy.h"

#include <QUrl>

namespace gearwick {

namespace {

QString decoded(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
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
    if (!values)
        Logger::e("The return URL holds no query", "BrowserReturn");
    else if (!values->empty())
        deliver(mode, *values);
    users.setLoginThroughSN(UsersProxy::typeOfSN_none);
}

} // namespace gearwick
