/*
 * Lists, uploads and deletes scene backgrounds and reports the outcomes as notifications. An
 * upload has two stages: a worker encodes the picture as JPEG, then `sendPhoto` posts it through a
 * loader of its own. A new upload first cancels both stages of the previous one. Listing and
 * deleting go through the shared HttpClient instead.
 */
#include "model/cars/CarBackgroundsProxy.h"

#include "model/Notifications.h"
#include "model/cars/CarBackgroundsParser.h"
#include "model/core/http/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/pictures/PictureCodec.h"

#include <algorithm>

namespace gearwick {
namespace {

constexpr auto BACKGROUNDS = "backgrounds";
constexpr auto PHOTO_NAME = "photo.jpeg";
constexpr int PHOTO_QUALITY = 80;

} // namespace

void CarBackgroundsProxy::loadBackgrounds(const QString& userId, bool refresh) {
    const auto onAnswer = [this](const HttpResult& result) {
        CarBackgroundsParser::Records backgrounds;
        if (!readList(result,
                      [&](const QJsonArray& list) { backgrounds = CarBackgroundsParser().parseObjects(list); })) {
            sendNotification(Notifications::CAR_BACKGROUNDS_LOADING_FAILED);
            return;
        }
        // Custom entries move to the front while both groups keep the service's order: a, B, c, D
        // with B and D custom becomes B, D, a, c.
        std::stable_partition(backgrounds.begin(), backgrounds.end(),
                              [](const auto& background) { return background->isCustom; });
        sendNotification(Notifications::CAR_BACKGROUNDS_LOADED, backgrounds);
    };
    // Without a user the request carries no parameters at all, rather than an empty `userId`.
    const HttpParams params = userId.isEmpty() ? HttpParams() : FormFields{{"userId", userId}};
    httpClient().getPathCached(BACKGROUNDS, params,
                               refresh ? HttpCachePolicy::INTERNET_FIRST : HttpCachePolicy::CACHE_FIRST,
                               {lifetime(), onAnswer});
}

void CarBackgroundsProxy::upload(const QImage& bitmapData) {
    // Has to come before the new job takes the lifetime of `m_encoding`, or it would cancel that
    // job too.
    cancelUploading();
    // The worker gets its own QImage, which shares the pixels until one side changes them, so the
    // caller's image may go away meanwhile. Only the second function uses the proxy.
    runtime().workers().run(
        m_encoding.lifetime(), [bitmapData] { return encodeJpeg(bitmapData, PHOTO_QUALITY); },
        [this](const QByteArray& jpeg) {
            // Empty data means that there is nothing to send. The service was not asked, so the
            // failure carries an empty text.
            if (jpeg.isEmpty())
                sendNotification(Notifications::CAR_BACKGROUND_UPLOADING_FAILED, {});
            else
                sendPhoto(jpeg);
        });
}

void CarBackgroundsProxy::sendPhoto(const QByteArray& jpeg) {
    // The shared client only builds the request. Sending it through `m_upload` lets
    // `cancelUploading` stop it without touching other requests.
    HttpRequest request = httpClient().createRequest(HttpClient::urlForPath(BACKGROUNDS), "POST", {}).message;
    request.manageCookies = true;
    // The name "files[]" occurs twice: once as a plain field with the file name, once as the part
    // that holds the JPEG data.
    request.setMultipartBody({{"files[]", PHOTO_NAME},
                              {"Filename", PHOTO_NAME},
                              {"files[]", jpeg, PHOTO_NAME, "image/jpeg"},
                              {"Upload", "Submit Query"}});
    const auto onAnswer = [](const HttpResponse& response) {
        // Status and text are packed into an HttpResult so that an upload is judged by the same
        // test as a deletion.
        if (isConfirmed({.success = response.isSuccess(), .text = response.text()}))
            sendNotification(Notifications::CAR_BACKGROUND_UPLOADED);
        else
            sendNotification(Notifications::CAR_BACKGROUND_UPLOADING_FAILED, response.text());
    };
    m_upload.load(request, {lifetime(), onAnswer});
}

void CarBackgroundsProxy::cancelUploading() {
    // Either stage may be the one under way, so both are stopped; ending only the encoding would
    // let a request already sent run on.
    m_encoding.cancel();
    m_upload.close();
}

void CarBackgroundsProxy::deleteBackground(const CarBackground& carBackground) {
    // Captures nothing, so the background need not outlive the call; its id is already part of the
    // path by then.
    const auto onAnswer = [](const HttpResult& result) {
        sendNotification(isConfirmed(result) ? Notifications::CAR_BACKGROUND_DELETED
                                             : Notifications::CAR_BACKGROUND_DELETION_FAILED);
    };
    httpClient().deletePath(pathOf(BACKGROUNDS, carBackground.id), {}, {lifetime(), onAnswer});
}

} // namespace gearwick
