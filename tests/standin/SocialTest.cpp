#include "ServiceTest.h"
#include "standin/service/OAuthSignature.h"

#include <QDateTime>
#include <QRegularExpression>

namespace gearwick::test {
namespace {

using standin::Fields;

Fields valuesAfter(char mark, const QString& url) {
    // Takes everything after the first mark, so later ones stay in the values: "x?a=b?c" gives a =
    // "b?c". Without a mark the result is empty.
    return standin::parseUrlEncoded(url.section(mark, 1).toUtf8());
}

class Social : public ServiceTest {
protected:
    static QString tokenPage(const QString& page, const QString& scheme, const QString& id, const QString& scope) {
        return QString("%1?client_id=%3&redirect_uri=%2%3://authorize&scope=%4&response_type=token")
            .arg(page, scheme, id, scope);
    }

    // Takes the name of the setting that holds the application id, not the id itself.
    QString facebookToken(const QString& idSetting, const QString& scope) {
        const QString returned =
            standIn.consent(tokenPage(setting("FACEBOOK_WEB_URL") + "/dialog/oauth", "fb", setting(idSetting), scope));
        EXPECT_TRUE(returned.startsWith("fb" + setting(idSetting) + "://authorize#"));
        return valuesAfter('#', returned)["access_token"];
    }

    // Builds a complete signed GET. Each call uses a new nonce, so sending a replay means keeping
    // the returned address and using it twice. `age` moves the timestamp back by that many
    // seconds.
    QString signedUrl(const QString& step, Fields parameters, const QString& tokenSecret = {}, int age = 0) {
        const QString url = setting("TWITTER_API_URL") + "/oauth/" + step;
        parameters.insert({{"oauth_consumer_key", setting("TW_CONSUMER_KEY")},
                           {"oauth_nonce", QString::number(++m_nonce)},
                           {"oauth_signature_method", "HMAC-SHA1"},
                           {"oauth_timestamp", QString::number(QDateTime::currentSecsSinceEpoch() - age)}});
        // The signature covers the parameters gathered so far and is added last, since it cannot
        // cover itself.
        parameters["oauth_signature"] =
            standin::oauthSignature("GET", url, parameters, setting("TW_CONSUMER_SECRET"), tokenSecret);
        return url + '?' + standin::urlEncoded(parameters);
    }

    int signInThrough(const QString& network, const Fields& fields) {
        return client.postForm("/api/v1/accounts/signin/" + network, fields).status;
    }

private:
    int m_nonce = 0;
};

TEST_F(Social, FacebookTokensSignInAndPublishUntilRevoked) {
    const QString signInToken = facebookToken("FACEBOOK_APP_ID", "");
    const QString shareToken = facebookToken("FACEBOOK_APP_ID_SHARE", "read_stream,publish_actions");
    const auto share = [&](const QString& token) {
        return client
            .postFile(setting("FACEBOOK_GRAPH_URL") + "/me/photos", "image", samplePicture("PNG"),
                      {{"access_token", token}, {"message", "Смотри!"}})
            .status;
    };

    EXPECT_EQ(signInThrough("facebook", {{"token", signInToken}}), 200);
    EXPECT_EQ(signInThrough("facebook", {{"token", signInToken}}), 200);
    // One account was there from the beginning and the first sign-in made the other; the second
    // sign-in with the same token must find it again.
    EXPECT_EQ(standIn.accounts().size(), 2);
    EXPECT_EQ(signInThrough("vk", {{"token", signInToken}, {"userId", "7002"}}), 400);
    // A good token is not enough to publish: this one was not asked for with the publishing
    // scopes.
    EXPECT_EQ(share(signInToken), 400);
    EXPECT_EQ(share(shareToken), 200);

    standIn.revokeTokens();
    EXPECT_EQ(signInThrough("facebook", {{"token", signInToken}}), 400);
    EXPECT_EQ(share(shareToken), 400);
    // Only the share before the revocation may be recorded. The assertion stops the test here if
    // there is none, as the lines below read the first post.
    ASSERT_EQ(standIn.posts().size(), 1u);
    EXPECT_EQ(standIn.posts()[0].message, "Смотри!");
    EXPECT_EQ(standIn.posts()[0].picture.size(), QSize(8, 6));
}

TEST_F(Social, ConsentPagesShowTheHandOverCommandAndServeOnlyTheApp) {
    const QString page = setting("VK_OAUTH_URL") + "/authorize";
    EXPECT_TRUE(
        client.get(tokenPage(page, "vk", setting("VK_API_ID"), "wall"))
            .body.contains("<pre>'gearwick' 'vk" + setting("VK_API_ID").toUtf8() + "://authorize#access_token="));
    // First an unknown client id is refused, then a known one whose return address does not use
    // the application's scheme.
    EXPECT_EQ(client.get(tokenPage(page, "vk", "999", "wall")).status, 400);
    EXPECT_EQ(client.get(tokenPage(page, "http", setting("VK_API_ID"), "wall")).status, 400);

    const QByteArray hostile = client.get(setting("TW_CALLBACK") + "?oauth_token=%22%3E%3Cscript%3E';reboot").body;
    // Neither the markup nor the quote may come back as sent. The page shows a command with its
    // arguments in single quotes, and a raw quote would end the argument early.
    EXPECT_FALSE(hostile.contains("<script") || hostile.contains("';"));
}

TEST_F(Social, TheTokenDialogsHandTheClientsStateBackWithEitherAnswer) {
    static const QRegularExpression denyLink(R"re(id="deny" href="([^"]+)")re");
    const QString pages[]{
        tokenPage(setting("FACEBOOK_WEB_URL") + "/dialog/oauth", "fb", setting("FACEBOOK_APP_ID"), ""),
        tokenPage(setting("VK_OAUTH_URL") + "/authorize", "vk", setting("VK_API_ID"), "wall"),
    };
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        // The state holds an encoded space and ampersand. If it were put into the return address
        // unencoded, "a b&c" would fall apart into a state of "a b" and a separate field "c".
        const QString withState = page + "&state=a%20b%26c";
        EXPECT_EQ(valuesAfter('#', standIn.consent(withState))["state"], "a b&c");
        // The link is read out of HTML, where "&" is written as "&amp;", so it must be turned back
        // before the fields are split.
        const QString denied =
            denyLink.match(QString::fromUtf8(client.get(withState).body)).captured(1).replace("&amp;", "&");
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        EXPECT_EQ(valuesAfter('#', denied), (Fields{{"error", "access_denied"}, {"state", "a b&c"}}));
        EXPECT_FALSE(valuesAfter('#', standIn.consent(page)).contains("state"));
    }
}

TEST_F(Social, APictureReachesTheVkWallOnlyThroughAllItsSteps) {
    const Fields user = valuesAfter('#', standIn.consent(tokenPage(setting("VK_OAUTH_URL") + "/authorize", "vk",
                                                                   setting("VK_API_ID"), "photos,wall,offline")));
    // The token is good but belongs to another user id, so the pair must be refused.
    EXPECT_EQ(signInThrough("vk", {{"token", user["access_token"]}, {"userId", "1"}}), 400);
    EXPECT_EQ(signInThrough("vk", {{"token", user["access_token"]}, {"userId", user["user_id"]}}), 200);
    const auto call = [&](const QString& method, const Fields& fields) {
        Fields form{{"access_token", user["access_token"]}};
        // The caller's fields go in last and replace equal names, which is how a call below swaps
        // in a forged token.
        form.insert(fields);
        return client.postForm(setting("VK_API_URL") + "/method/" + method, form).json();
    };

    EXPECT_TRUE(call("photos.getWallUploadServer", {{"access_token", "forged"}})["error"].isObject());
    const QString uploadUrl = call("photos.getWallUploadServer", {})["response"]["upload_url"].toString();
    const QJsonValue uploaded = client.postFile(uploadUrl, "photo", samplePicture("PNG")).json();
    Fields photo{{"user_id", user["user_id"]},
                 {"photo", uploaded["photo"].toString()},
                 {"server", QString::number(uploaded["server"].toInt())}};
    // Saving needs all the upload returned. Without its hash the call fails, and the same form
    // succeeds once the hash is added.
    EXPECT_TRUE(call("photos.saveWallPhoto", photo)["error"].isObject());
    photo["hash"] = uploaded["hash"].toString();
    const QString attachment = call("photos.saveWallPhoto", photo)["response"][0]["id"].toString();
    // A message of blanks does not carry a post by itself, and an attachment that was not saved
    // through the steps above does not help.
    EXPECT_TRUE(call("wall.post", {{"message", "  "}, {"attachment", "photo1_1"}})["error"].isObject());
    EXPECT_TRUE(call("wall.post", {{"message", "  "}, {"attachment", attachment}})["response"].isObject());

    ASSERT_EQ(standIn.posts().size(), 1u);
    EXPECT_EQ(standIn.posts()[0].network, "vk");
    // The blanks arrive untrimmed.
    EXPECT_EQ(standIn.posts()[0].message, "  ");
}

// `signedUrl` signs with this same function, so a published example with a known result checks it
// independently of the service. The old timestamp does not matter, as nothing here judges its age.
TEST(OAuthSignature, ReproducesTheExampleOfRfc5849) {
    const Fields parameters{{"file", "vacation.jpg"},
                            {"size", "original"},
                            {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                            {"oauth_token", "nnpp935s01sl7vtp"},
                            {"oauth_signature_method", "HMAC-SHA1"},
                            {"oauth_timestamp", "137131202"},
                            {"oauth_nonce", "chapoH"}};
    EXPECT_EQ(standin::oauthSignature("GET", "http://photos.example.net/photos", parameters, "kd94hf93k423kf44",
                                      "pfkkdhi9sl3r4s00"),
              "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

TEST_F(Social, TwitterChecksEveryStep) {
    const Fields callback{{"oauth_callback", setting("TW_CALLBACK")}};
    // There is no token yet at this step, so signing with any token secret gives a signature that
    // does not match.
    EXPECT_EQ(client.get(signedUrl("request_token", callback, "wrong secret")).status, 401);
    EXPECT_EQ(client.get(signedUrl("request_token", callback, {}, 3600)).status, 401);
    EXPECT_EQ(client.get(signedUrl("request_token", {{"oauth_callback", "http://elsewhere"}})).status, 401);
    const QString firstStep = signedUrl("request_token", callback);
    const Fields request = standin::parseUrlEncoded(client.get(firstStep).body);
    EXPECT_EQ(client.get(firstStep).status, 401) << "a replay";

    // The answer comes in the query, after "?", where the other two networks use the fragment
    // after "#".
    const Fields returned = valuesAfter(
        '?', standIn.consent(setting("TWITTER_API_URL") + "/oauth/authorize?oauth_token=" + request["oauth_token"]));
    const QString secret = request["oauth_token_secret"];
    // First the signature lacks the request token's secret; then it is right, but what the consent
    // returned besides the token is missing.
    EXPECT_EQ(client.get(signedUrl("access_token", returned)).status, 401);
    EXPECT_EQ(client.get(signedUrl("access_token", {{"oauth_token", request["oauth_token"]}}, secret)).status, 401);
    const Fields access = standin::parseUrlEncoded(client.get(signedUrl("access_token", returned, secret)).body);
    // `signedUrl` has made a new nonce here, so this is refused for the spent token and not as a
    // replay.
    EXPECT_EQ(client.get(signedUrl("access_token", returned, secret)).status, 401) << "a used request token";

    Fields form{{"token", access["oauth_token"]}, {"user[user_id]", access["user_id"]}};
    // The access token's secret is required as well; adding it is the only change before the
    // sign-in that succeeds.
    EXPECT_EQ(signInThrough("twitter", form), 400);
    form["secret"] = access["oauth_token_secret"];
    EXPECT_EQ(signInThrough("twitter", form), 200);
    EXPECT_NEAR(client.get(setting("TIME_SERVICE_URL")).json()["time"].toDouble(),
                static_cast<double>(QDateTime::currentSecsSinceEpoch()), 60);
}

} // namespace
} // namespace gearwick::test
