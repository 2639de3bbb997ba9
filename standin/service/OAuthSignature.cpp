#include "standin/service/OAuthSignature.h"

#include <QMessageAuthenticationCode>
#include <QUrl>

namespace standin {

QString oauthSignature(const QString& method, const QString& url, const Fields& parameters,
                       const QString& consumerSecret, const QString& tokenSecret) {
    // The order is that of the encoded names, which need not be the map's.
    QMap<QByteArray, QByteArray> pairs;
    for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter) {
        const QByteArray name = QUrl::toPercentEncoding(parameter.key());
        if (name != "oauth_signature")
            pairs.insert(name, name + '=' + QUrl::toPercentEncoding(parameter.value()));
    }
    const QByteArray base =
        method.toUtf8() + '&' + QUrl::toPercentEncoding(url) + '&' + pairs.values().join('&').toPercentEncoding();
    const QByteArray key = QUrl::toPercentEncoding(consumerSecret) + '&' + QUrl::toPercentEncoding(tokenSecret);
    return QMessageAuthenticationCode::hash(base, key, QCryptographicHash::Sha1).toBase64();
}

} // namespace standin
