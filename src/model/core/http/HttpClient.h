#pragma once

#include "model/core/http/HttpRequestLoader.h"
#include "model/core/http/HttpResult.h"
#include "model/core/http/SnapshotFile.h"
#include "model/core/http/caching/HttpCache.h"
#include "model/core/http/caching/HttpCachePolicy.h"
#include "model/languages/Language.h"
#include "model/users/XelURLLoader.h"

#include <list>
#include <variant>

namespace gearwick {

/// The parameters of a request: none, fields for its query or form, or a JSON document as its body.
using HttpParams = std::variant<std::monostate, FormFields, QJsonObject>;

/// How a request departs from the usual.
struct RequestOptions {
    /// Takes the place of the path's URL.
    QString customUrl;
    /// Keeps a failure from `HttpClient::onError`.
    bool dontShowErrorMessage = false;
};

/// The one client of the content service's REST API. It makes URLs of paths, keeps the service's header and cookie
/// rules, uses the response cache, and turns every failure into a value for the caller and a text for the user.
///
/// A result handler is called once, unless its request is cancelled: before the call returns when the cache answers
/// under CACHE_FIRST, otherwise later.
class HttpClient : public LifetimeOwner {
public:
    using UploadHandler = Callback<void(bool uploaded)>;

    /// A request whose answer trickles in fails this long after it was sent, like any request that finds no service.
    static constexpr Seconds REQUEST_DEADLINE = 90s;

    /// Without a cache nothing is kept.
    explicit HttpClient(std::unique_ptr<HttpCache> httpCache = nullptr);

    void getPath(const QString& path, const HttpParams& params, ResultHandler handler);
    void getPathCached(const QString& path, const HttpParams& params, HttpCachePolicy cachePolicy,
                       ResultHandler handler, const RequestOptions& options = {});
    /// POST, unless another `method` is given.
    void postPath(const QString& path, const HttpParams& params, ResultHandler handler,
                  const RequestOptions& options = {}, const QString& method = {});
    void putPath(const QString& path, const HttpParams& params, ResultHandler handler);
    void deletePath(const QString& path, const HttpParams& params, ResultHandler handler);
    /// The common road of the calls above.
    void loadPath(const QString& path, const QString& method, const HttpParams& params, HttpCachePolicy cachePolicy,
                  ResultHandler handler, const RequestOptions& options = {});

    /// The full URL of a path; the API root for the empty one.
    [[nodiscard]] static QString urlForPath(const QString& path);
    [[nodiscard]] ServiceRequest createRequest(const QString& url, const QString& method,
                                               const HttpParams& params) const;
    void startRequest(ServiceRequest request, HttpCachePolicy cachePolicy, ResultHandler handler,
                      bool dontShowErrorMessage = false);
    /// Cancels the requests under way, all or those of one path. Their handlers are never called. Uploads go on.
    void cancelAllRequests(const QString& path = {});

    [[nodiscard]] HttpCache& httpCache() const { return *m_httpCache; }
    [[nodiscard]] bool hasCache(const QString& path) const;
    /// The status of the request that failed last; 0 when it had no answer.
    [[nodiscard]] int lastErrorStatusCode() const { return m_lastErrorStatusCode; }

    /// Puts a picture at a blob-storage URL of the service's, and a copy, named after `iii`, in the cache directory.
    /// `callback` is called once, never inside this call.
    void sentBitmapData(UploadHandler callback, int iii, const QImage& bitmapData, const QString& url,
                        const SnapshotFormat& format = {});
    /// Writes a picture to the cache directory in the form of an upload.
    static void saveTestFile(const QString& name, const QImage& bitmapData);

    /// Shows the user the text of a failure, after the request's handler has had it.
    Callback<void(const QString& text)> onError;
    /// Translates the service's error codes.
    Language language;
    /// While set, every request carries the session's cookies.
    bool isUserSigned = false;
    /// The logo of the snapshots that ask for one.
    QImage snapshotWatermark;

private:
    struct Call {
        HttpRequestLoader loader;
        HttpCachePolicy cachePolicy = HttpCachePolicy::NONE;
        ResultHandler handler;
        bool showsErrors = true;
    };

    void finish(const Call& call, const HttpRequestLoader::Outcome& outcome);
    void fail(const Call& call, const HttpRequestLoader::Outcome& outcome);
    bool answerFromCache(const QString& url, const ResultHandler& handler) const;
    [[nodiscard]] QJsonValue failureValue(QString errorText) const;
    void putFile(const QByteArray& file, const QString& url, bool isJpeg, UploadHandler callback);

    std::unique_ptr<HttpCache> m_httpCache;
    std::list<Call> m_calls;
    std::list<XelURLLoader<UploadHandler>> m_uploads;
    int m_lastErrorStatusCode = 0;
};

} // namespace gearwick
