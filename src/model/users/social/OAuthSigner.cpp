/*
 * Builds request URLs signed with OAuth 1.0 HMAC-SHA1, with the protocol's parameters in the
 * query. The parameters are gathered first, then signed, and the signature joins them last. The
 * signed text and the final URL use the same sorted and encoded query, so a server that rebuilds
 * the text from the URL gets the same bytes. The rest reads a server's form-like answer and makes
 * nonces.
 */
#include "model/users/social/OAuthSigner.h"

#include "com/utils/GUID.h"

#include <QMessageAuthenticationCode>
#include <QUrl>

#include <algorithm>

namespace gearwick {

namespace {

constexpr int TIMESTAMP_DIGITS = 10;
constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;

QByteArray encoded(const QString& text) {
    return QUrl::toPercentEncoding(text);
}

/// The order is that of the encoded names, and then of the encoded values.
QByteArray sortedQuery(FormFields parameters) {
    std::ranges::sort(parameters, {},
                      [](const FormField& field) { return std::pair(encoded(field.name), encoded(field.value)); });
    return encodeForm(parameters);
}

/// With scheme and host in lower case, without the scheme's default port, and with "/" for an empty path: a server
/// that receives "GET / HTTP/1.1" signs the slash.
QString normalized(const QString& endpoint) {
    QUrl url(endpoint);
    if (url.port() == (url.scheme() == "https" ? HTTPS_PORT : HTTP_PORT))
        url.setPort(-1);
    if (url.path().isEmpty())
        url.setPath("/");
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

OAuthSigner::OAuthSigner(OAuthCredentials consumer, std::optional<OAuthCredentials> token)
    : m_consumer(std::move(consumer)), m_token(std::move(token)) {}

QString OAuthSigner::signedUrl(const QString& method, const QString& endpoint, FormFields parameters, qint64 timestamp,
                               const QString& nonce) const {
    // A caller's own oauth_token gives way to the held one, because the key is made with the held
    // token's secret.
    std::erase_if(parameters, [](const FormField& field) { return field.name == "oauth_token"; });
    if (m_token)
        parameters.push_back({"oauth_token", m_token->key});
    parameters.push_back({"oauth_nonce", nonce});
    // Cuts a finer count down to whole seconds: 1700000000123 becomes 1700000000.
    parameters.push_back({"oauth_timestamp", QString::number(timestamp).left(TIMESTAMP_DIGITS)});
    parameters.push_back({"oauth_consumer_key", m_consumer.key});
    parameters.push_back({"oauth_signature_method", "HMAC-SHA1"});
    parameters.push_back({"oauth_version", "1.0"});
    // The signature is worked out before it is added, so it never covers itself. A parameter added
    // after this line would be unsigned.
    parameters.push_back({"oauth_signature", signature(method, endpoint, parameters)});
    return endpoint + '?' + sortedQuery(parameters);
}

QString OAuthSigner::signature(const QString& method, const QString& endpoint, const FormFields& parameters) const {
    const QByteArray base =
        method.toUpper().toUtf8() + '&' + encoded(normalized(endpoint)) + '&' + encoded(sortedQuery(parameters));
    // The "&" stays even without a token, so the key is then the consumer's encoded secret
    // followed by "&".
    const QByteArray key = encoded(m_consumer.secret) + '&' + encoded(m_token ? m_token->secret : QString());
    return QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
}

QMap<QString, QString> OAuthSigner::parseAnswer(const QString& text) {
    QMap<QString, QString> values;
    for (const QString& pair : text.split('&')) {
        // "a=1&b&c=2=3" yields only a. A name that comes twice keeps its last value.
        if (const QStringList sides = pair.split('='); sides.size() == 2)
            values[sides[0]] = sides[1];
    }
    return values;
}

QString OAuthSigner::newNonce() {
    return GUID::create().remove('-');
}

} // namespace gearwick
