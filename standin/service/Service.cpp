/*
 * Answers a request in stages: a router produces the response, which is then damaged or stalled if
 * the options ask for it, and links in JSON are pointed at the host that the client used. Routes
 * that only read the stores are tried first, without a lock; the others share the records and run
 * under one mutex, the same that withRecords takes. Refusals and standard exceptions thrown on the
 * way become responses in handle and skip the remaining stages.
 */
#include "standin/service/Service.h"

#include "standin/content/ContentPaths.h"
#include "standin/content/SharedKeys.h"
#include "standin/service/OversizedPictures.h"
#include "standin/service/Routes.h"

#include <stdexcept>

namespace standin {

namespace {

/// One layer picture in this many is spoilt, always the same ones.
constexpr size_t BROKEN_SHARE = 3;

/// Layer pictures and packed files; thumbnails stay whole, so that the menus still show what they offer.
bool isLayerPicture(const QString& path) {
    return (path.startsWith("/cars/") || path.startsWith("/cars2/")) && !path.endsWith("_big.png") &&
           (path.endsWith(".png") || path.endsWith(".gwk"));
}

Response spoilt(const Request& request, Response response, PictureDamage damage) {
    if (damage == PictureDamage::None || !isLayerPicture(request.path) || qHash(request.path) % BROKEN_SHARE != 0)
        return response;
    if (damage == PictureDamage::CutShort) {
        response.delivery = Response::Delivery::Half;
        return response;
    }
    // The status stays Ok, so only the content type and the bytes show that this is no picture.
    return {Status::Ok, "text/html", "<!DOCTYPE html><html><body><h1>Sign in to use this network</h1></body></html>"};
}

} // namespace

Service::Service(const ContentStore& content, ContentStore& files, const Options& options)
    : m_stalled(options.stallPattern), m_brokenPictures(options.brokenPictures), m_records(content, files, options),
      m_hostilePictures(options.hostilePictures) {
    // Qt lets an invalid expression match nothing, so the option would silently do nothing;
    // construction fails instead.
    if (!m_stalled.isValid())
        throw std::invalid_argument("not a regular expression: " + m_stalled.pattern().toStdString());
    // These get the stores rather than the records, because they run without the lock.
    addPictureRoutes(m_sharedRoutes, content, files);
    addCatalogueRoutes(m_sharedRoutes, content);
    addTextRoutes(m_sharedRoutes);
    addAdAndTimeRoutes(m_sharedRoutes);

    addAccountRoutes(m_exclusiveRoutes, m_records);
    addBackgroundRoutes(m_exclusiveRoutes, m_records);
    addTuningRoutes(m_exclusiveRoutes, m_records);
    addFacebookRoutes(m_exclusiveRoutes, m_records);
    addVkRoutes(m_exclusiveRoutes, m_records);
    addTwitterRoutes(m_exclusiveRoutes, m_records);
}

Response Service::handle(const Request& request) {
    try {
        Response response = spoilt(request, route(request), m_brokenPictures);
        // An empty expression would match every request, hence the first check. The search is not
        // anchored: "0.png" also hits "GET /cars/coupe/10.png".
        if (!m_stalled.pattern().isEmpty() && m_stalled.match(request.method + ' ' + request.target).hasMatch())
            response.delivery = Response::Delivery::HalfThenSilence;
        if (response.contentType.startsWith("application/json"))
            response.body.replace(paths::protocolRelativeUrl({}).toUtf8(), "//" + request.host.toUtf8() + '/');
        else if (response.status == Status::Ok)
            spoilPicture(m_hostilePictures, request.path, response);
        return response;
    } catch (const Refusal& refusal) {
        return refusal.response;
    } catch (const std::exception& failure) {
        return Response::text(failure.what(), Status::InternalError);
    }
}

Response Service::route(const Request& request) {
    // A path that fits a shared route is settled here, with MethodNotAllowed if need be, so the
    // methods of one path must not be split between the two routers.
    if (auto response = m_sharedRoutes.dispatch(request))
        return *response;
    const std::lock_guard lock(m_mutex);
    if (auto response = m_exclusiveRoutes.dispatch(request))
        return *response;
    refuse(Status::NotFound, "notFound");
}

QJsonObject appSettings(const QString& host) {
    const std::pair<const char*, QString> urls[] = {
        {"API_URL_api", API},
        {"API_URL_assets", API},
        {"API_URL_assets2", API + "cars/recent?limit=3&allCars=true"},
        {"IMAGES_URL", "/cars/"},
        {"PARTS_MEDIA_URL", "/media/"},
        {"AD_SERVER_URL", "/ads"},
        {"TIME_SERVICE_URL", "/gettime.php"},
        {"FACEBOOK_WEB_URL", "/facebook"},
        {"FACEBOOK_GRAPH_URL", "/facebook-graph"},
        {"VK_OAUTH_URL", "/vk-oauth"},
        {"VK_API_URL", "/vk-api"},
        {"TWITTER_API_URL", "/twitter"},
        {"TW_CALLBACK", "/auth/twitter/redirect"},
    };
    QJsonObject settings = sharedKeys();
    for (const auto& [name, path] : urls)
        settings[name] = "http://" + host + path;
    // Unlike the addresses above, this one has no scheme: the host "box:8080" gives
    // "//box:8080/bkg/".
    settings["BACKGROUNDS_URL"] = "//" + host + "/bkg/";
    return settings;
}

} // namespace standin
