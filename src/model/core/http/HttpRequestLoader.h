#pragma once

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/http/HttpLoader.h"

namespace gearwick {

/// A request to the content service, ready to be sent.
struct ServiceRequest {
    /// The URL without the parameters: what the request is cached and cancelled by.
    QString url;
    HttpRequest message;
};

/// Runs one request to the content service, and gives every failure a text.
class HttpRequestLoader {
public:
    struct Outcome {
        bool success = false;
        /// The body of the answer; for a failure without one, a translated message.
        QString text;
        /// 0 after a transport failure.
        int statusCode = 0;
        HttpHeaders headers;
    };

    /// What the user is told when the service cannot be reached.
    [[nodiscard]] static QString transportFailureText();

    /// Cancels the request under way. `handler` is never called inside this call, and may destroy the loader. A URL
    /// that is not http or https is a transport failure.
    void start(ServiceRequest request, Callback<void(const Outcome&)> handler);
    /// No outcome follows.
    void cancel() { m_loader.close(); }

    [[nodiscard]] const ServiceRequest& urlRequest() const { return m_request; }

private:
    ServiceRequest m_request;
    HttpLoader m_loader;
};

} // namespace gearwick
