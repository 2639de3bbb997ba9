/*
 * Serves the car catalogue as ready-made JSON from the content store, and pictures from that store
 * or from the store of uploaded files. Handlers are built by small factories: `list` for a fixed
 * document and `embedded` as a key check around another handler. They refer to the stores, which
 * must outlive the router.
 */
#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/content/SharedKeys.h"
#include "standin/service/Routes.h"

namespace standin {

namespace {

constexpr char VERSION[] = "1.0.0";

Response document(const ContentStore& content, const QString& path) {
    const auto text = content.get(path);
    if (!text)
        refuse(Status::NotFound, "notFound");
    return Response::jsonText(*text);
}

/// The export edition asks on paths of its own, which need the access key.
Router::Handler embedded(Router::Handler handler) {
    // The key is checked before the wrapped handler runs, so a wrong or missing key gives 403 even
    // where the document does not exist.
    return [handler = std::move(handler)](const Request& request, const QString& argument) {
        if (request.query.value("key") != sharedKey("EMBED_KEY"))
            refuse(Status::Forbidden, "wrongKey");
        return handler(request, argument);
    };
}

Response picture(const std::optional<QByteArray>& bytes, const QString& path) {
    // An empty body makes the app show its own words for a failed request.
    if (!bytes)
        return {Status::NotFound};
    // The ending is compared with case, so "a.JPG" is sent as application/octet-stream.
    const char* type = path.endsWith(".png")   ? "image/png"
                       : path.endsWith(".jpg") ? "image/jpeg"
                                               : "application/octet-stream";
    return {Status::Ok, type, *bytes};
}

} // namespace

void addCatalogueRoutes(Router& router, const ContentStore& content) {
    // `path` is kept as a bare pointer, so it must point to text that lasts as long as the route,
    // such as the path constants.
    const auto list = [&content](const char* path) -> Router::Handler {
        return [&content, path](const Request&, const QString&) { return document(content, path); };
    };
    const Router::Handler components = [&content](const Request&, const QString& id) {
        return document(content, paths::carComponents(id));
    };

    router.add("GET", API, [](const Request&) { return Response::json(QJsonObject{{"version", VERSION}}); });
    router.add("GET", API + "manufacturers", list(paths::WHEEL_BRANDS));
    router.add("GET", API + "cars", list(paths::BRANDS));
    router.add("GET", API + "cars/embed", embedded(list(paths::BRANDS)));
    router.add("GET", API + "cars/recent", list(paths::FEATURED_CARS));
    router.add("GET", API + "cars/embed/recent", embedded(list(paths::FEATURED_CARS)));
    router.add("GET", API + "cars/*/components", components);
    router.add("GET", API + "cars/*/components/embed", embedded(components));
    // This pattern also fits "cars/embed" and "cars/recent", which are registered before it.
    router.add("GET", API + "cars/*",
               [&content](const Request&, const QString& id) { return document(content, paths::carDescription(id)); });
}

void addPictureRoutes(Router& router, const ContentStore& content, const ContentStore& files) {
    // "/bkg/custom/x.jpg" fits both the last two patterns, but uploads lie in the other store; the
    // narrower folder is registered first.
    const std::pair<QString, const ContentStore*> folders[] = {
        {"cars/", &content}, {"cars2/", &content}, {"media/", &content}, {"bkg/custom/", &files}, {"bkg/", &content}};
    for (const auto& folder : folders) {
        // `folder` is captured by value because the array is gone when requests arrive. For
        // "/cars/a/b.png" the handler gets "a/b.png" and puts "cars/" back in front to form the
        // key.
        router.add("GET", '/' + folder.first + "**", [folder](const Request&, const QString& path) {
            return picture(folder.second->get(folder.first + path), path);
        });
    }
    router.add("GET", "/snapshots/**",
               [&files](const Request&, const QString& path) { return picture(files.get("snapshots/" + path), path); });
}

} // namespace standin
