/*
 * Sends requests through the HTTP service, a loader and a URL monitor to servers on this machine
 * and checks what comes back. The central rule is that a request still wanted gets one answer: a
 * status with a whole body, or a transport failure with an empty one. fetch() sends, lets the
 * fixture settle and returns the recorded answer; tests about time, stalled servers or cancelling
 * send by themselves and move the clock or pump events by hand. Memory budgets, cookies, charsets
 * and lifetimes are covered too.
 */
#include "platform/runtime/http/HttpLoader.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/http/UrlMonitor.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>

namespace gearwick::test {
namespace {

/// Answers each request with the bytes it is given, framing and all, so that an answer can break where no server
/// library would break it. What it writes later goes to the latest connection.
class RawServer {
public:
    RawServer() {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* connection = m_server.nextPendingConnection();
            // The guarded pointer becomes null when the socket is destroyed, so a late write()
            // does nothing instead of touching it.
            m_connection = connection;
            QObject::connect(connection, &QTcpSocket::readyRead, [this, connection] {
                m_received += connection->readAll();
                // A request can come in several pieces; the empty line that ends its headers tells
                // that it is here.
                if (!m_received.contains("\r\n\r\n") || m_answer.isEmpty())
                    return;
                // Taking the answer out makes sure that it is sent once, though readyRead may fire
                // again.
                write(std::exchange(m_answer, {}));
                // disconnectFromHost() first sends what is still buffered, so the close does not
                // cut the answer any shorter than the test made it.
                if (!m_staysOpen)
                    connection->disconnectFromHost();
            });
        });
    }

    [[nodiscard]] QString url() const { return QString("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    /// Written once the next request has come; then the connection ends, unless it is to stay open.
    void answerWith(QByteArray bytes, bool staysOpen = false) {
        m_answer = std::move(bytes);
        m_staysOpen = staysOpen;
    }
    void write(const QByteArray& bytes) {
        if (m_connection && !bytes.isEmpty())
            m_connection->write(bytes);
    }
    [[nodiscard]] bool hasRequest() const { return m_received.contains("\r\n\r\n"); }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_connection;
    QByteArray m_received;
    QByteArray m_answer;
    bool m_staysOpen = false;
};

quint32 crc32Of(const QByteArray& data) {
    constexpr quint32 POLYNOMIAL = 0xEDB88320;
    // CRC-32 as gzip wants it, one bit at a time from the lowest: it starts with all bits set and
    // is inverted at the end.
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : data) {
        // char may be signed; without the cast a byte such as 0xFF would widen to 0xFFFFFFFF and
        // flip the upper bits too.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return ~crc;
}

QByteArray littleEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    // gzip stores its numbers with the lowest byte first, so 1500 (0x5DC) becomes DC 05 00 00 on
    // any machine.
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// A gzip member around the deflate stream that qCompress() wraps in its length and zlib's header and checksum.
QByteArray gzipped(const QByteArray& data) {
    constexpr qsizetype LENGTH_AND_HEADER = 4 + 2;
    constexpr qsizetype CHECKSUM = 4;
    const QByteArray wrapped = qCompress(data);
    // Ten bytes of header without optional fields, the bare deflate data, then the checksum and
    // length of the plain data. Of 100 wrapped bytes the slice takes 90, from the seventh on.
    return QByteArray::fromHex("1f8b08000000000000ff") +
           wrapped.sliced(LENGTH_AND_HEADER, wrapped.size() - LENGTH_AND_HEADER - CHECKSUM) +
           littleEndian(crc32Of(data)) + littleEndian(static_cast<quint32>(data.size()));
}

// The length is that of the body as sent, compressed or not, so the framing holds and only the
// body's encoding is put to the test.
QByteArray answerWithBody(const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

class HttpTest : public RuntimeFixture {
protected:
    /// Lets what a server wrote reach the client, with the clocks standing still.
    void pumpFor(std::chrono::milliseconds realTime) {
        const QDeadlineTimer over(realTime);
        (void)pumpUntil([&] { return over.hasExpired(); });
    }

    // Returns the one answer to a request. The handler must not run within send(), and settling
    // must bring exactly one answer. at() throws if none came, where an index would read past the
    // end.
    HttpResponse fetch(const HttpRequest& request) {
        answers.clear();
        runtime().http().send(request, recorder(lifetime()));
        EXPECT_TRUE(answers.empty());
        settle();
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    HttpHandler recorder(const Lifetime& owner) {
        return {owner, [this](const HttpResponse& response) { answers.push_back(response); }};
    }

    TestServer server;
    std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, AnyStatusComesWithItsHeadersAndBody) {
    for (const int status : {200, 201, 400, 401, 404, 500, 503}) {
        server.on("GET", "/", {status, "body", {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}});
        const HttpResponse response = fetch({server.url()});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "body");
        EXPECT_EQ(std::ranges::count(response.headers, "Set-Cookie", &HttpHeader::name), 2);
    }
}

TEST_F(HttpTest, SendsMethodsHeadersFieldsAndMultipartForms) {
    const FormFields fields{{"a b", "1+1=2&é"}};
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        HttpRequest request{server.url("/path?x=1"), method, {{"X-Own", "yes"}}};
        // GET has no body, so its fields join the query beside x=1; the other methods carry them
        // in the body.
        request.setFields(fields);
        fetch(request);
        const auto seen = server.requests().back();
        EXPECT_EQ(seen.method, method);
        EXPECT_EQ(seen.field("a b"), "1+1=2&é");
        EXPECT_EQ(seen.field("x"), "1");
        EXPECT_EQ(seen.body.isEmpty(), seen.method == "GET");
        EXPECT_EQ(seen.header("x-own"), "yes");
        EXPECT_EQ(seen.header("User-Agent"), DeviceFacts::ANDROID_MANUFACTURER);
    }

    // The length is given because the zero byte would end the text. The rest could upset the
    // framing: a line break, the dashes that begin a boundary and a byte that is not UTF-8.
    const QByteArray binary("\0\r\n--\xff", 6);
    HttpRequest upload{server.url(), "POST"};
    // A quote or line break in a file name would end the header's value, so they are escaped: the
    // quote as %22, the line break as %0D%0A.
    upload.setMultipartBody({{"files[]", "photo.jpeg"}, {"files[]", binary, "a\"\r\n.jpeg", "image/jpeg"}});
    fetch(upload);
    const auto parts = server.requests().back().parts;
    ASSERT_EQ(parts.size(), 2U);
    EXPECT_EQ(parts[0].data, "photo.jpeg");
    EXPECT_EQ(std::tie(parts[1].name, parts[1].data, parts[1].fileName, parts[1].contentType),
              std::tuple(QString("files[]"), binary, QString("a%22%0D%0A.jpeg"), QString("image/jpeg")));
}

TEST_F(HttpTest, CookiesAreSentAndStoredOnlyWhenAskedFor) {
    server.on("GET", "/unmanaged", {.headers = {{"Set-Cookie", "ignored=1"}}});
    server.on("GET", "/managed", {.headers = {{"Set-Cookie", "token=abc"}}});
    // The first answer stores the token. The second request must neither send it nor keep its own
    // cookie, and the third shows that: it carries token=abc and nothing else.
    fetch({.url = server.url("/managed"), .manageCookies = true});
    fetch({.url = server.url("/unmanaged")});
    fetch({.url = server.url("/managed"), .manageCookies = true});

    EXPECT_EQ(server.requests()[1].header("Cookie"), "");
    EXPECT_EQ(server.requests()[2].header("Cookie"), "token=abc");
}

TEST_F(HttpTest, WithoutAWholeWebAnswerItIsATransportFailure) {
    // The file exists, so a failure means that file URLs are refused, not that there was nothing
    // to read.
    ASSERT_TRUE(files().write(temporaryPath("secret"), "local"));
    const QString localFile = "file://" + temporaryPath("secret");
    server.on("GET", "/cut", {.body = "0123456789", .cutShort = true});
    server.on("GET", "/to-file", {.status = 302, .headers = {{"Location", localFile}}});
    server.on("GET", "/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // This path does answer, so the dotted URLs, which lead to it once normalised, fail because
    // they are refused.
    server.on("GET", "/whole", {.body = "whole"});
    TestServer stopped;
    stopped.stop();

    for (const QString& url :
         {server.url("/cut"), server.url("/to-file"), server.url("/loop"), server.url("/a/../whole"),
          server.url("/a/%2E%2E/whole"), server.url("/./whole"), localFile, stopped.url("/?token=abc"),
          QString("data:,x"), QString("http://["), QString()}) {
        const HttpResponse response = fetch({url});
        EXPECT_TRUE(response.isTransportFailure()) << url.toStdString();
        EXPECT_TRUE(response.body.isEmpty());
        // The URL of the stopped server carries a token, and the error text must not repeat it.
        EXPECT_FALSE(response.error.isEmpty() || response.error.contains("abc"));
    }
}

TEST_F(HttpTest, AnAnswerThatOutgrowsItsMemoryOnTheWireOrWhenInflatedFailsAndGivesTheMemoryBack) {
    constexpr qint64 KIBIBYTE = 1024;
    PictureMemory memory(1024 * KIBIBYTE, 0);
    PictureMemory::Share other = memory.forDownload();
    // Half of the budget is taken, leaving 512 KiB: a body of 200 KiB fits and one of 600 KiB does
    // not.
    ASSERT_TRUE(other.resize(512 * KIBIBYTE));
    const struct {
        const char* name;
        qint64 bodyBytes;
        bool isGzipped;
        int status;
    } cases[] = {{"fits", 200 * KIBIBYTE, false, 200},
                 {"fits when inflated", 200 * KIBIBYTE, true, 200},
                 {"too large", 600 * KIBIBYTE, false, 0},
                 {"far too large", 4096 * KIBIBYTE, false, 0},
                 // A few kilobytes on the wire.
                 {"too large when inflated", 4096 * KIBIBYTE, true, 0}};
    for (const auto& [name, bodyBytes, isGzipped, status] : cases) {
        const QByteArray body(bodyBytes, 'x');
        server.on("GET", "/picture",
                  isGzipped ? TestServer::Response{.body = gzipped(body), .headers = {{"Content-Encoding", "gzip"}}}
                            : TestServer::Response{.body = body});
        memory.resetHighWater();
        std::optional<HttpResponse> response = fetch({.url = server.url("/picture"), .budget = &memory});
        EXPECT_EQ(response->status, status) << name;
        EXPECT_EQ(response->error, status == 0 ? "OverBudget" : "") << name;
        EXPECT_EQ(response->body.size(), status == 0 ? 0 : bodyBytes) << name;
        // A whole body counts for as long as the answer is kept.
        EXPECT_EQ(memory.held(), 512 * KIBIBYTE + (status == 0 ? 0 : response->body.capacity())) << name;
        response.reset();
        // The recorder holds the other copy of the answer; the memory is free only when both are
        // gone.
        answers.clear();
        EXPECT_EQ(memory.held(), 512 * KIBIBYTE) << name;
        EXPECT_LE(memory.highWater(), 1024 * KIBIBYTE) << name;
    }
    // The server still has the last case, 4096 KiB from a few compressed ones; without a budget it
    // arrives whole.
    EXPECT_EQ(fetch({.url = server.url("/picture")}).body.size(), 4096 * KIBIBYTE);
}

TEST_F(HttpTest, ABulkAnswerIsCountedAndInflatedOffTheApplicationsThread) {
    /// Has room for anything, and notes where it grows.
    struct Budget final : ByteBudget {
        bool claim(qint64 bytes) override {
            held += bytes;
            // Growth alone is noted, since memory comes back as a negative count when the test
            // drops the answer.
            if (bytes > 0 && QThread::currentThread() == QCoreApplication::instance()->thread())
                grewOnTheApplicationsThread = true;
            return true;
        }
        std::atomic<qint64> held = 0;
        std::atomic<bool> grewOnTheApplicationsThread = false;
    };
    const QByteArray body(8 << 20, 'x');
    server.on("GET", "/inflates", {.body = gzipped(body), .headers = {{"Content-Encoding", "gzip"}}});
    for (const bool isBulk : {true, false}) {
        // Declared before the response, since an answer that is still held gives its bytes back to
        // the budget when it goes; answers is cleared below for the same reason.
        Budget budget;
        std::optional<HttpResponse> response =
            fetch({.url = server.url("/inflates"), .isBulk = isBulk, .budget = &budget});
        EXPECT_EQ(response->body, body);
        EXPECT_EQ(budget.grewOnTheApplicationsThread, !isBulk);
        EXPECT_GE(budget.held, body.size());
        response.reset();
        answers.clear();
        EXPECT_EQ(budget.held, 0);
    }
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const QString pem = temporaryPath("own.pem");
    QProcess openssl;
    // The certificate is signed with its own key and names localhost, the host in the URL, so what
    // it lacks is a known issuer. -nodes leaves the key without a passphrase, which QSslKey would
    // otherwise need.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-keyout",
                              pem + ".key", "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    QSslConfiguration configuration;
    configuration.setLocalCertificate(QSslCertificate(*files().read(pem)));
    configuration.setPrivateKey(QSslKey(*files().read(pem + ".key"), QSsl::Rsa));
    QSslServer impostor;
    impostor.setSslConfiguration(configuration);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    EXPECT_EQ(fetch({QString("https://localhost:%1/").arg(impostor.serverPort())}).error, "SslHandshakeFailedError");
}

TEST_F(HttpTest, ASilentServerRunsIntoTheIdleTimeout) {
    server.on("GET", "/", {.held = true});
    runtime().http().send({.url = server.url(), .idleTimeout = 5s}, recorder(lifetime()));
    // The server holds its answer back. At 4.5 s nothing may have happened yet, and at 5.5 s the
    // limit of 5 s has passed.
    advanceWithoutSettling(4.5s);
    EXPECT_TRUE(answers.empty());
    advanceWithoutSettling(1s);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_TRUE(answers[0].isTransportFailure());
    EXPECT_EQ(timers().timeToNextCall(), std::nullopt);
}

TEST_F(HttpTest, StalledDownloadsDoNotHoldUpOtherRequests) {
    server.on("GET", "/picture", {.held = true});
    // The server holds all 100 downloads, and the small request sent after them must not queue
    // behind them.
    for (int picture = 0; picture < 100; ++picture)
        runtime().http().send({.url = server.url("/picture"), .isBulk = true}, recorder(lifetime()));
    runtime().http().send({server.url("/api")}, recorder(lifetime()));
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    // No answer was set up for this path, so 404 proves that the request got through to the
    // server.
    EXPECT_EQ(answers[0].status, 404);
}

TEST_F(HttpTest, ABulkDownloadNeverWaitsForAConnectionBehindStalledOnes) {
    server.on("GET", "/stalled", {.held = true});
    server.on("GET", "/picture", {.body = "picture"});
    for (int picture = 0; picture < 50; ++picture)
        runtime().http().send({.url = server.url("/stalled"), .isBulk = true}, recorder(lifetime()));
    runtime().http().send({.url = server.url("/picture"), .isBulk = true}, recorder(lifetime()));
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].body, "picture");
}

TEST_F(HttpTest, BulkDownloadsThatAreGivenUpFreeTheirConnections) {
    server.on("GET", "/stalled", {.held = true});
    server.on("GET", "/picture", {.body = "picture"});
    // As many as one network manager has connections, each once answered and once given up while the host is silent.
    constexpr int CONNECTIONS = 6;
    // Answered first, so that connections are open and can be used again by the stalled round.
    for (int picture = 0; picture < CONNECTIONS; ++picture)
        runtime().http().send({.url = server.url("/picture"), .isBulk = true}, recorder(lifetime()));
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == CONNECTIONS; }));
    std::vector<Callback<void()>> giveUp;
    giveUp.reserve(CONNECTIONS);
    for (int picture = 0; picture < CONNECTIONS; ++picture)
        giveUp.push_back(runtime().http().send({.url = server.url("/stalled"), .isBulk = true}, recorder(lifetime())));
    // Giving up has to hit requests that are already at the server; earlier ones might be dropped
    // before they take a connection.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount("/stalled") == CONNECTIONS; }));
    for (const auto& stop : giveUp)
        stop();

    // The six answers of the first round would satisfy the wait below at once.
    answers.clear();
    runtime().http().send({.url = server.url("/picture"), .isBulk = true}, recorder(lifetime()));
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].body, "picture");
    server.release();
}

TEST_F(HttpTest, ABodyThatGoesSilentMeetsTheIdleTimeoutAndOneThatTricklesTheDeadline) {
    // 500 of 1000 bytes come at once and at most one more in each of up to 120 turns, so the body
    // stays incomplete and only a timer can end the request.
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
    struct Case {
        const char* name;
        Seconds bytesApart;
        Seconds endsAfter;
    };
    // The silent case gets one more byte and then nothing, so the idle timeout, which the request
    // leaves at its default, ends it after 30 s. A byte each second keeps that timer away until
    // the deadline of 90 s.
    for (const Case& stall : {Case{"silent", 1h, 30s}, Case{"trickling", 1s, 90s}}) {
        RawServer raw;
        raw.answerWith(head + QByteArray(500, 'x'), true);
        answers.clear();
        int moves = 0;
        runtime().http().send({.url = raw.url(), .moved = {lifetime(), [&] { ++moves; }}, .deadline = 90s},
                              recorder(lifetime()));
        ASSERT_TRUE(pumpUntil([&] { return raw.hasRequest(); }));
        Seconds waited = 0s;
        int movesAtFirst = 0;
        for (; answers.empty() && waited < 2min; waited += 1s) {
            if (stall.bytesApart <= 1s || waited == 0s) {
                raw.write("x");
                // Real time for the byte to arrive before the clock jumps, so that it counts for
                // the second in which it was written.
                pumpFor(30ms);
            }
            advanceWithoutSettling(1s);
            // The first turn includes the 500 bytes sent with the headers, so further moves are
            // counted from here. For 90 s of trickling at least 88 more are expected.
            if (waited == 0s)
                movesAtFirst = moves;
        }
        EXPECT_GE(movesAtFirst, 1) << stall.name;
        // Its owner hears of each byte that came, and of nothing while none come.
        if (stall.bytesApart <= 1s)
            EXPECT_GE(moves - movesAtFirst, waited / 1s - 2) << stall.name;
        else
            EXPECT_EQ(moves, movesAtFirst) << stall.name;
        ASSERT_EQ(answers.size(), 1U) << stall.name;
        EXPECT_TRUE(answers[0].isTransportFailure()) << stall.name;
        // The clock goes in whole seconds, so the end is known only to about one of them.
        EXPECT_NEAR(waited.count(), stall.endsAfter.count(), 1.5) << stall.name;
    }
}

TEST_F(HttpTest, ACompressedBodyThatBreaksOffIsATransportFailure) {
    const QByteArray text = QByteArray("the whole text ").repeated(100);
    const QByteArray packed = gzipped(text);
    // The length is right in each of these, so only decoding can tell that something is wrong.
    // chopped(8) takes off the checksum and the length, four bytes each.
    const std::pair<const char*, QByteArray> broken[] = {
        {"gzip cut short", answerWithBody("Content-Encoding: gzip\r\n", packed.first(packed.size() / 2))},
        {"gzip without its checksum", answerWithBody("Content-Encoding: gzip\r\n", packed.chopped(8))},
        {"gzip that is none", answerWithBody("Content-Encoding: gzip\r\n", "plain text")},
        {"an encoding not asked for", answerWithBody("Content-Encoding: br\r\n", packed)},
    };
    for (const auto& [name, bytes] : broken) {
        RawServer raw;
        raw.answerWith(bytes);
        const HttpResponse response = fetch({raw.url()});
        EXPECT_TRUE(response.isTransportFailure()) << name << ": " << response.body.toStdString();
        EXPECT_TRUE(response.body.isEmpty()) << name;
    }

    // The first four bytes are qCompress()'s own length; what follows is a plain zlib stream.
    const QByteArray zlibWrapped = qCompress(text).sliced(4);
    // gzip allows several members one after another. Under the name deflate, servers send either a
    // zlib stream or the bare data, which is what remains without two bytes of header and four of
    // checksum.
    const std::pair<QByteArray, QByteArray> whole[] = {
        {"gzip", packed},
        {"gzip", packed + gzipped("and more")},
        {"deflate", zlibWrapped},
        {"deflate", zlibWrapped.sliced(2).chopped(4)},
    };
    for (const auto& [encoding, encoded] : whole) {
        RawServer raw;
        raw.answerWith(answerWithBody("Content-Encoding: " + encoding + "\r\n", encoded));
        EXPECT_TRUE(fetch({raw.url()}).body.startsWith(text)) << encoding.toStdString();
    }
}

TEST_F(HttpTest, AConnectionThatClosesBeforeTheWholeLengthIsATransportFailure) {
    // Qt lets such an answer through now and then, so each lane is tried many times.
    constexpr int TRIES = 40;
    for (const bool isBulk : {false, true}) {
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            RawServer raw;
            raw.answerWith("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 100\r\n\r\nhello");
            const HttpResponse response = fetch({.url = raw.url(), .isBulk = isBulk});
            ASSERT_TRUE(response.isTransportFailure()) << isBulk << ": " << response.body.toStdString();
            EXPECT_TRUE(response.body.isEmpty());
        }
    }
    RawServer raw;
    // Such statuses, and the answer to HEAD, have no body whatever length they name, so waiting
    // for 100 bytes would turn them into failures.
    for (const int status : {204, 304}) {
        raw.answerWith(QByteArray("HTTP/1.1 ") + QByteArray::number(status) + " X\r\nContent-Length: 100\r\n\r\n");
        EXPECT_EQ(fetch({raw.url()}).status, status);
    }
    raw.answerWith("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
    EXPECT_EQ(fetch({.url = raw.url(), .method = "HEAD"}).status, 200);
}

TEST_F(HttpTest, AChunkedAnswerThatBreaksOffIsATransportFailureWheneverTheConnectionTellsOfIt) {
    // Qt takes the close of the connection for the break mostly, and for the end of the body now and then, the more
    // often the busier the machine; nothing tells the two apart then, so what such an answer holds is checked where it
    // is used.
    constexpr int TRIES = 12;
    const QByteArray head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n";
    // The first lacks the closing chunk of size 0, the second announces 16 bytes (10 in hex) and
    // sends 3, and the third stops within a size line.
    const std::pair<const char*, QByteArray> broken[] = {
        {"before the last chunk", head},
        {"inside a chunk", head + "10\r\nabc"},
        {"inside a chunk's size", head + "1"},
    };
    for (const auto& [name, bytes] : broken) {
        int failures = 0;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            RawServer raw;
            raw.answerWith(bytes);
            const HttpResponse response = fetch({raw.url()});
            if (response.isTransportFailure())
                ++failures;
            else
                EXPECT_TRUE(QByteArray("helloabc").startsWith(response.body))
                    << name << ": " << response.body.toStdString();
        }
        // Not every try need fail, but of the 12 at least one must be noticed.
        EXPECT_GT(failures, 0) << name;
    }
}

TEST_F(HttpTest, TextIsDecodedByTheCharsetOfItsContentType) {
    const QString russian = QString::fromUtf8("Привет, мир");
    QStringEncoder toCp1251("windows-1251");
    // The charset may be quoted and its key capitalised. Without one, or with an unknown one, the
    // bytes are read as UTF-8. A lone E9 is é in ISO-8859-1 but not valid UTF-8, so that case
    // cannot pass through the fallback.
    const std::tuple<const char*, QByteArray, QString> cases[] = {
        {"text/plain; charset=windows-1251", toCp1251.encode(russian), russian},
        {"application/json; Charset=\"ISO-8859-1\"", "caf\xe9", QString::fromUtf8("café")},
        {"application/json", russian.toUtf8(), russian},
        {"text/plain; charset=no-such-charset", russian.toUtf8(), russian},
    };
    for (const auto& [contentType, body, text] : cases) {
        server.on("GET", "/", {.body = body, .headers = {{"Content-Type", contentType}}});
        EXPECT_EQ(fetch({server.url()}).text(), text) << contentType;
    }
}

TEST_F(HttpTest, NoAnswerFollowsClosingReloadingDestroyingOrTheOwnersEnd) {
    server.on("GET", "/held", {.body = "late", .held = true});
    server.on("GET", "/next", {.body = "next"});
    HttpLoader closed;
    HttpLoader reloaded;
    HttpLoader orphaned;
    auto destroyed = std::make_unique<HttpLoader>();
    Scope owner;
    for (HttpLoader* loader : {&closed, &reloaded, destroyed.get()})
        loader->load({server.url("/held")}, recorder(lifetime()));
    orphaned.load({server.url("/held")}, recorder(owner.lifetime()));
    // All four requests have to be at the server first, so that the steps below end requests that
    // are really under way.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 4; }));

    closed.close();
    destroyed.reset();
    owner.cancel();
    reloaded.load({server.url("/next")}, recorder(lifetime()));
    // Only now do the held answers go out, after each of the four requests has been closed,
    // replaced or left without an owner.
    server.release();
    advance(1s);

    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].body, "next");
    EXPECT_FALSE(closed.isLoading() || reloaded.isLoading() || orphaned.isLoading());
}

TEST_F(HttpTest, AHandlerMayDestroyItsOwnerAndLoaderAndThrow) {
    struct Screen : LifetimeOwner {
        HttpLoader loader;
        QString name = "still here";
    };
    auto screen = std::make_shared<Screen>();
    // self is read after the reset has dropped the test's reference, so the screen has to be kept
    // alive until the handler returns. The thrown text, taken from its name, shows that it was.
    screen->loader.load({server.url()}, {screen->lifetime(), [&screen, self = screen.get()](const HttpResponse&) {
                                             screen.reset();
                                             throw std::runtime_error(self->name.toStdString());
                                         }});
    settle();
    EXPECT_EQ(takeUncaughtErrors(), QStringList{"still here"});
}

TEST_F(HttpTest, TheMonitorReportsItsFirstFindingAndEachChange) {
    server.on("GET", "/", {});
    server.stop();
    const auto monitor = std::make_shared<UrlMonitor>(server.url());
    std::vector<bool> reports;
    monitor->addEventListener(UrlMonitor::STATUS, lifetime(), [&] { reports.push_back(monitor->available()); });

    monitor->start();
    // The server is down, so the first finding is false; it is reported once, however often the
    // monitor checks in these 10 s.
    advance(10s);
    server.start();
    advance(10s);
    EXPECT_EQ(reports, (std::vector{false, true}));

    monitor->stop();
    server.clearRequests();
    advance(10s);
    EXPECT_EQ(server.requestCount(), 0);
    monitor->start();
    settle();
    // After a restart the first finding is reported again, though it is the same as the last.
    EXPECT_EQ(reports, (std::vector{false, true, true}));
}

} // namespace
} // namespace gearwick::test
