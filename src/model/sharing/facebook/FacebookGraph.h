#pragma once

#include "platform/runtime/http/HttpMessage.h"

namespace gearwick {

/// A small client of the Facebook Graph API. A call that is under way does not depend on the client.
class FacebookGraph {
public:
    struct Parameters {
        FormFields fields;
        /// A PNG picture. With one, the call goes as a multipart upload.
        QByteArray image;
    };

    /// The page on which the user grants the application `appId` a token, with the rights of `scope` if there is one.
    /// The browser comes back through the application's own URL scheme.
    [[nodiscard]] static QString dialogUrl(const QString& appId, const QString& scope = {});

    /// `accessToken` goes with every later call. It names the application too, so the id is not sent.
    void init(const QString& appId, const QString& accessToken);
    /// Calls `path`, such as "/me/photos". `done` is told once, never inside this call.
    void api(const QString& path, const QString& method, Parameters parameters,
             const Callback<void(bool success)>& done) const;

private:
    QString m_appId;
    QString m_accessToken;
};

} // namespace gearwick
