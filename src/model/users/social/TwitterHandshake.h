#pragma once

#include "model/users/social/OAuthSigner.h"

namespace gearwick {

class HttpClient;

/// The OAuth 1.0a steps before and after the user's visit to Twitter's page. It remembers the request token between
/// them. A step ends with its handler's lifetime, which must not be longer than this object's.
class TwitterHandshake {
public:
    /// A step that succeeded has a value. One that failed has none, and may have something to tell the user.
    template <class Value>
    using Handler = Callback<void(const std::optional<Value>& value, const QString& error)>;

    [[nodiscard]] static QString REQUEST_TOKEN_URL();
    [[nodiscard]] static QString ACCESS_TOKEN_URL();
    [[nodiscard]] static QString AUTHORIZE_URL();

    /// Gets a new request token, and answers with the URL of the page on which the user grants it.
    void begin(const Handler<QString>& done);
    /// Whether a return with these values grants the request token held. One that denies access has neither.
    [[nodiscard]] bool isGrantedBy(const QString& oauth_token, const QString& oauth_verifier) const;
    /// Trades the granted request token for an access token, and answers with the content service's sign-in form.
    void finish(HttpClient& httpClient, const QString& oauth_verifier, const Handler<FormFields>& done) const;

private:
    std::optional<OAuthCredentials> m_requestToken;
};

} // namespace gearwick
