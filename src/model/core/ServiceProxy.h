#pragma once

#include "platform/mvc/Proxy.h"

#include <QJsonArray>
#include <QJsonValue>

namespace gearwick {

class HttpClient;
struct HttpResult;

/// The base of the proxies that talk to the content service.
class ServiceProxy : public Proxy {
public:
    [[nodiscard]] HttpClient& httpClient() const { return *m_httpClient; }

protected:
    ServiceProxy(QString name, std::shared_ptr<HttpClient> httpClient);

    /// Hands the JSON of a successful answer to `read`. False when the request failed, the answer is no JSON, or `read`
    /// threw a ParseError: to the user these are all one failure.
    bool readAnswer(const HttpResult& result, const std::function<void(const QJsonValue&)>& read) const;

    /// The same for an answer that must be a list.
    bool readList(const HttpResult& result, const std::function<void(const QJsonArray&)>& read) const;

    /// Explains a successful answer that could not be used, such as a page in place of JSON, with the client's alert
    /// for a request without a network. A failed request has had its alert from the client already.
    void reportUnreadableAnswer(const HttpResult& result) const;
    /// The same for answers that came but from which nothing can be built.
    void reportUnusableAnswer() const;

    /// For the requests whose answer says nothing: whether it was a success with JSON or with no body, and so not the
    /// page of a captive portal.
    [[nodiscard]] static bool isConfirmed(const HttpResult& result);

    /// The path of one record of a collection. Ids come from outside, so they are escaped, and a request with an id
    /// that could name anything but a record (empty, "." or "..") fails like one without a network.
    [[nodiscard]] static QString pathOf(const QString& collection, const QString& id);

private:
    std::shared_ptr<HttpClient> m_httpClient;
};

} // namespace gearwick
