/*
 * Posts a picture on the user's VK wall through a chain of requests: token, upload address,
 * multipart upload, photos.saveWallPhoto, wall.post. Each answer starts the next step, and the
 * token, the address and the message wait in members until a step needs them. SHARING_READY must
 * have come before sharePhoto() is called, because the address and the VK client exist only from
 * then on. A failure at any request drops the token, so the next prepare() goes through the
 * browser again.
 */
#include "model/sharing/SharingVkProxy.h"

#include "model/Notifications.h"
#include "model/core/Constants.h"
#include "model/core/Json.h"
#include "model/users/UsersProxy.h"

namespace gearwick {

namespace {

/// VK takes no post without a message.
constexpr auto BLANK_MESSAGE = "  ";

/// A text, or a number as text; empty for anything else.
QString member(const QJsonValue& record, const char* name) {
    const QJsonValue value = record[name];
    return value.isString() || value.isDouble() ? json::text(value) : QString();
}

} // namespace

QString SharingVkProxy::VK_URL_AUTH() {
    return QString("%1/authorize?client_id=%2&scope=photos,wall,offline&redirect_uri=vk%2://authorize"
                   "&response_type=token")
        .arg(constants().VK_OAUTH_URL, constants().VK_API_ID);
}

void SharingVkProxy::prepare() {
    if (m_userId.isEmpty() || m_accessToken.isEmpty())
        authorizeInBrowser(UsersProxy::typeOfSN_shareInVK, VK_URL_AUTH());
    else
        askForUploadUrl();
}

void SharingVkProxy::finish_autorize(const QString& user_id, const QString& access_token) {
    m_userId = user_id;
    m_accessToken = access_token;
    askForUploadUrl();
}

void SharingVkProxy::askForUploadUrl() {
    const auto onComplete = [this](const QJsonValue& response) {
        // An answer that arrives without an address is a failed preparation too, since upload()
        // would have nowhere to post.
        const QString url = member(response, "upload_url");
        if (url.isEmpty())
            return failPreparing();
        m_urlForUpload = url;
        sendNotification(Notifications::SHARING_READY, TITLE);
    };
    // Only the latest preparation answers, or an impatient second tap would open two message pop-ups.
    const Lifetime preparation = m_preparation.renew();
    // The client is built anew each time. Calls made through the former one still run to their
    // end, as a request does not depend on its provider.
    m_vk.emplace(DataProvider::Options{.api_id = constants().VK_API_ID, .secret = constants().VK_API_secret});
    // The failure handler carries the same scope as the success handler, so a superseded request
    // that fails cannot drop the token its successor is using.
    m_vk->api("photos.getWallUploadServer", {{"access_token", m_accessToken}}, {preparation, onComplete},
              {preparation, [this](const QJsonValue&) { failPreparing(); }});
}

void SharingVkProxy::sharePhoto(const QString& message, QImage& picture) {
    m_message = message.isEmpty() ? BLANK_MESSAGE : message;
    // The encoding ends after this call, which is why the message is kept in a member. The scope
    // gives endUpload() something to cancel.
    stampAndEncode(picture, {m_encoding.renew(), [this](const QByteArray& png) { upload(png); }});
}

// Both stages have to be stopped: closing the loader alone would let a picture that is still being
// encoded start its upload afterwards.
void SharingVkProxy::endUpload() {
    m_encoding.cancel();
    m_upload.close();
}

void SharingVkProxy::upload(const QByteArray& png) {
    HttpRequest request{.url = m_urlForUpload, .method = "POST"};
    request.setMultipartBody({{.name = "photo", .data = png, .fileName = "photo.png", .contentType = "image/png"}});
    m_upload.load(request, {lifetime(), [this](const HttpResponse& response) { savePhoto(response); }});
}

void SharingVkProxy::savePhoto(const HttpResponse& uploaded) {
    const auto answer = json::parse(uploaded.text());
    if (!uploaded.isSuccess() || !answer)
        return failPosting();

    FormFields params{{"user_id", m_userId}};
    // The three values go back to VK as they came, numbers turned into text. One that is missing
    // is sent empty.
    for (const char* name : {"photo", "server", "hash"})
        params.push_back({name, member(*answer, name)});
    callForPost("photos.saveWallPhoto", params, [this](const QJsonValue& photos) { postOnWall(photos); });
}

void SharingVkProxy::postOnWall(const QJsonValue& savedPhotos) {
    // The answer is a list, and one picture was sent, so the first entry is the one to attach. An
    // empty list gives an empty id and ends as a failure.
    const QString attachment = member(savedPhotos[0], "id");
    if (attachment.isEmpty())
        return failPosting();

    callForPost("wall.post", {{"message", m_message}, {"attachment", attachment}},
                [](const QJsonValue&) { sendNotification(Notifications::SHARING_PHOTO_UPLOADED); });
}

void SharingVkProxy::callForPost(const QString& method, FormFields params,
                                 std::function<void(const QJsonValue&)> onComplete) {
    params.push_back({"access_token", m_accessToken});
    // These handlers live as long as the proxy, not the preparation, so a new prepare() does not
    // silence a post under way. value() throws if no preparation has created the client.
    m_vk.value().api(method, params, {lifetime(), std::move(onComplete)},
                     {lifetime(), [this](const QJsonValue&) { failPosting(); }});
}

void SharingVkProxy::failPreparing() {
    forgetToken();
    sendNotification(Notifications::SHARING_PREPARING_ERROR, "error!!!!");
}

void SharingVkProxy::failPosting() {
    forgetToken();
    sendNotification(Notifications::SHARING_PHOTO_UPLOADING_ERROR);
}

// prepare() takes either empty member as "no token", so a token that VK has refused is not tried
// again.
void SharingVkProxy::forgetToken() {
    m_userId.clear();
    m_accessToken.clear();
}

} // namespace gearwick
