/*
 * Sends API calls to a local scripted server and checks which of two handlers gets the answer and
 * with what value. The helper call() builds a connection, makes one call and waits until things
 * have settled, then returns the single recorded outcome. The tests vary the server's answer, the
 * parameters and the server's availability.
 */
#include "model/sharing/vk/APIConnection.h"

#include "../ScriptedService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>

namespace gearwick::test {
namespace {

class APIConnectionTest : public ScriptedService {
protected:
    struct Outcome {
        QString handler;
        QJsonValue value;
    };

    /// Calls `method` once and waits for its one answer.
    Outcome call(const QString& apiUrl, const QString& method, const FormFields& params = {}) {
        // The handlers hold a reference to this vector, so it has to outlive the wait in settle().
        std::vector<Outcome> outcomes;
        const auto to = [&](const QString& handler) {
            return DataProvider::Handler{lifetime(), [&outcomes, handler](const QJsonValue& value) {
                                             outcomes.push_back({handler, value});
                                         }};
        };
        const APIConnection vk(DataProvider::Options{.api_url = apiUrl, .api_id = "1000001", .secret = "appSecret"});
        vk.api(method, params, to("onComplete"), to("onError"));
        // Callers may count on the call returning before a handler runs, so an immediate answer is
        // an error here.
        EXPECT_TRUE(outcomes.empty()) << "an answer inside the call";
        settle();
        EXPECT_EQ(outcomes.size(), 1U);
        // A failed EXPECT does not leave the function, so the empty case needs its own result
        // instead of front() on an empty vector.
        return outcomes.empty() ? Outcome{} : outcomes.front();
    }
};

TEST_F(APIConnectionTest, HandsOnTheErrorBeforeTheResponseAndAnyPresentResponse) {
    // An error of 0 does not count as an error, and the response is handed on. A response of false
    // or an empty string counts as missing, while an empty array or object is a valid answer.
    const struct {
        QByteArray answer;
        QString handler;
        QJsonValue value;
    } cases[]{
        {R"({"error": {"error_code": 5}, "response": {"upload_url": "u"}})", "onError", QJsonObject{{"error_code", 5}}},
        {R"({"response": [{"id": "photo1_2"}]})", "onComplete", QJsonArray{QJsonObject{{"id", "photo1_2"}}}},
        {R"({"response": []})", "onComplete", QJsonArray{}},
        {R"({"response": {}, "error": 0})", "onComplete", QJsonObject{}},
        {R"({"response": 1})", "onComplete", 1},
        {R"({"response": false})", "onError", DataProvider::UNREADABLE_ANSWER},
        {R"({"response": ""})", "onError", DataProvider::UNREADABLE_ANSWER},
        {R"({"other": 1})", "onError", DataProvider::UNREADABLE_ANSWER},
        {"<html>", "onError", DataProvider::UNREADABLE_ANSWER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        server.on("POST", "/vk/method/wall.post", {.body = c.answer});
        const Outcome outcome = call(server.url("/vk"), "wall.post");
        EXPECT_EQ(outcome.handler, c.handler);
        EXPECT_EQ(outcome.value, c.value);
    }
}

TEST_F(APIConnectionTest, PostsExactlyTheCallersParameters) {
    // The blank, the ampersand and the equals sign in the values would break the form apart if
    // they were not encoded. The comparison is made on decoded pairs, in any order, and fails on
    // an extra field.
    server.on("POST", "/vk/method/photos.saveWallPhoto", {.body = R"({"response": []})"});
    (void)call(server.url("/vk"), "photos.saveWallPhoto", {{"photo", "a b&c"}, {"access_token", "t=1"}});
    const auto request = lastRequest();
    EXPECT_EQ(request.path, "/vk/method/photos.saveWallPhoto");
    EXPECT_EQ(request.target, request.path) << "nothing in the query";
    QUrlQuery form(QString::fromUtf8(request.body));
    EXPECT_THAT(form.queryItems(QUrl::FullyDecoded),
                testing::UnorderedElementsAre(std::pair<QString, QString>("photo", "a b&c"),
                                              std::pair<QString, QString>("access_token", "t=1")));
}

TEST_F(APIConnectionTest, AFailedRequestIsAConnectionError) {
    // The body would be a valid answer, but the status 500 decides.
    server.on("POST", "/vk/method/wall.post", {.status = 500, .body = R"({"response": 1})"});
    EXPECT_EQ(call(server.url("/vk"), "wall.post").value, DataProvider::CONNECTION_ERROR);
    // The route stays the same, but with the server stopped the request gets no HTTP answer at
    // all. It ends in the same error value as a bad status.
    server.stop();
    const Outcome unreachable = call(server.url("/vk"), "wall.post");
    EXPECT_EQ(unreachable.handler, "onError");
    EXPECT_EQ(unreachable.value, DataProvider::CONNECTION_ERROR);
}

} // namespace
} // namespace gearwick::test
