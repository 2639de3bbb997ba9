#pragma once

#include "standin/service/Http.h"

namespace standin {

/// The HMAC-SHA1 signature (RFC 5849) of a request to `url`, which has no query. An "oauth_signature" among the
/// parameters is left out.
QString oauthSignature(const QString& method, const QString& url, const Fields& parameters,
                       const QString& consumerSecret, const QString& tokenSecret);

} // namespace standin
