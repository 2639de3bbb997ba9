#pragma once

#include "platform/runtime/http/HttpMessage.h"

#include <QJsonValue>

#include <optional>

namespace gearwick {

/// How a request to the content service ended.
struct HttpResult {
    bool success = false;
    /// After a success, the body of the answer.
    QString text;
    /// After a failure, a text for the user, or the service's JSON answer when that has no error code.
    QJsonValue error;
    /// After a success that did not come from the cache.
    std::optional<HttpHeaders> headers;
};

using ResultHandler = Callback<void(const HttpResult& result)>;

} // namespace gearwick
