#pragma once

#include "platform/runtime/http/HttpMessage.h"

#include <QMap>

#include <optional>

namespace gearwick {

/// The key and secret of a consumer or of a token.
struct OAuthCredentials {
    QString key;
    QString secret;
};

/// Signs a consumer's requests with OAuth 1.0 HMAC-SHA1 (RFC 5849).
class OAuthSigner {
public:
    OAuthSigner(OAuthCredentials consumer, std::optional<OAuthCredentials> token = {});

    /// The endpoint, which must have no query, followed by `parameters`, the protocol's own and the signature.
    /// `timestamp` counts from 1970, in seconds or in a decimal fraction of them.
    [[nodiscard]] QString signedUrl(const QString& method, const QString& endpoint, FormFields parameters,
                                    qint64 timestamp, const QString& nonce = newNonce()) const;
    /// The signature of a request with exactly these parameters.
    [[nodiscard]] QString signature(const QString& method, const QString& endpoint, const FormFields& parameters) const;

    /// The pairs of an answer that hold exactly one "=", as they stand.
    [[nodiscard]] static QMap<QString, QString> parseAnswer(const QString& text);
    [[nodiscard]] static QString newNonce();

private:
    OAuthCredentials m_consumer;
    std::optional<OAuthCredentials> m_token;
};

} // namespace gearwick
