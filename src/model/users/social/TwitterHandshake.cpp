/*
 * Carries out the two signed token requests of a Twitter sign-in. The first stores the request
 * token and answers with the page's URL. Once the user has returned and isGrantedBy has accepted
 * the values, the second asks a time service for the time and trades the stored token for an
 * access token. Both go through askForToken, which differs per step only in the function that
 * turns the token into the step's value.
 */
#include "model/users/social/TwitterHandshake.h"

#include "model/core/Constants.h"
#include "model/core/Json.h"
#include "model/core/http/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/http/HttpSession.h"

#include <QDateTime>

namespace gearwick {

namespace {

using Values = QMap<QString, QString>;

OAuthCredentials consumer() {
    return {constants().TW_CONSUMER_KEY, constants().TW_CONSUMER_SECRET};
}

/// Sends a signed URL and makes the step's value of an answer that holds a token and its secret.
template <class Value, class Read>
void askForToken(const QString& url, const QString& errorPrefix, const TwitterHandshake::Handler<Value>& done,
                 Read read) {
    // Captured by copy, because the answer comes after askForToken has returned.
    const auto onAnswer = [errorPrefix, done, read](const HttpResponse& response) {
        if (!response.isSuccess())
            return done(std::nullopt, errorPrefix + response.text());
        const Values values = OAuthSigner::parseAnswer(response.text());
        // A name that the answer lacks reads as an empty string, so the check below also catches
        // answers of another form. The handler then gets no value and no message.
        const OAuthCredentials token{values["oauth_token"], values["oauth_token_secret"]};
        if (token.key.isEmpty() || token.secret.isEmpty())
            return done(std::nullopt, {});
        done(read(token, values), {});
    };
    runtime().http().send({.url = url}, {done.lifetime(), onAnswer});
}

/// Zero when the time service's answer holds no time.
qint64 timeFrom(const HttpResult& result) {
    // Text that is not JSON, or JSON without "time", ends as 0 through the defaults of QJsonValue.
    // The time may be a number or a string of digits; other strings also give 0.
    const QJsonValue answer = json::parse(result.text).value_or(QJsonValue());
    const QJsonValue time = answer["time"];
    return time.isString() ? time.toString().toLongLong() : time.toInteger();
}

FormFields signInForm(const OAuthCredentials& token, const Values& values) {
    return {{"token", token.key},
            {"secret", token.secret},
            {"user[user_id]", values["user_id"]},
            {"user[screen_name]", values["screen_name"]}};
}

} // namespace

QString TwitterHandshake::REQUEST_TOKEN_URL() {
    return constants().TWITTER_API_URL + "/oauth/request_token";
}

QString TwitterHandshake::ACCESS_TOKEN_URL() {
    return constants().TWITTER_API_URL + "/oauth/access_token";
}

QString TwitterHandshake::AUTHORIZE_URL() {
    return constants().TWITTER_API_URL + "/oauth/authorize";
}

void TwitterHandshake::begin(const Handler<QString>& done) {
    const QString url = OAuthSigner(consumer())
                            .signedUrl("GET", REQUEST_TOKEN_URL(), {{"oauth_callback", constants().TW_CALLBACK}},
                                       QDateTime::currentSecsSinceEpoch());
    // The stored token changes only when a complete answer arrives. After a failed request an
    // earlier token is therefore still held, and isGrantedBy still compares with it.
    askForToken(url, "token twitter request error:", done, [this](const OAuthCredentials& token, const Values&) {
        m_requestToken = token;
        return QString(AUTHORIZE_URL() + "?oauth_token=" + token.key);
    });
}

bool TwitterHandshake::isGrantedBy(const QString& oauth_token, const QString& oauth_verifier) const {
    // Comparing the keys ties the return to the request that this object began; a return for an
    // earlier, replaced token is turned down.
    return m_requestToken && m_requestToken->key == oauth_token && !oauth_verifier.isEmpty();
}

void TwitterHandshake::finish(HttpClient& httpClient, const QString& oauth_verifier,
                              const Handler<FormFields>& done) const {
    // The signer takes its copy of the request token now, so a begin that completes while the time
    // is being fetched does not change what this step signs.
    const auto onTime = [signer = OAuthSigner(consumer(), m_requestToken), oauth_verifier,
                         done](const HttpResult& result) {
        const qint64 time = timeFrom(result);
        // Without a usable time nothing is signed, and the step fails without a message.
        if (time <= 0)
            return done(std::nullopt, {});
        askForToken(signer.signedUrl("GET", ACCESS_TOKEN_URL(), {{"oauth_verifier", oauth_verifier}}, time),
                    "token twitter onRequestError2 error:", done, signInForm);
    };
    httpClient.getPathCached({}, {}, HttpCachePolicy::INTERNET_FIRST, {done.lifetime(), onTime},
                             {.customUrl = constants().TIME_SERVICE_URL, .dontShowErrorMessage = true});
}

} // namespace gearwick
