/*
 * Sends requests through HttpClient to a scripted server and checks what goes over the wire, what
 * enters the cache and what the handler and the user get to see. Most tests script an answer, call
 * get() or a client method with collect(), let settle() finish the work and then read results and
 * lastRequest(). The cache policy decides whether the network is asked at all, so several tests
 * build on what an earlier request in the same test has stored. The last tests cover picture
 * uploads with the trailer behind the PNG, and the pool of loaders.
 */
#include "model/core/http/HttpClient.h"

#include "../ScriptedService.h"
#include "model/core/Constants.h"
#include "model/core/http/URLLoaderObjects.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QJsonArray>
#include <QtEndian>

namespace gearwick::test {
namespace {

using enum HttpCachePolicy;

class HttpClientTest : public ScriptedService {
protected:
    ResultHandler collect() {
        return {lifetime(), [this](const HttpResult& result) { results.push_back(result); }};
    }

    // Insists on exactly one answer per request. The expectation alone would not stop the test,
    // but at(0) throws when no answer came, so a missing one cannot pass for an empty result.
    HttpResult get(const QString& path, HttpCachePolicy policy = NONE, const HttpParams& params = {}) {
        results.clear();
        client().getPathCached(path, params, policy, collect());
        settle();
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    // The report arrives through a vector rather than a bool, so that a second report would be
    // noticed too. The 3 turns up again in the name of the cached snapshot.
    bool upload(const QImage& picture, const QString& url, const SnapshotFormat& format = {}) {
        std::vector<bool> reports;
        client().sentBitmapData({lifetime(), [&](bool uploaded) { reports.push_back(uploaded); }}, 3, picture, url,
                                format);
        settle();
        EXPECT_EQ(reports.size(), 1U);
        return reports.at(0);
    }

    /// Relative to the temporary folder.
    [[nodiscard]] QStringList cacheFiles() const {
        QStringList found;
        // Hidden files have to be included: the entry for the bare service URL is named just
        // ".cache", which counts as hidden on Unix.
        for (QDirIterator file(temporaryPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext();)
            found += file.next().mid(temporaryPath().size());
        return found.filter("/httpCache/");
    }

    std::vector<HttpResult> results;
};

QImage flat(int width, int height, QColor color) {
    QImage picture(width, height, PICTURE_FORMAT);
    picture.fill(color);
    return picture;
}

TEST_F(HttpClientTest, PathsBecomeTheUrlsOfTheEdition) {
    // Each row holds a path and the URL expected with isExport on and off. "cars" gains /embed and
    // the key in one edition and allCars=true in the other, an absolute URL passes unchanged, and
    // a path that already has a query is extended with & instead of a second question mark.
    const struct {
        QString path, exported, full;
    } cases[] = {
        {"", "http://h/", "http://h/"},
        {"cars", "http://h/cars/embed?key=K", "http://h/cars/?allCars=true"},
        {"cars/7", "http://h/cars/7", "http://h/cars/7"},
        {"cars/7/components", "http://h/cars/7/components/embed?key=K", "http://h/cars/7/components"},
        {"recent", "http://h/cars/embed/recent?key=K&allCars=true", "http://assets/recent"},
        {"https://other/page", "https://other/page", "https://other/page"},
        {"tunings?userId=1", "http://h/tunings?userId=1&allCars=true", "http://h/tunings?userId=1&allCars=true"},
    };
    Constants::replaceSettings(
        {{"API_URL_api", "http://h/"}, {"EMBED_KEY", "K"}, {"API_URL_assets2", "http://assets/recent"}});
    for (const bool isExport : {true, false}) {
        Constants::replaceSettings({{"isExport", isExport}});
        for (const auto& row : cases)
            EXPECT_EQ(HttpClient::urlForPath(row.path), isExport ? row.exported : row.full);
    }
}

TEST_F(HttpClientTest, ParametersTravelAsQueryFormOrJson) {
    // A 204 has no body, so success with an empty text is the right result here and must not be
    // taken for a broken answer.
    answer("GET", "x", {.status = 204});
    // The value holds a space and an ampersand. Left as it is, the ampersand would start a second
    // field; the tests expect %26 for it and %20, not a plus sign, for the space.
    const FormFields fields{{"a", "1 &2"}};
    const HttpResult result = get("x", NONE, fields);
    EXPECT_TRUE(result.success && result.text.isEmpty() && result.headers);
    EXPECT_EQ(lastRequest().target, "/api/v1/x?a=1%20%262");
    EXPECT_EQ(lastRequest().header("Accept"), "*/*");
    EXPECT_EQ(lastRequest().header("User-Agent"), runtime().device().manufacturer());

    client().postPath("x", fields, collect());
    settle();
    EXPECT_EQ(lastRequest().method, "POST");
    EXPECT_EQ(lastRequest().body, "a=1%20%262");
    // The last argument replaces the method while the form body stays the same.
    client().postPath("x", fields, collect(), {}, "PATCH");
    settle();
    EXPECT_EQ(lastRequest().method, "PATCH");
    EXPECT_EQ(lastRequest().body, "a=1%20%262");

    client().putPath("x", QJsonObject{{"a", 1}}, collect());
    settle();
    EXPECT_EQ(lastRequest().method, "PUT");
    EXPECT_EQ(lastRequest().body, R"({"a":1})");
    EXPECT_EQ(lastRequest().header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, CookiesGoOnlyToAccountsUntilAUserIsSignedIn) {
    answer("GET", "tracker", {.headers = {{"Set-Cookie", "tracker=1; Path=/"}}});
    answer("GET", "accounts", {.headers = {{"Set-Cookie", "token=t; Path=/"}}});
    // The path is requested first and the header read afterwards, since lastRequest() shows the
    // latest request the server got.
    const auto cookieSentTo = [this](const QString& path) {
        get(path);
        return lastRequest().header("Cookie");
    };
    get("tracker");
    get("accounts");
    // Before the sign-in tunings gets no cookie, while accounts gets back the one it set.
    EXPECT_EQ(cookieSentTo("tunings"), "");
    EXPECT_EQ(cookieSentTo("accounts"), "token=t");
    client().isUserSigned = true;
    // The tracker's cookie is missing even now, so it was dropped on arrival and not just held
    // back until the sign-in.
    EXPECT_EQ(cookieSentTo("tunings"), "token=t");
}

TEST_F(HttpClientTest, EachPolicyReadsAndWritesTheCacheInItsOwnWay) {
    answer("GET", "x", "[1]");
    get("x");
    // NONE leaves no trace in the cache, so the CACHE_FIRST request that follows has to go to the
    // server and stores what it gets.
    EXPECT_FALSE(client().hasCache("x"));
    EXPECT_EQ(get("x", CACHE_FIRST).text, "[1]");

    answer("GET", "x", "[2]");
    results.clear();
    // Called without get(), because get() settles first and would hide whether the answer came
    // inside the call.
    client().getPathCached("x", {}, CACHE_FIRST, collect());
    ASSERT_EQ(results.size(), 1U) << "The cache answers inside the call";
    EXPECT_EQ(results[0].text, "[1]");
    // A cached answer carries no headers, which is how a caller can tell it from one off the
    // network.
    EXPECT_FALSE(results[0].headers);
    // Although the cache holds "[1]", this policy asks the server and stores the new text. The
    // parameter is sent but is no part of the cache key.
    EXPECT_EQ(get("x", INTERNET_FIRST, FormFields{{"not", "in the key"}}).text, "[2]");
    // The three are the NONE request, the first CACHE_FIRST one and the INTERNET_FIRST one; the
    // call answered from the cache added none.
    EXPECT_EQ(server.requestCount(), 3);

    answer("GET", "x", {.status = 503});
    // The 503 is covered by the stored "[2]". It was fetched with a parameter and is found without
    // one, since both share a key.
    EXPECT_EQ(get("x", INTERNET_FIRST).text, "[2]");
    // An answer saved by the cache counts as a success: no status is kept and no message is shown.
    EXPECT_EQ(client().lastErrorStatusCode(), 0);
    EXPECT_THAT(model->shownErrors, testing::IsEmpty());
    // NONE does not look into the cache, so the same 503 is a failure here although "[2]" is still
    // stored.
    EXPECT_FALSE(get("x").success);
}

TEST_F(HttpClientTest, OnlyWholeJsonEntersOrLeavesTheCache) {
    answer("GET", "x", "[1]");
    get("x", INTERNET_FIRST);
    answer("GET", "x", PORTAL_PAGE);
    // The caller gets the page as it came, but it is no JSON and is not stored: the next cached
    // read still gives "[1]".
    EXPECT_EQ(get("x", INTERNET_FIRST).text, PORTAL_PAGE.body);
    EXPECT_EQ(get("x", CACHE_FIRST).text, "[1]");

    // Cuts the stored text short on disk. The damaged entry must be passed over and fetched again,
    // not handed out.
    ASSERT_TRUE(files().write(temporaryPath() + cacheFiles().at(0), "[1, "));
    answer("GET", "x", "[2]");
    EXPECT_EQ(get("x", CACHE_FIRST).text, "[2]");

    // From here on no write succeeds. The answer must arrive all the same, and the entry from
    // before, "[2]", has to survive the failed attempt.
    failWritesAfter(0);
    answer("GET", "x", "[3]");
    EXPECT_EQ(get("x", INTERNET_FIRST).text, "[3]");
    EXPECT_EQ(get("x", CACHE_FIRST).text, "[2]");
}

TEST_F(HttpClientTest, CacheFilesAreNamedAfterTheUrlWithoutTheKey) {
    answer("GET", "*", "{}");
    for (const char* path : {"", "recent", "translations/ru-RU?tags=mobile"})
        get(path, INTERNET_FIRST);
    // The name of the folder is the URL itself, with the double slash after the scheme reduced to
    // one.
    const QString root = "/httpCache/" + server.url("/api/v1/").replace("//", "/");
    // The key's value is left out of the file name ("key=&"), so it does not reach the disk this
    // way. Translations go under /storage, the other two under /cache.
    EXPECT_THAT(cacheFiles(),
                testing::UnorderedElementsAre("/cache" + root + ".cache",
                                              "/cache" + root + "cars/embed/recent?key=&allCars=true.cache",
                                              "/storage" + root + "translations/ru-RU?tags=mobile.cache"));
}

TEST_F(HttpClientTest, HostileUrlsAreCachedInsideTheFolder) {
    // The three try to climb out of the folder, to exceed the 255 bytes that common file systems
    // allow for a name, and to smuggle in a zero character, a line break and a backslash.
    const QStringList urls{"http://h/../../../escaped", "http://h/" + QString(1000, 'n'),
                           QString("http://h/a") + QChar(0) + "\n\\b"};
    for (const QString& url : urls) {
        // The URL serves as its own text, so a mix-up between entries would show. It is no JSON
        // either, so the JSON check of cached requests is not made by store() or load().
        client().httpCache().store(url, url);
        EXPECT_EQ(client().httpCache().load(url), url);
    }
    // Counting the files proves two things: none left the folder, and no two URLs share a file.
    EXPECT_EQ(cacheFiles().filter("/cache/httpCache/http:/h/").size(), urls.size());
}

TEST_F(HttpClientTest, EveryFailureHasItsValueAndOnlyTextsAreShown) {
    Language::setCurrent({.dictionaries{{"mob_alertsAndOverlays", QJsonObject{{"requestFailed", "Failed: "}}}}});
    // The codes are looked up in the client's own language, while the "Failed: " prefix comes from
    // the current one set above.
    client().language.dictionaries["errorCodes"] = QJsonObject{{"99", "low"}, {"201", "high"}, {"busy", "Busy"}};
    // Pairs of response body and expected error. An empty body gives the prefix and the status,
    // and a key echoed by the server is cut out. Codes 100 and "200" share a built-in text,
    // whereas their neighbours 99 and 201 come from the dictionary. Error 0 and a list have no
    // text, so they are passed on as JSON.
    const std::pair<QByteArray, QJsonValue> cases[] = {
        {"", "Failed: 418"},
        {"plain words", "plain words"},
        {QByteArray("Cannot GET /embed?key=") + KEY, "Cannot GET /embed?key="},
        {R"({"error":100})", "Invalid email or username"},
        {R"({"error":"200"})", "Invalid email or username"},
        {R"({"error":99})", "low"},
        {R"({"error":201})", "high"},
        {R"({"error":"busy"})", "Busy"},
        {R"("a JSON text")", "a JSON text"},
        {R"({"error":0})", QJsonObject{{"error", 0}}},
        {R"([{"param":"email"}])", QJsonArray{QJsonObject{{"param", "email"}}}},
    };
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(body.constData());
        model->shownErrors.clear();
        answer("GET", "x", {.status = 418, .body = body});
        EXPECT_EQ(get("x").error, expected);
        EXPECT_EQ(client().lastErrorStatusCode(), 418);
        // A text is shown once and unchanged; a JSON error goes to the handler alone, with nothing
        // for the user.
        EXPECT_EQ(model->shownErrors, expected.isString() ? QStringList{expected.toString()} : QStringList());
    }
}

TEST_F(HttpClientTest, NoAnswerAndLocalFilesAreTransportFailures) {
    // The file exists and holds valid JSON, so the request fails because of its file URL and not
    // because of its content.
    ASSERT_TRUE(files().write(temporaryPath("private.json"), "{}"));
    get("missing");
    EXPECT_EQ(get("file://" + temporaryPath("private.json")).error, "Error");
    // No server answered, so there is no status to report and the value is 0, not that of the
    // request before.
    EXPECT_EQ(client().lastErrorStatusCode(), 0);

    Language::setCurrent({.dictionaries{{"mob_alertsAndOverlays", QJsonObject{{"tryAgainLater", "Later"}}}}});
    server.stop();
    EXPECT_EQ(get("cars").error, "Later");
}

TEST_F(HttpClientTest, AnAnswerThatTricklesFailsAtTheDeadlineWithTheTransportFailureText) {
    Language::setCurrent({.dictionaries{{"mob_alertsAndOverlays", QJsonObject{{"tryAgainLater", "Later"}}}}});
    answer("GET", "manufacturers", {.body = QByteArray(10000, ' '), .trickles = true});
    client().getPath("manufacturers", {}, collect());
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    // Moves the runtime's clock to one second before the deadline, a second at a time.
    for (Seconds waited = 0s; waited < HttpClient::REQUEST_DEADLINE - 1s; waited += 1s) {
        // Real time, unlike the steps of the runtime's clock: 25 ms for the server to send
        // something, so that the connection is not idle during any simulated second.
        const QDeadlineTimer byteArrives(25ms);
        (void)pumpUntil([&] { return byteArrives.hasExpired(); });
        advanceWithoutSettling(1s);
    }
    EXPECT_TRUE(results.empty()) << "each byte keeps the idle time-out away";
    // Two seconds more put the clock one second past the deadline.
    advanceWithoutSettling(2s);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].error, "Later");
    EXPECT_EQ(model->shownErrors, QStringList{"Later"});
}

TEST_F(HttpClientTest, TheErrorIsShownAfterTheHandlerUnlessSuppressed) {
    // Starts at -1 so that a handler that did not run is not mistaken for one that saw no
    // messages.
    qsizetype shownBeforeHandler = -1;
    client().getPath("x", {}, {lifetime(), [&](const HttpResult&) { shownBeforeHandler = model->shownErrors.size(); }});
    client().getPathCached("x", {}, NONE, collect(), {.dontShowErrorMessage = true});
    settle();
    EXPECT_EQ(shownBeforeHandler, 0);
    // Two requests failed but one of them suppressed its message.
    EXPECT_EQ(model->shownErrors.size(), 1);
    // The user is told even though the screen that asked has gone.
    Scope leavingScreen;
    client().getPath("x", {}, {leavingScreen.lifetime(), [](const HttpResult&) { FAIL(); }});
    leavingScreen.cancel();
    settle();
    EXPECT_EQ(model->shownErrors.size(), 2);
}

TEST_F(HttpClientTest, CancelledRequestsNeverAnswer) {
    answer("GET", "cars/1", "1");
    answer("GET", "cars/12", "12");
    client().getPath("cars/1", FormFields{{"a", "b"}}, collect());
    client().getPath("cars/12", {}, collect());
    // "cars/1" is also the beginning of "cars/12", so a comparison by prefix would cancel both.
    // The parameters of the first request must not keep it from being found.
    client().cancelAllRequests("cars/1");
    settle();
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].text, "12");

    int answers = 0;
    // Cancels from inside a handler, while the client is still busy delivering an answer. The two
    // requests left must fall silent.
    const auto cancelTheRest = [&](const HttpResult&) {
        ++answers;
        client().cancelAllRequests();
    };
    for (int request = 0; request < 3; ++request)
        client().getPath("cars/1", {}, {lifetime(), cancelTheRest});
    settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(HttpClientTest, AHandlerThatThrowsDoesNotReachTheCaller) {
    // The stored entry makes the handler run inside getPathCached(), where its exception could
    // otherwise travel up to the caller.
    client().httpCache().store(HttpClient::urlForPath("x"), "{}");
    client().getPathCached("x", {}, CACHE_FIRST,
                           {lifetime(), [](const HttpResult&) { throw std::runtime_error("no"); }});
    EXPECT_EQ(takeUncaughtErrors(), QStringList{"no"});
}

TEST_F(HttpClientTest, ASnapshotIsScaledCentredStampedAndGetsItsTrailer) {
    server.on("PUT", "/blob", {.status = 201});
    client().snapshotWatermark = flat(10, 10, Qt::red);
    // 1960 by 746 is scaled by one half to 980 by 373. The target is 1004 wide, so (1004 - 980) /
    // 2 = 12 transparent columns remain on each side.
    EXPECT_TRUE(
        upload(flat(1960, 746, Qt::white), server.url("/blob"), {.height = 373, .width = 1004, .addLogo = true}));

    const TestServer::Request request = lastRequest();
    EXPECT_EQ(request.header("x-ms-blob-type"), "BlockBlob");
    EXPECT_EQ(request.header("Content-Type"), "image/png");
    // The uploaded bytes, trailer included, are also kept as a file whose name carries the number
    // 3 and the height.
    EXPECT_EQ(files().read(temporaryPath("cache/superImage_iii3_373.png")), request.body);

    // The trailer has 37 bytes: 2 + 13 for the first text with its length, 2 + 8 for the second,
    // and 4 each for width, height and the final number.
    const QByteArray png = request.body.chopped(37);
    const QByteArray trailer = request.body.right(37);
    // A PNG ends with the IEND chunk, whose four-letter type is followed by a four-byte checksum,
    // so the cut was made at the right place.
    EXPECT_EQ(png.right(8).left(4), "IEND");
    // The lengths are 0x0d = 13 and 0x08 = 8; 0x3ec is the width 1004 and 0x175 the height 373.
    EXPECT_EQ(trailer.left(33), QByteArray::fromHex("000d") + "a new picture" + QByteArray::fromHex("0008") +
                                    "gearwick" + QByteArray::fromHex("000003ec 00000175"));
    // The last four bytes, big-endian, count everything in front of them: the PNG and the first 33
    // bytes of the trailer.
    EXPECT_EQ(qFromBigEndian<qint32>(trailer.constData() + 33), png.size() + 33);

    const QImage picture = decodePicture(png);
    ASSERT_EQ(picture.size(), QSize(1004, 373));
    // Column 11 is the last transparent one and column 12 the first of the picture.
    EXPECT_EQ(picture.pixelColor(11, 0).alpha(), 0);
    EXPECT_EQ(picture.pixelColor(12, 0), Qt::white);
    // The lower right corner of the red mark is at (976, 360). The next pixel along the diagonal,
    // (977, 361), is white again.
    EXPECT_EQ(picture.pixelColor(1003 - 27, 372 - 12), Qt::red);
    EXPECT_EQ(picture.pixelColor(1004 - 27, 373 - 12), Qt::white);
}

TEST_F(HttpClientTest, AnUploadSucceedsOnlyWithAGoodStatus) {
    const QImage picture = flat(8, 8, Qt::white);
    server.on("PUT", "/forbidden", {.status = 403});
    EXPECT_FALSE(upload(picture, server.url("/forbidden")));
    EXPECT_FALSE(upload(picture, "file://" + temporaryPath("written.png")));
    // Refusing the file URL must also mean that nothing was written there.
    EXPECT_FALSE(files().exists(temporaryPath("written.png")));
    // An empty picture still has to give a report, or the caller would wait for ever.
    EXPECT_FALSE(upload({}, server.url("/blob"), {.height = 10}));
}

TEST_F(HttpClientTest, ATestFileCarriesItsNameInTheTrailer) {
    HttpClient::saveTestFile("bitmap1.png", flat(2, 1, Qt::white));
    settle();
    const QByteArray file = files().read(temporaryPath("cache/bitmap1.png")).value();
    // With the 11 characters of "bitmap1.png" in place of the 13 above, the trailer shrinks from
    // 37 to 35 bytes. Its first 13 are the length 0x0b and the name.
    EXPECT_EQ(file.right(35).left(13), QByteArray::fromHex("000b") + "bitmap1.png");
    // The decoder has to put up with the bytes behind the PNG's end.
    EXPECT_EQ(decodePicture(file).size(), QSize(2, 1));
}

TEST_F(HttpClientTest, ThePoolHandsOutOnlyFreeLoaders) {
    URLLoaderObjects& pool = URLLoaderObjects::getInstance();
    const auto first = pool.takeLoader();
    EXPECT_NE(pool.takeLoader(), first);
    pool.releaseLoader(first);
    EXPECT_EQ(pool.takeLoader(), first);
    // The first loader is in use again after the line above, so the pool must hand out another
    // one.
    EXPECT_NE(pool.takeLoader(), first);
}

} // namespace
} // namespace gearwick::test
