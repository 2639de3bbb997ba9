#pragma once

#include "platform/runtime/http/HttpMessage.h"

#include <QJsonValue>

namespace gearwick {

/// Builds and sends the requests of the VK API. It signs nothing and adds nothing to the caller's parameters.
class DataProvider {
public:
    using Handler = Callback<void(const QJsonValue& value)>;

    struct Options {
        /// The base that the settings name, when empty.
        QString api_url;
        /// Neither the id nor the secret is ever sent.
        QString api_id;
        QString secret;
    };

    /// Exactly one of the handlers is called, never inside request(). They belong to the same owner.
    struct Call {
        FormFields params;
        /// Gets the answer's "response".
        Handler onComplete;
        /// Gets VK's error record, or one of the texts below.
        Handler onError;
    };

    static constexpr auto CONNECTION_ERROR = "Connection error occured";
    /// The base is no web address, so the request may not be sent.
    static constexpr auto SECURITY_ERROR = "Security error occured";
    static constexpr auto UNREADABLE_ANSWER = "The answer cannot be read";

    explicit DataProvider(Options options);

    /// A request that is under way does not depend on the provider.
    void request(const QString& method, const Call& call) const;

private:
    Options m_options;
};

} // namespace gearwick
