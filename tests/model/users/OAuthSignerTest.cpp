/*
 * Compares OAuth 1.0 signatures and signed URLs with known values, mainly the examples of RFC
 * 5849. Two helpers assemble the form fields of a request, and the signer turns method, endpoint
 * and fields into an HMAC-SHA1 signature in Base64. Where no finished signature is at hand, the
 * test writes out the base string and hashes it itself. The last test covers the reading of a
 * token answer.
 */
#include "model/users/social/OAuthSigner.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace gearwick::test {
namespace {

const OAuthCredentials PRINTER{"dpx95u4j0o4d8s18", "kd24iq12o263ja94"};

// The token field is left out when no token is given, as in the first request of the exchange,
// where the client has none yet.
FormFields protocolFields(const QString& timestamp, const QString& nonce, const QString& token = {}) {
    FormFields fields{{"oauth_consumer_key", PRINTER.key},
                      {"oauth_signature_method", "HMAC-SHA1"},
                      {"oauth_timestamp", timestamp},
                      {"oauth_nonce", nonce}};
    if (!token.isEmpty())
        fields.push_back({"oauth_token", token});
    return fields;
}

// Appends without sorting or removing duplicates. The signer must not depend on the order, and the
// third case below puts the request's own fields first.
FormFields joined(FormFields fields, const FormFields& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

TEST(OAuthSigner, SignsTheThreeRequestsOfThePrintingExampleOfRfc5849) {
    struct Case {
        std::optional<OAuthCredentials> token;
        QString method;
        QString endpoint;
        FormFields parameters;
        QString signature;
    };
    const Case cases[]{
        {std::nullopt, "POST", "https://photos.example.net/initiate",
         joined(protocolFields("137131200", "wIjqoS"), {{"oauth_callback", "http://printer.example.com/ready"}}),
         "74KNZJeDHnMBp0EMJ9ZHt/XKycU="},
        {OAuthCredentials{"hh8y41x9cueuliin", "hdro6908p8h5va26"}, "POST", "https://photos.example.net/token",
         joined(protocolFields("137131201", "walatlh", "hh8y41x9cueuliin"), {{"oauth_verifier", "hfdp7dh39dks9884"}}),
         "gKgrFCywp7rO0OXSjdot/IHF7IU="},
        {OAuthCredentials{"nnpp935s01sl7vtp", "pfsferu6ol9j7j98"}, "GET", "http://photos.example.net/photos",
         joined({{"file", "vacation.jpg"}, {"size", "original"}},
                protocolFields("137131202", "chapoH", "nnpp935s01sl7vtp")),
         "MdpQcU8iPSUjWoN/UDMsK2sui9I="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endpoint.toStdString());
        // The signer holds the client's credentials and, from the second request on, those of the
        // token. Their secrets form the key, so each step needs its own signer.
        EXPECT_EQ(OAuthSigner(PRINTER, c.token).signature(c.method, c.endpoint, c.parameters), c.signature);
    }
}

/// The base string that the RFC gives for its example of how parameters are normalised: repeated names, empty values,
/// reserved characters and blanks, and a host in capitals with the default port.
TEST(OAuthSigner, SignsTheBaseStringOfRfc5849) {
    // Names and values are encoded once on their own and once more as part of the base string. The
    // value "=%3D" of b5 thus becomes "%3D%253D" and then "%253D%25253D".
    const QByteArray base = "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q%26a3%3Da%26b5%3D%253D%"
                            "25253D%26c%2540%3D%26c2%3D%26oauth_consumer_key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e"
                            "4a%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk"
                            "9d7dh3k39sjv7";
    const QString expected =
        QMessageAuthenticationCode::hash(base, "j49sk3j29djd&dh893hdasih9", QCryptographicHash::Sha1).toBase64();

    // The fields are deliberately out of order. They are sorted by name and then by value, so "2
    // q" comes before "a" for the repeated a3.
    const FormFields parameters{{"b5", "=%3D"},
                                {"a3", "a"},
                                {"c@", ""},
                                {"a2", "r b"},
                                {"oauth_consumer_key", "9djdj82h48djs9d2"},
                                {"oauth_token", "kkg2d1bg8f75shh5"},
                                {"oauth_signature_method", "HMAC-SHA1"},
                                {"oauth_timestamp", "137131201"},
                                {"oauth_nonce", "7d8f3e4a"},
                                {"c2", ""},
                                {"a3", "2 q"}};
    const OAuthSigner signer({"9djdj82h48djs9d2", "j49sk3j29djd"},
                             OAuthCredentials{"kkg2d1bg8f75shh5", "dh893hdasih9"});
    // The host is signed in lower case and without port 80, the default for http, so the result
    // matches the base string above.
    EXPECT_EQ(signer.signature("POST", "http://EXAMPLE.COM:80/request", parameters), expected);
}

/// A request for a host alone goes out as "GET / HTTP/1.1", so the server signs the slash.
TEST(OAuthSigner, AnEmptyPathIsSignedAsTheRoot) {
    // The ampersand at the end of the key stays even without a token, with an empty secret after
    // it.
    const QString expected = QMessageAuthenticationCode::hash("GET&http%3A%2F%2Fexample.com%2F&a%3D1",
                                                              "kd24iq12o263ja94&", QCryptographicHash::Sha1)
                                 .toBase64();
    for (const QString endpoint : {"http://example.com", "http://EXAMPLE.com:80", "http://example.com/"}) {
        SCOPED_TRACE(endpoint.toStdString());
        EXPECT_EQ(OAuthSigner(PRINTER).signature("GET", endpoint, {{"a", "1"}}), expected);
    }
}

TEST(OAuthSigner, ASignedUrlCarriesTheProtocolsFieldsSortedAndTheTokenHeld) {
    const QString endpoint = "http://photos.example.net/photos";
    // The caller's own oauth_token must not be sent. The signer replaces it with the token it
    // holds, or drops it when it holds none.
    const FormFields parameters{{"size", "original"}, {"file", "vacation.jpg"}, {"oauth_token", "stale"}};
    const OAuthSigner signer(PRINTER, OAuthCredentials{"nnpp935s01sl7vtp", "pfsferu6ol9j7j98"});
    // A timestamp in milliseconds keeps its first ten digits.
    EXPECT_EQ(signer.signedUrl("GET", endpoint, parameters, 1191242096123, "kllo9940pd9333jh"),
              endpoint + "?file=vacation.jpg&oauth_consumer_key=dpx95u4j0o4d8s18&oauth_nonce=kllo9940pd9333jh"
                         "&oauth_signature=tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D&oauth_signature_method=HMAC-SHA1"
                         "&oauth_timestamp=1191242096&oauth_token=nnpp935s01sl7vtp&oauth_version=1.0&size=original");

    const QString withoutToken = OAuthSigner(PRINTER).signedUrl("GET", endpoint, parameters, 1191242096);
    EXPECT_FALSE(withoutToken.contains("oauth_token"));
    // With no nonce passed, the signer makes one of 32 upper-case hexadecimal digits. The
    // timestamp is already in seconds here.
    EXPECT_TRUE(QRegularExpression("oauth_nonce=[0-9A-F]{32}&").match(withoutToken).hasMatch())
        << withoutToken.toStdString();
}

TEST(OAuthSigner, AnAnswerKeepsItsPairsAsTheyStand) {
    // Values are not decoded, so "a%2Bb" stays as it is. A piece counts as a pair if it has
    // exactly one equals sign: "x=1=2" and "flag" are dropped, while "empty=" stays with an empty
    // value.
    const QMap<QString, QString> expected{{"oauth_token", "a%2Bb"}, {"oauth_token_secret", "s"}, {"empty", ""}};
    EXPECT_EQ(OAuthSigner::parseAnswer("oauth_token=a%2Bb&oauth_token_secret=s&x=1=2&flag&empty="), expected);
}

} // namespace
} // namespace gearwick::test
