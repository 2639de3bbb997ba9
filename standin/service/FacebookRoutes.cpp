/*
 * Imitates the two parts of Facebook that the app uses: the login dialog, which hands out a token,
 * and the photo post, which requires one. Grants and posts are kept in the shared Records.
 */
#include "standin/content/SharedKeys.h"
#include "standin/service/Pages.h"
#include "standin/service/Routes.h"

#include <QImage>

namespace standin {

namespace {

// The message sits in an object under "error", unlike the plain code that `Response::error` puts
// there.
Response graphError(const char* message) {
    return Response::json(QJsonObject{{"error", QJsonObject{{"message", message}}}}, Status::BadRequest);
}

Response postPhoto(Records& records, const Request& request) {
    // The token must carry the right to publish, not just be valid. It may come in the form or the
    // query; the form wins.
    if (!records.isGranted(FACEBOOK, request.field("access_token"), "publish_actions"))
        return graphError("The access token is invalid or does not allow publishing.");
    const QByteArray picture = request.files["image"];
    if (QImage::fromData(picture, "PNG").isNull())
        return graphError("The request carries no picture.");
    return Response::json(QJsonObject{{"id", records.post(FACEBOOK, request.field("message"), picture)}});
}

} // namespace

void addFacebookRoutes(Router& router, Records& records) {
    router.add("GET", "/facebook/dialog/oauth", [&](const Request& request) {
        return implicitGrantPage(request, records, FACEBOOK, "fb",
                                 {sharedKey("FACEBOOK_APP_ID"), sharedKey("FACEBOOK_APP_ID_SHARE")}, {});
    });
    router.add("POST", "/facebook-graph/me/photos",
               [&](const Request& request) { return postPhoto(records, request); });
}

} // namespace standin
