/*
 * Gives the service's proxies one way to read answers, report useless ones and build record paths.
 * A proxy passes its reader to `readAnswer` or `readList`, and a false result leaves it to call
 * `reportUnreadableAnswer`, which stays silent for requests that failed outright.
 */
#include "model/core/ServiceProxy.h"

#include "com/utils/Logger.h"
#include "model/core/Json.h"
#include "model/core/http/HttpClient.h"
#include "model/core/http/HttpRequestLoader.h"
#include "model/core/http/HttpResult.h"

#include <QUrl>

namespace gearwick {

ServiceProxy::ServiceProxy(QString name, std::shared_ptr<HttpClient> httpClient)
    : Proxy(std::move(name)), m_httpClient(std::move(httpClient)) {}

bool ServiceProxy::readAnswer(const HttpResult& result, const std::function<void(const QJsonValue&)>& read) const {
    if (!result.success)
        return false;
    try {
        const auto answer = json::parse(result.text);
        if (!answer)
            throw ParseError("the answer is no JSON");
        // Whatever `read` stored before throwing stays stored, and exceptions other than
        // `ParseError` pass through to the caller.
        read(*answer);
        return true;
    } catch (const ParseError& error) {
        Logger::e("readAnswer", error, qPrintable(proxyName()));
        return false;
    }
}

bool ServiceProxy::readList(const HttpResult& result, const std::function<void(const QJsonArray&)>& read) const {
    // Without `required`, an answer of null would pass as an empty list.
    return readAnswer(result, [&](const QJsonValue& answer) { read(json::list(json::required(answer, "the list"))); });
}

void ServiceProxy::reportUnreadableAnswer(const HttpResult& result) const {
    if (result.success)
        reportUnusableAnswer();
}

void ServiceProxy::reportUnusableAnswer() const {
    httpClient().onError(HttpRequestLoader::transportFailureText());
}

bool ServiceProxy::isConfirmed(const HttpResult& result) {
    return result.success && (result.text.trimmed().isEmpty() || json::parse(result.text));
}

QString ServiceProxy::pathOf(const QString& collection, const QString& id) {
    // Without an id the path would name the whole collection. A "." segment is never sent, so the request fails.
    const QString segment = id.isEmpty() ? QString(".") : QString::fromLatin1(QUrl::toPercentEncoding(id));
    return collection + '/' + segment;
}

} // namespace gearwick
