#include "model/core/http/HttpClient.h"

#include "com/utils/Logger.h"
#include "model/core/Constants.h"
#include "model/core/Json.h"
#include "model/core/http/caching/HttpNullCache.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/SafePath.h"

#include <QJsonDocument>

namespace gearwick {
namespace {

constexpr auto GET = "GET";

/// The service has many codes for a refused account; the user is not told which one applies.
constexpr int FIRST_ACCOUNT_ERROR = 100;
constexpr int LAST_ACCOUNT_ERROR = 200;

void deliver(const ResultHandler& handler, const HttpResult& result) {
    try {
        handler(result);
    } catch (const std::exception& error) {
        Logger::d(QString("Error:") + error.what(), "HttpClient");
        reportUncaughtError(error.what());
    }
}

/// The error code of a failure's JSON answer; empty when it has none that could be looked up.
QString errorCodeOf(const QJsonValue& answer) {
    const QJsonValue code = answer["error"];
    return json::flag(code) && !code.isObject() && !code.isArray() ? json::text(code) : QString();
}

} // namespace

HttpClient::HttpClient(std::unique_ptr<HttpCache> httpCache)
    : m_httpCache(httpCache ? std::move(httpCache) : std::make_unique<HttpNullCache>()) {}

void HttpClient::getPath(const QString& path, const HttpParams& params, ResultHandler handler) {
    loadPath(path, GET, params, HttpCachePolicy::NONE, std::move(handler));
}

void HttpClient::getPathCached(const QString& path, const HttpParams& params, HttpCachePolicy cachePolicy,
                               ResultHandler handler, const RequestOptions& options) {
    loadPath(path, GET, params, cachePolicy, std::move(handler), options);
}

void HttpClient::postPath(const QString& path, const HttpParams& params, ResultHandler handler,
                          const RequestOptions& options, const QString& method) {
    loadPath(path, method.isEmpty() ? "POST" : method, params, HttpCachePolicy::NONE, std::move(handler), options);
}

void HttpClient::putPath(const QString& path, const HttpParams& params, ResultHandler handler) {
    loadPath(path, "PUT", params, HttpCachePolicy::NONE, std::move(handler));
}

void HttpClient::deletePath(const QString& path, const HttpParams& params, ResultHandler handler) {
    loadPath(path, "DELETE", params, HttpCachePolicy::NONE, std::move(handler));
}

void HttpClient::loadPath(const QString& path, const QString& method, const HttpParams& params,
                          HttpCachePolicy cachePolicy, ResultHandler handler, const RequestOptions& options) {
    const QString url = options.customUrl.isEmpty() ? urlForPath(path) : options.customUrl;
    if (method == GET && cachePolicy == HttpCachePolicy::CACHE_FIRST && answerFromCache(url, handler))
        return;
    startRequest(createRequest(url, method, params), cachePolicy, std::move(handler), options.dontShowErrorMessage);
}

QString HttpClient::urlForPath(const QString& path) {
    const Constants& settings = constants();
    const QString& root = settings.API_URL_api;
    if (path == "cars")
        return settings.isExport ? settings.export_Crutch_2() : root + "cars/?allCars=true";
    if (path.contains("components"))
        return settings.isExport ? root + path + '/' + settings.export_Crutch_1() : root + path;
    if (path == "recent")
        return settings.isExport ? settings.export_Crutch_3() : settings.API_URL_assets2;

    const QString url = path.contains("://") ? path : root + path;
    return path.contains("tunings?userId=") ? url + Constants::ALL_CARS_AND : url;
}

ServiceRequest HttpClient::createRequest(const QString& url, const QString& method, const HttpParams& params) const {
    HttpRequest message{.url = url,
                        .method = method,
                        .headers = {{"ACCEPT", "*/*"}},
                        .userAgent = runtime().device().manufacturer(),
                        .manageCookies = isUserSigned || url.contains("accounts"),
                        .deadline = REQUEST_DEADLINE};
    if (const auto* fields = std::get_if<FormFields>(&params)) {
        message.setFields(*fields);
    } else if (const auto* document = std::get_if<QJsonObject>(&params)) {
        message.body = QJsonDocument(*document).toJson(QJsonDocument::Compact);
        message.contentType = "application/json";
    }
    return {url, std::move(message)};
}

void HttpClient::startRequest(ServiceRequest request, HttpCachePolicy cachePolicy, ResultHandler handler,
                              bool dontShowErrorMessage) {
    const auto call = m_calls.emplace(m_calls.end());
    call->cachePolicy = cachePolicy;
    call->handler = std::move(handler);
    call->showsErrors = !dontShowErrorMessage;
    call->loader.start(std::move(request), {lifetime(), [this, call](const HttpRequestLoader::Outcome& outcome) {
                                                // Off the list first: its handler may cancel all requests.
                                                std::list<Call> ended;
                                                ended.splice(ended.end(), m_calls, call);
                                                finish(*call, outcome);
                                            }});
}

void HttpClient::cancelAllRequests(const QString& path) {
    const QString url = urlForPath(path);
    m_calls.remove_if([&](const Call& call) { return path.isEmpty() || call.loader.urlRequest().url == url; });
}

bool HttpClient::hasCache(const QString& path) const {
    return m_httpCache->contains(urlForPath(path));
}

void HttpClient::finish(const Call& call, const HttpRequestLoader::Outcome& outcome) {
    const ServiceRequest& request = call.loader.urlRequest();
    if (outcome.success) {
        // A captive portal answers every request with a page of its own, which must not replace a good copy.
        if (call.cachePolicy != HttpCachePolicy::NONE && json::parse(outcome.text))
            m_httpCache->store(request.url, outcome.text);
        deliver(call.handler, {.success = true, .text = outcome.text, .headers = outcome.headers});
        return;
    }
    const bool mayFallBack = request.message.method == GET && call.cachePolicy == HttpCachePolicy::INTERNET_FIRST;
    if (!mayFallBack || !answerFromCache(request.url, call.handler))
        fail(call, outcome);
}

void HttpClient::fail(const Call& call, const HttpRequestLoader::Outcome& outcome) {
    const QJsonValue error = failureValue(outcome.text);
    m_lastErrorStatusCode = outcome.statusCode;
    deliver(call.handler, {.error = error});
    // The user hears of the failure also when the one who asked has gone meanwhile.
    if (call.showsErrors && error.isString())
        onError(error.toString());
}

bool HttpClient::answerFromCache(const QString& url, const ResultHandler& handler) const {
    const auto text = m_httpCache->contains(url) ? m_httpCache->load(url) : std::nullopt;
    // A file that was damaged on the disk counts as missing, so that the next answer replaces it.
    if (!text || !json::parse(*text))
        return false;
    deliver(handler, {.success = true, .text = *text});
    return true;
}

QJsonValue HttpClient::failureValue(QString errorText) const {
    // Error pages like to quote the URL that was asked for.
    errorText.replace("key=" + constants().EMBED_KEY, "key=");
    const auto answer = json::parse(errorText);
    if (!answer)
        return errorText;
    const QString code = errorCodeOf(*answer);
    if (code.isEmpty())
        return *answer;
    const int number = json::integer(code);
    if (number >= FIRST_ACCOUNT_ERROR && number <= LAST_ACCOUNT_ERROR)
        return "Invalid email or username";
    return language.translate("errorCodes", code);
}

void HttpClient::sentBitmapData(UploadHandler callback, int iii, const QImage& bitmapData, const QString& url,
                                const SnapshotFormat& format) {
    const bool isJpeg = format.isJpeg;
    const QString copyName =
        QString("superImage_iii%1_%2%3").arg(iii).arg(format.height).arg(isJpeg ? ".jpeg" : ".png");
    const QImage picture = SnapshotFile::compose(bitmapData, format, snapshotWatermark);
    runtime().workers().run(
        lifetime(), [picture, isJpeg] { return SnapshotFile::encode(picture, isJpeg); },
        [this, callback = std::move(callback), copyName, url, isJpeg](const QByteArray& file) {
            if (file.isEmpty()) {
                callback(false);
                return;
            }
            files().writeInBackground(pathBelow(runtime().folders().cache, copyName), file);
            putFile(file, url, isJpeg, callback);
        });
}

void HttpClient::putFile(const QByteArray& file, const QString& url, bool isJpeg, UploadHandler callback) {
    const HttpRequest request{.url = url,
                              .method = "PUT",
                              .headers = {{"Content-Length", QString::number(file.size())},
                                          {"Content-Type", isJpeg ? "image/jpg" : "image/png"},
                                          {"x-ms-blob-type", "BlockBlob"}},
                              .body = file};
    const auto upload = m_uploads.emplace(m_uploads.end());
    upload->addObject = std::move(callback);
    upload->load(request, {lifetime(), [this, upload](const HttpResponse& response) {
                               const UploadHandler done = upload->addObject;
                               m_uploads.erase(upload);
                               done(response.isSuccess());
                           }});
}

void HttpClient::saveTestFile(const QString& name, const QImage& bitmapData) {
    runtime().workers().run(
        runtime().lifetime(), [name, bitmapData] { return SnapshotFile::encode(bitmapData, false, name); },
        [name](const QByteArray& file) {
            files().writeInBackground(pathBelow(runtime().folders().cache, name), file);
        });
}

} // namespace gearwick
