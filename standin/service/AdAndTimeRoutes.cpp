/*
 * Serves the current time and a sample ad made of a description, a banner picture and a landing
 * page. The handlers hold no state; the description points the app to the other two routes.
 */
#include "standin/content/Pictures.h"
#include "standin/service/Illustrations.h"
#include "standin/service/Pages.h"
#include "standin/service/Routes.h"

#include <QDateTime>

namespace standin {

void addAdAndTimeRoutes(Router& router) {
    router.add("GET", "/gettime.php", [](const Request&) {
        return Response::json(QJsonObject{{"time", QDateTime::currentSecsSinceEpoch()}});
    });

    router.add("GET", "/ads/ad", [](const Request& request) {
        // A missing placement reads as an empty string and is refused like an unknown one.
        if (!QStringList{"main", "tuning"}.contains(request.query["placement"]))
            refuse(Status::BadRequest, "badRequest");
        return Response::json(QJsonObject{
            {"type", "image"}, {"body", "//" + request.host + "/ads/banner.png"}, {"link", request.url("/ads/offer")}});
    });
    router.add("GET", "/ads/banner.png", [](const Request&) {
        return Response{Status::Ok, "image/png", encodePng(adBanner())};
    });
    router.add("GET", "/ads/offer", [](const Request&) { return page("Sample offer", "<p>An ad leads here.</p>"); });
}

} // namespace standin
