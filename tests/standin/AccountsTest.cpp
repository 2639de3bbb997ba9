#include "ServiceTest.h"

#include <QJsonDocument>

namespace gearwick::test {
namespace {

using Accounts = ServiceTest;
using UserContent = ServiceTest;

// Answers 401 without a session and 200 with one, so the tests also use it to probe whether a
// client is signed in.
constexpr char UPLOAD_URLS[] = "/api/v1/tunings/snapshots-upload-urls?forDefaults=true";
// The service refuses an upload that lacks the blob type with 400, as the malformed requests below
// show.
const standin::Fields BLOB_HEADERS{{"x-ms-blob-type", "BlockBlob"}, {"Content-Type", "image/png"}};

// Passing `{}` as the token puts a JSON null into the body, for requests that are to be refused
// whatever token they bring.
QByteArray tuningBody(const QJsonValue& token, const QString& name = "Night", const QString& car = tiny::COUPE) {
    return QJsonDocument(QJsonObject{{"car", car}, {"name", name}, {"components", QJsonArray()}, {"token", token}})
        .toJson();
}

TEST_F(Accounts, RegistrationNamesEachFieldAtFaultInWordsTheAppCanTranslate) {
    // The codes in the answers must be keys of this table, or the app would have no words for
    // them.
    const QJsonValue codes = client.get("/api/v1/translations/en-US").json()["errorCodes"];
    const struct {
        QString email, name, password, complaints;
    } cases[] = {
        {"", "", "", "email:emailInvalid username:usernameInvalid password:passwordTooShort "},
        {"DEMO@gearwick.example", "Demo", "long enough", "email:emailTaken username:usernameTaken "},
        {"ann@example.org", "Аня", "12345", "password:passwordTooShort "},
    };
    // The upper-case address and the capitalised name of the second case must still count as
    // taken. In the third a Cyrillic name passes, and only the password of five characters is at
    // fault.
    for (const auto& [email, name, password, complaints] : cases) {
        const Answer answer = signUp(client, email, name, password);
        QString found;
        // Joins the faults in the order they arrive, each as param, colon, code and a blank, so
        // the comparison also fixes their order: email, username, password. An answer that is no
        // array gives an empty text and fails.
        for (const QJsonValue entry : answer.json().toArray()) {
            found += entry["param"].toString() + ':' + entry["msg"].toString() + ' ';
            EXPECT_TRUE(codes[entry["msg"].toString()].isString());
        }
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(found.toStdString(), complaints.toStdString());
    }
    // The account that was there from the start is still the only one, so no refused registration
    // left anything behind.
    EXPECT_EQ(standIn.accounts().size(), 1);
}

TEST_F(Accounts, OnlyTheRightPasswordOpensASession) {
    // Holds characters with a meaning of their own in a form body, and one beyond ASCII; a slip in
    // encoding or decoding would make the later sign-in fail.
    const QString password = "a&b=c +ü%";
    const QJsonValue ann = signUp(client, "ann@example.org", "ann", password).json();
    // Signing up opens a session by itself, without a sign-in.
    EXPECT_EQ(client.get(UPLOAD_URLS).status, 200);

    Client later(standIn.url(""));
    // A wrong password, an empty one and an unknown name all get the same status and error, so the
    // answer does not tell which part was wrong.
    for (const auto& [name, guess] : {std::pair{"ann", "wrong"}, {"ann", ""}, {"nobody", ""}, {"", ""}}) {
        const Answer refused = signIn(later, name, guess);
        EXPECT_EQ(refused.status, 400);
        EXPECT_EQ(refused.json()["error"], "101");
    }
    EXPECT_EQ(later.get(UPLOAD_URLS).status, 401);
    // Signing in returns the same account document as signing up did.
    EXPECT_EQ(signIn(later, "ann", password).json(), ann);
    EXPECT_EQ(later.get(UPLOAD_URLS).status, 200);
}

TEST_F(Accounts, AMailedPasswordReplacesTheOldOneOnlyOnceItIsUsed) {
    EXPECT_EQ(client.postForm("/api/v1/accounts/resetPassword", {{"email", "nobody@example.org"}}).status, 400);
    EXPECT_EQ(client.postForm("/api/v1/accounts/resetPassword", {{"email", StandIn::EMAIL}}).status, 200);
    const QString mailed = standIn.mailedPassword(StandIn::EMAIL);
    EXPECT_TRUE(client.get("/mail").body.contains(mailed.toUtf8()));

    // The order matters: the old password still works after the mail went out, the first sign-in
    // with the mailed one makes the change, and from then on only the mailed one is accepted.
    EXPECT_EQ(signIn(client).status, 200);
    EXPECT_EQ(signIn(client, StandIn::USERNAME, mailed).status, 200);
    EXPECT_EQ(signIn(client).status, 400);
    EXPECT_EQ(signIn(client, StandIn::USERNAME, mailed).status, 200);
}

TEST_F(UserContent, ATuningIsSavedReplacedAndDeletedWithItsPictures) {
    signIn(client);
    // Runs the whole saving sequence and returns the stored tuning. `picture` is both the uploaded
    // bytes and the tuning's name, so either shows which save is in force. Only the first of the
    // seven addresses gets a picture.
    const auto save = [&](const QByteArray& method, const QString& path, const QByteArray& picture) {
        const QJsonValue urls = client.get(UPLOAD_URLS).json();
        EXPECT_EQ(urls["snapshots"].toArray().size(), 7);
        EXPECT_EQ(client.send("PUT", urls["snapshots"][0]["snapshot"].toString(), picture, BLOB_HEADERS).status, 201);
        return client.send(method, path, tuningBody(urls["token"], picture)).json();
    };

    const QJsonValue first = save("POST", "/api/v1/tunings", "first");
    const QString path = "/api/v1/tunings/" + first["_id"].toString();
    EXPECT_EQ(client.get(first["snapshots"][0].toString()).body, "first");

    const QJsonValue second = save("PUT", path, "second");
    EXPECT_EQ(standIn.tunings().size(), 1);
    EXPECT_EQ(client.get(path).json()["name"], "second");
    EXPECT_EQ(client.get(second["snapshots"][0].toString()).body, "second");
    // Replacing a tuning also removes the pictures of its former state, whose addresses differ
    // from the new ones.
    EXPECT_EQ(client.get(first["snapshots"][0].toString()).status, 404);

    EXPECT_EQ(client.send("DELETE", path).status, 200);
    EXPECT_EQ(client.get(path).status, 404);
    EXPECT_EQ(client.get(second["snapshots"][0].toString()).status, 404);
}

TEST_F(UserContent, TuningsArePagedNewestFirst) {
    // Seeded oldest first, so the service should list c, b, a: skipping 0 with a limit of 2 gives
    // "cb", skipping 2 gives "a", and skipping 3 runs past the end and gives an empty list, not an
    // error.
    for (const char* name : {"a", "b", "c"})
        standIn.seedTuning(name);
    const auto page = [&](const QString& query) {
        QString names;
        for (const QJsonValue tuning : client.get("/api/v1/tunings?" + query).json().toArray())
            names += tuning["name"].toString();
        return names.toStdString();
    };
    EXPECT_EQ(page("userId=demo-user&skip=0&limit=2"), "cb");
    EXPECT_EQ(page("userId=demo-user&skip=2&limit=2"), "a");
    EXPECT_EQ(page("userId=demo-user&skip=3&limit=2"), "");
    EXPECT_EQ(page("userId=another"), "");
}

TEST_F(UserContent, AnUploadedBackgroundIsListedForItsOwnerUntilDeleted) {
    const QByteArray photo = samplePicture("JPEG", {1920, 1080});
    signIn(client);
    EXPECT_EQ(client.postFile("/api/v1/backgrounds", "files[]", "no picture").status, 400);
    const QJsonValue own = client.postFile("/api/v1/backgrounds", "files[]", photo, {{"files[]", "photo.jpeg"}}).json();

    // Without a user the list holds just the three common backgrounds; with one, the user's own
    // follow them, so the upload stands at index 3.
    EXPECT_EQ(client.get("/api/v1/backgrounds").json().toArray().size(), 3);
    EXPECT_EQ(client.get("/api/v1/backgrounds?userId=demo-user").json()[3], own);
    EXPECT_TRUE(own["imagePath"].toString().startsWith(setting("BACKGROUNDS_URL")));
    EXPECT_EQ(client.get(own["imagePath"].toString()).body, photo);
    // The thumbnail is a fifth of the 1920 pixels of the original's width.
    EXPECT_EQ(QImage::fromData(client.get(own["thumbnailPath"].toString()).body).width(), 384);

    EXPECT_EQ(client.send("DELETE", "/api/v1/backgrounds/" + own["_id"].toString()).status, 200);
    EXPECT_TRUE(standIn.backgrounds().isEmpty());
    EXPECT_EQ(client.get(own["imagePath"].toString()).status, 404);
}

TEST_F(UserContent, NobodyChangesWhatIsAnothers) {
    const QString tuning = "/api/v1/tunings/" + standIn.seedTuning("Mine");
    const QString background = "/api/v1/backgrounds/" + standIn.seedBackground(QImage::fromData(samplePicture("PNG")));
    signIn(client);
    const QJsonValue ownersToken = client.get(UPLOAD_URLS).json()["token"];
    const QJsonArray before = standIn.tunings();

    Client stranger(standIn.url(""));
    // In the first round the stranger has no session and gets 401. The sign-up at its end opens
    // one, so the same requests get 403 in the second round. The sign-up that ends the second
    // round has no bearing on the test.
    for (const int refusal : {401, 403}) {
        EXPECT_EQ(stranger.send("PUT", tuning, tuningBody({})).status, refusal);
        EXPECT_EQ(stranger.send("DELETE", tuning).status, refusal);
        EXPECT_EQ(stranger.send("DELETE", background).status, refusal);
        // A token is bound to the user who fetched it: even a valid one is refused when another
        // user sends it.
        EXPECT_EQ(stranger.send("POST", "/api/v1/tunings", tuningBody(ownersToken)).status, refusal);
        signUp(stranger, "eve@example.org", "eve", "password");
    }
    EXPECT_EQ(stranger.send("PUT", "/blobs/snapshot0.png?token=guess", "x", BLOB_HEADERS).status, 403);
    EXPECT_EQ(stranger.send("DELETE", "/api/v1/backgrounds/red").status, 404);
    // Compares whole documents, so a refused PUT that still altered the tuning would be noticed.
    EXPECT_EQ(standIn.tunings(), before);
    EXPECT_EQ(standIn.backgrounds().size(), 1);
}

TEST_F(UserContent, MalformedRequestsAreRefused) {
    signIn(client);
    // A genuine upload address, so that the missing blob type is the only thing wrong with the PUT
    // below.
    const QString blob = client.get(UPLOAD_URLS).json()["additionalSnapshots"]["pure"].toString();
    const struct {
        QByteArray method;
        QString target;
        QByteArray body;
        int status;
    } cases[] = {
        {"POST", "/api/v1/tunings", "{\"car\":", 400},
        {"POST", "/api/v1/tunings", "[]", 400},
        {"POST", "/api/v1/tunings", tuningBody({}, ""), 400},
        {"POST", "/api/v1/tunings", tuningBody({}, "Night", "../cars/coupe"), 400},
        {"GET", "/api/v1/tunings", {}, 400},
        {"GET", "/api/v1/tunings?userId=demo-user&skip=-1", {}, 400},
        {"GET", "/api/v1/tunings?userId=demo-user&limit=many", {}, 400},
        {"POST", "/api/v1/backgrounds", {}, 400},
        {"POST", "/api/v1/accounts/signin", "\xff%", 400},
        {"PUT", blob, "without the blob type", 400},
        {"DELETE", "/api/v1/cars/coupe", {}, 405},
        {"GET", "/api/v1/cars/unknown", {}, 404},
        {"GET", "/" + QString(8000, 'a'), {}, 404},
    };
    // The message shows only the first 60 characters of the target, as one of them is 8001 long.
    for (const auto& [method, target, body, status] : cases)
        EXPECT_EQ(client.send(method, target, body).status, status) << qPrintable(target.left(60) + ' ' + body);
    EXPECT_TRUE(standIn.tunings().isEmpty());
}

} // namespace
} // namespace gearwick::test
