/*
 * Plays Twitter's side of an OAuth 1.0a sign-in. `requestToken` issues a request token,
 * `authorize` shows a consent page whose links carry the verifier or a denial to the callback, and
 * `accessToken` trades token and verifier for a credential in `m_records`. `m_pending` links the
 * steps, in memory, so they work only in this order and within one run of the server. The callback
 * page hands its query on to the app.
 */
#include "standin/content/SharedKeys.h"
#include "standin/service/OAuthSignature.h"
#include "standin/service/Pages.h"
#include "standin/service/Routes.h"
#include "standin/service/Secrets.h"

#include <QDateTime>
#include <QSet>

namespace standin {

namespace {

constexpr qint64 MAX_CLOCK_SKEW_SECONDS = qint64{15} * 60;
constexpr char CALLBACK_PATH[] = "/auth/twitter/redirect";
constexpr char APP_URL[] = "gearwick://twitter?";

// Throws a plain-text answer with status 401, so the code after a failed check does not run.
[[noreturn]] void deny(const char* reason) {
    throw Refusal{Response::text(reason, Status::Unauthorized)};
}

/// The three steps of OAuth 1.0a.
class Twitter {
public:
    explicit Twitter(Records& records) : m_records(records) {}

    Response requestToken(const Request& request) {
        // No token exists yet, so the signature is checked with an empty token secret.
        verify(request, {});
        if (request.query["oauth_callback"] != request.url(CALLBACK_PATH))
            deny("The callback is not the registered one.");
        const QString token = newToken();
        const Pending pending = m_pending[token] = {newToken(), newToken()};
        return Response::text(urlEncoded(
            {{"oauth_token", token}, {"oauth_token_secret", pending.secret}, {"oauth_callback_confirmed", "true"}}));
    }

    Response authorize(const Request& request) const {
        const QString token = request.query["oauth_token"];
        if (!m_pending.contains(token))
            return page("Invalid request", "<p>The request token is unknown or used up.</p>", Status::BadRequest);
        const QString callback = request.url(CALLBACK_PATH) + '?';
        return consentPage(
            TWITTER, callback + urlEncoded({{"oauth_token", token}, {"oauth_verifier", m_pending[token].verifier}}),
            callback + urlEncoded({{"denied", token}}), m_records.options);
    }

    Response accessToken(const Request& request) {
        const auto pending = m_pending.find(request.query["oauth_token"]);
        if (pending == m_pending.end())
            deny("The request token is unknown or used up.");
        // Does not touch `m_pending`, so the iterator stays valid for the lines below.
        verify(request, pending->secret);
        if (request.query["oauth_verifier"] != pending->verifier)
            deny("The verifier is wrong.");
        // From here on the request token is used up. A wrong signature or verifier above leaves it
        // pending.
        m_pending.erase(pending);

        const QString token = newToken();
        const QString secret = newToken();
        m_records.grant(TWITTER, twitterCredential(token, secret));
        return Response::text(urlEncoded({{"oauth_token", token},
                                          {"oauth_token_secret", secret},
                                          {"user_id", TWITTER.userId},
                                          {"screen_name", TWITTER.userName}}));
    }

private:
    struct Pending {
        QString secret;
        QString verifier;
    };

    void verify(const Request& request, const QString& tokenSecret) {
        const Fields& query = request.query;
        if (query["oauth_consumer_key"] != sharedKey("TW_CONSUMER_KEY") ||
            query["oauth_signature_method"] != "HMAC-SHA1" ||
            query["oauth_signature"] != oauthSignature(request.method, request.url(request.path), query,
                                                       sharedKey("TW_CONSUMER_SECRET"), tokenSecret))
            deny("The signature is wrong.");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Text that is not a number becomes 0, which lies far outside the 900 seconds allowed
        // either way.
        const qint64 timestamp = query["oauth_timestamp"].toLongLong();
        if (timestamp < now - MAX_CLOCK_SKEW_SECONDS || timestamp > now + MAX_CLOCK_SKEW_SECONDS)
            deny("The timestamp is too far off.");
        if (query["oauth_nonce"].isEmpty() || m_nonces.contains(query["oauth_nonce"]))
            deny("The nonce has been used before.");
        // Comes last, so that a request refused above does not use up its nonce. Both signed steps
        // share this set.
        m_nonces.insert(query["oauth_nonce"]);
    }

    Records& m_records;
    QMap<QString, Pending> m_pending; ///< By request token.
    QSet<QString> m_nonces;
};

} // namespace

void addTwitterRoutes(Router& router, Records& records) {
    const auto twitter = std::make_shared<Twitter>(records);
    router.add("GET", "/twitter/oauth/request_token", std::bind_front(&Twitter::requestToken, twitter));
    router.add("GET", "/twitter/oauth/authorize", std::bind_front(&Twitter::authorize, twitter));
    router.add("GET", "/twitter/oauth/access_token", std::bind_front(&Twitter::accessToken, twitter));
    // The query holds either the token and verifier or `denied`, depending on which link of the
    // consent page was followed.
    router.add("GET", CALLBACK_PATH, [&](const Request& request) {
        return returnPage(APP_URL + urlEncoded(request.query), records.options);
    });
}

} // namespace standin
