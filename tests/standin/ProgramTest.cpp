/*
 * Runs the built program as a child process and checks it from outside: its output, exit code,
 * HTTP answers and the files it leaves. `start` launches it and reads its address from the first
 * line of output, and `stop` ends it and checks that it went cleanly. Launches meant to fail go
 * through `complaintAbout`, which uses a process of its own so that one already running is left
 * alone. The last test needs no process and calls the content preparation directly.
 */
#include "Client.h"
#include "standin/content/CatalogueWriter.h"
#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/service/PreparedContent.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The real program, on a data folder of its own.
class StandInProgram : public testing::Test {
protected:
    // A test may leave the program running and still have its exit checked here; one that has
    // stopped it already is not stopped twice.
    void TearDown() override {
        if (process.state() != QProcess::NotRunning)
            stop();
    }

    static void launch(QProcess& process, const QStringList& arguments) {
        // Port 0 asks the system for a free port. The test's arguments follow these, and a second
        // `--port` among them is expected to replace the 0.
        process.start(QCoreApplication::applicationDirPath() + "/gearwick-standin",
                      QStringList{"--content", "tiny", "--port", "0"} + arguments);
    }

    /// Returns the service's address, without a trailing slash.
    QString start(const QStringList& options = {}) {
        launch(process, QStringList{"--data-dir", folder.path()} + options);
        EXPECT_TRUE(process.waitForReadyRead()) << process.readAllStandardError().toStdString();
        // The line ends in a slash and a newline, and both are cut off. Reading it here also
        // leaves the output empty for the check in `stop`.
        return QString(process.readLine()).chopped(2);
    }

    void stop() {
        // This is a request to end, SIGTERM on Unix, which the program must turn into a normal
        // exit with code 0.
        process.terminate();
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(process.readAllStandardOutput(), "");
    }

    static std::string complaintAbout(const QStringList& arguments) {
        QProcess refused;
        launch(refused, arguments);
        EXPECT_TRUE(refused.waitForFinished());
        EXPECT_EQ(refused.exitCode(), 1);
        return refused.readAllStandardError().toStdString();
    }

    /// Sends bytes that an HTTP client would have tidied up.
    static std::string rawAnswer(const QUrl& service, const QByteArray& request) {
        QTcpSocket socket;
        socket.connectToHost(service.host(), static_cast<quint16>(service.port()));
        // The connection is still being made at this point; the bytes are buffered and go out
        // while `waitForReadyRead` waits.
        socket.write(request);
        // This waits for the first bytes only, so the result may be part of an answer. Callers
        // should look no further than its start.
        socket.waitForReadyRead();
        return socket.readAll().toStdString();
    }

    // The order of these three matters: `files` is built from the folder's path, and the process
    // is destroyed first, before its data folder is removed.
    QTemporaryDir folder;
    standin::FolderStore files{folder.path()};
    QProcess process;
};

TEST_F(StandInProgram, KeepsItsStateOverARestartAndNoSecretInTheClear) {
    const standin::Fields ann{{"email", "ann@example.org"}, {"username", "ann"}, {"password", "open-sesame"}};
    const QString origin = start();
    const QJsonDocument settings = QJsonDocument::fromJson(files.get("settings.json").value_or(""));
    EXPECT_EQ(settings["API_URL_api"], origin + "/api/v1/");
    // The origin is empty because the port may change over the restart, so the targets below are
    // full URLs. Cookies belong to a host and not to a port, so the session cookie goes to the new
    // address as well.
    Client client("");
    const QString user = client.postForm(origin + "/api/v1/accounts", ann).json()["_id"].toString();
    client.send("POST", origin + "/api/v1/tunings", R"({"car": "van", "name": "Kept", "components": []})");
    const QByteArray photo = samplePicture("JPEG");
    client.postFile(origin + "/api/v1/backgrounds", "files[]", photo);
    stop();

    for (QDirIterator file(folder.filePath("state"), {"*.json"}); file.hasNext();)
        EXPECT_FALSE(files.get("state/" + file.nextFileInfo().fileName())->contains("open-sesame"));

    const QString api = start() + "/api/v1/";
    EXPECT_EQ(client.get(api + "tunings/snapshots-upload-urls").status, 200) << "the session still holds";
    EXPECT_EQ(client.get(api + "tunings?userId=" + user).json()[0]["name"], "Kept");
    // The uploaded picture is expected fourth in the list, and its bytes must come back exactly as
    // they were sent, not encoded anew.
    EXPECT_EQ(client.get(client.get(api + "backgrounds?userId=" + user).json()[3]["imagePath"].toString()).body, photo);
    EXPECT_EQ(client.postForm(api + "accounts/signin", ann).json()["_id"], user);
}

TEST_F(StandInProgram, CanSpoilSomeLayerPicturesButNoThumbnail) {
    for (const char* kind : {"page", "cut"}) {
        SCOPED_TRACE(kind);
        const QString origin = start({"--break-pictures", kind});
        Client client("");
        // A layer counts as spoilt if its connection broke or a web page came in its place. There
        // must be some of these, but fewer than whole ones.
        int spoilt = 0;
        int whole = 0;
        for (const QJsonValue entry : client.get(origin + "/api/v1/cars/coupe/components").json().toArray()) {
            if (entry["type"] != "front_bumper" && entry["type"] != "body")
                continue;
            const QString part = "/cars/coupe/" + entry["type"].toString() + '/' + entry["folderName"].toString() + '/';
            EXPECT_EQ(client.get(origin + part + entry["folderName"].toString() + "_big.png").status, 200);
            // Inside this loop the name hides the fixture's `files`.
            const QJsonObject files = entry["files"].toObject();
            for (auto material = files.begin(); material != files.end(); ++material) {
                for (const QJsonValue file : material.value().toArray()) {
                    const Answer answer = client.get(origin + part + material.key() + '/' + file.toString());
                    const bool isPage = answer.body.startsWith("<!DOCTYPE html>");
                    ++(answer.status == 0 || isPage ? spoilt : whole);
                    // With "cut", spoiling must show as a broken connection, never as a page.
                    EXPECT_FALSE(isPage && QString(kind) == "cut");
                }
            }
        }
        EXPECT_GT(spoilt, 0);
        EXPECT_GT(whole, spoilt);
        stop();
    }
    EXPECT_THAT(complaintAbout({"--data-dir", folder.path(), "--break-pictures", "all"}), HasSubstr("cut or page"));
}

TEST_F(StandInProgram, NoPathLeavesThePictureFoldersAndNoBytesUpsetIt) {
    const QUrl service(start());
    // This is an absolute path, so the target made from it contains "/media//", which tests that
    // joining it to the picture folder does not lead out of that folder.
    const QByteArray secret = folder.filePath("state/accounts.json").toUtf8();
    // The paths climb out plainly and percent-encoded, or name a folder instead of a file. The one
    // with %00 would find an existing picture if the name were cut at the zero byte.
    for (const QByteArray& path : QByteArrayList{"/cars/../../state/accounts.json", "/snapshots/..%2faccounts.json",
                                                 "/bkg/custom/%2e%2e/%2e%2e/accounts.json", "/media/" + secret,
                                                 "/cars/body_big.png%00.gwk", "/cars/coupe", "/cars/"})
        EXPECT_THAT(rawAnswer(service, "GET " + path + " HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404")) << path.data();

    // These lack something the service needs, such as a target, the form's fields or a multipart
    // boundary.
    for (const char* request :
         {"\x16\x03\x01 hello\r\n\r\n", "GET\r\n\r\n", "POST /api/v1/accounts HTTP/1.1\r\n\r\n",
          "POST /api/v1/backgrounds HTTP/1.1\r\nContent-Type: multipart/form-data\r\nContent-Length: 1\r\n\r\nx"})
        EXPECT_THAT(rawAnswer(service, request), StartsWith("HTTP/1.1 400")) << request;
    // The same process must still serve an ordinary picture after all of the above.
    EXPECT_THAT(rawAnswer(service, "GET /cars/body_big.png HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
}

TEST_F(StandInProgram, SaysWhyItCannotStart) {
    EXPECT_THAT(complaintAbout({}), HasSubstr("--data-dir is required"));
    EXPECT_THAT(complaintAbout({"--data-dir", folder.path(), "--port", "70000"}), HasSubstr("--port needs"));

    const QString port = QString::number(QUrl(start()).port());
    EXPECT_THAT(complaintAbout({"--data-dir", folder.path()}), HasSubstr("another stand-in"));
    EXPECT_THAT(complaintAbout({"--data-dir", folder.filePath("other"), "--port", port}), HasSubstr("in use"));
    stop();

    // The file is damaged only after the stop, so the running program cannot write over it.
    files.put("state/tunings.json", "[{");
    EXPECT_THAT(complaintAbout({"--data-dir", folder.path()}), HasSubstr("tunings.json is damaged"));
    // Refusing to start must leave the damaged file as it was, so that its contents are not lost.
    EXPECT_EQ(files.get("state/tunings.json"), "[{");
}

TEST(PreparedContent, IsMadeOncePerVersionAndNeverUsedHalfMade) {
    const QTemporaryDir parent;
    const QString folder = parent.filePath("content");
    const standin::FolderStore store(folder);
    int fillings = 0;
    const auto prepare = [&](const QString& version, const QString& brand) {
        standin::prepareContent(folder, version, [&](standin::CatalogueWriter& writer) {
            ++fillings;
            // The brand is added before the exception is thrown, so the interrupted run really has
            // something half made to leave behind.
            writer.addBrand({brand, brand, QImage::fromData(samplePicture("PNG"))});
            if (brand == "interrupted")
                throw std::runtime_error("interrupted");
        });
    };

    EXPECT_THROW(prepare("1", "interrupted"), std::runtime_error);
    EXPECT_FALSE(QDir(folder).exists());
    prepare("1", "first");
    prepare("1", "unused");
    // The interrupted run and "first" each filled once; "unused" found version 1 complete and did
    // not call the filler.
    EXPECT_EQ(fillings, 2);
    EXPECT_TRUE(store.get("media/brands/first.png"));
    EXPECT_FALSE(store.get("media/brands/interrupted.png"));

    prepare("2", "second");
    EXPECT_TRUE(store.get(standin::paths::BRANDS)->contains("second"));
    // A new version replaces the old content as a whole instead of adding to it.
    EXPECT_FALSE(store.get("media/brands/first.png"));
}

} // namespace
} // namespace gearwick::test
