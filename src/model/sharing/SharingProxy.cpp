/*
 * Posts a picture to Facebook in steps that each end in a notification or a callback. prepare()
 * obtains a token through the browser unless one is held, and finish_autorize() receives it.
 * sharePhoto() then has the picture stamped and encoded, and post() uploads the result. The token
 * lives in memory only and serves further posts until one fails.
 */
#include "model/sharing/SharingProxy.h"

#include "model/Notifications.h"
#include "model/core/Constants.h"
#include "model/core/http/HttpClient.h"
#include "model/users/UsersProxy.h"

namespace gearwick {

QString SharingProxy::FB_URL_AUTH() {
    return FacebookGraph::dialogUrl(constants().FACEBOOK_APP_ID_SHARE,
                                    "user_birthday,read_stream,publish_stream,publish_actions");
}

void SharingProxy::prepare() {
    if (m_accessToken.isEmpty())
        authorizeInBrowser(UsersProxy::typeOfSN_shareInFB, FB_URL_AUTH());
    else
        sendNotification(Notifications::SHARING_READY, {});
}

void SharingProxy::finish_autorize(const QString& access_token) {
    m_accessToken = access_token;
    if (m_accessToken.isEmpty())
        sendNotification(Notifications::SHARING_PREPARING_ERROR, {});
    else
        sendNotification(Notifications::SHARING_READY, {});
}

void SharingProxy::sharePhoto(const QString& message, QImage& picture) {
    stampAndEncode(picture, {lifetime(), [this, message](const QByteArray& png) { post(message, png); }});

    const Language& language = retrieveProxy<UsersProxy>().httpClient().language;
    // Hides the toast of an earlier share that has not ended; overwriting the callback alone would
    // lose the way to hide it.
    m_hideLoadingToast();
    m_hideLoadingToast = showLastingToast(language.translate("mob_alertsAndOverlays", "loading"));
}

void SharingProxy::post(const QString& message, const QByteArray& png) {
    // Set for every post, because the token may have been replaced since the last one.
    m_graph.init(constants().FACEBOOK_APP_ID_SHARE, m_accessToken);
    m_graph.api("/me/photos", "POST", {.fields = {{"message", message}, {"name", message}}, .image = png},
                {lifetime(), [this](bool success) { finishPost(success); }});
}

void SharingProxy::finishPost(bool success) {
    // The callback is taken out as it is called, so the next share does not hide the same toast
    // again.
    std::exchange(m_hideLoadingToast, {})();
    // The token may be what failed, for example because it expired. Without it, the next prepare()
    // asks the user in the browser again.
    if (!success)
        m_accessToken.clear();
    sendNotification(success ? Notifications::SHARING_PHOTO_UPLOADED : Notifications::SHARING_PHOTO_UPLOADING_ERROR);
}

} // namespace gearwick
