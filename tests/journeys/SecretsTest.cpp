/*
 * Checks that no password, token or cookie from a long session stays readable in the data folder
 * or in the output. The test registers, signs in by password and through three networks, shares
 * twice and restarts, while the fixture gathers Qt messages and log lines in m_output. consent()
 * notes the secrets that pass through the browser, and collectSecretsOfTheService() adds those
 * that show up in the requests. The searches have to come last, because they look only for what
 * m_secrets holds by then.
 */
#include "com/utils/Logger.h"
#include "support/AppEditorSteps.h"
#include "support/AppSignInSteps.h"
#include "view/components/tunings/TuningsListScreen.h"
#include "view/components/tunings/editing/TuningSharingPopUp.h"

#include <QDirIterator>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace gearwick::test {
namespace {

// Points at the fixture's m_output while a Secrets object lives. A Qt message handler is a plain
// function pointer and cannot capture the fixture, so it reaches the list through this global.
QStringList* qtMessages = nullptr;

void keepQtMessage(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
    qtMessages->append(message);
}

/// Everything the application writes, and every secret that it was handed.
class Secrets : public AppFixture {
protected:
    Secrets() : m_previousHandler(qInstallMessageHandler(keepQtMessage)) {
        qtMessages = &m_output;
        useSystemKeychain();
        settingsOverrides["REMOTE_LOGGING"] = true;
    }
    ~Secrets() override {
        // The old handler goes back in before the pointer is cleared, because keepQtMessage()
        // dereferences it unchecked.
        qInstallMessageHandler(m_previousHandler);
        qtMessages = nullptr;
    }

    void startAndListen() {
        // Ends the current run first, so that the test can call this again for its restart.
        // m_output belongs to the fixture and keeps the lines of both runs.
        kill();
        start(Edition::Full);
        Logger::logger() = {lifetime(), [this](const char* level, const QString& message, const char* module) {
                                m_output.append(QString("%1 %2 %3").arg(level, module, message));
                            }};
    }

    /// Allows access on the page that the browser opened, and comes back with the values that the network handed out.
    void consent() {
        waitUntil([&] { return !browser->openedUrls.isEmpty(); }, "the browser");
        const QString returned = service.consent(browser->openedUrls.takeLast());
        for (const QString& pair : returned.section(QRegularExpression("[#?]"), 1).split('&')) {
            if (QStringList{"access_token", "oauth_token", "oauth_verifier"}.contains(pair.section('=', 0, 0)))
                m_secrets.append(QUrl::fromPercentEncoding(pair.section('=', 1).toUtf8()));
        }
        returnFromBrowser(*this, returned);
    }

    void signInThrough(const QString& button) {
        openLoginScreen(*this);
        tapNamed(button);
        consent();
        waitFor<TuningsListScreen>();
        waitForScreensToRest(*this);
        pressBack();
    }

    void share(const QString& button) {
        rest(*this);
        tapNamed("shareButton");
        tapNamed(button);
        // A share asks for consent of its own even after the sign-ins, so its tokens join
        // m_secrets too.
        consent();
        waitFor<TuningSharingPopUp>();
        tapNamed("confirmButton");
        advance(2s);
    }

    /// Adds the secrets that the service saw but did not hand over through the browser.
    void collectSecretsOfTheService() {
        for (const auto& request : service.requests("accounts/signin/twitter"))
            m_secrets << request.form["token"] << request.form["secret"];
        for (const auto& request : service.requests()) {
            // Only the first '=' ends the name: "a=1; b=2=3" gives 1 and 2=3.
            for (const QString& cookie : request.headers["cookie"].split(';', Qt::SkipEmptyParts))
                m_secrets.append(cookie.section('=', 1));
        }
        m_secrets.removeAll("");
        m_secrets.removeDuplicates();
    }

    /// The secrets that `bytes` holds as they are, percent-encoded or in Base64.
    [[nodiscard]] std::string secretsIn(const QByteArray& bytes) const {
        QStringList found;
        // An empty entry would be found in any bytes, so the list must hold none when the search
        // runs.
        for (const QString& secret : m_secrets) {
            const QByteArray text = secret.toUtf8();
            // Leaving out the padding finds the Base64 text whether or not the writer padded it:
            // "Pass" is searched as UGFzcw, which also lies in UGFzcw==.
            if (bytes.contains(text) || bytes.contains(QUrl::toPercentEncoding(secret)) ||
                bytes.contains(text.toBase64(QByteArray::OmitTrailingEquals)))
                found.append(secret);
        }
        return found.join(' ').toStdString();
    }

    // Returns one line per file, with its path and the secrets in it, so that a failed comparison
    // names both. A file that cannot be opened is reported as a failure of its own; ADD_FAILURE
    // serves here because the ASSERT macros need a function that returns void.
    [[nodiscard]] std::string filesWithSecrets() const {
        std::string found;
        for (QDirIterator files(temporaryPath(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            if (const std::string secrets = secretsIn(file.readAll()); !secrets.empty())
                found += file.fileName().toStdString() + ": " + secrets + '\n';
        }
        return found;
    }

    QStringList m_output;
    QStringList m_secrets;

private:
    QtMessageHandler m_previousHandler;
};

TEST_F(Secrets, NoPasswordOrTokenIsLeftInTheDataFolderOrInTheOutput) {
    const QString password = "Pass-of-Ada-9471";
    startAndListen();
    openLoginScreen(*this);
    tapNamed("registerLink");
    fillIn(*this, "email", "ada@example.org");
    // Return moves on to the next field, which replaceText() then fills; the last Return sends the
    // form.
    pressKey(Qt::Key_Return);
    replaceText(*this, "ada");
    pressKey(Qt::Key_Return);
    replaceText(*this, password);
    pressKey(Qt::Key_Return);
    waitFor<TuningsListScreen>();
    waitForScreensToRest(*this);
    pressBack();
    logOut(*this);
    openLoginScreen(*this);
    submitLogin(*this, "ada", password);
    waitFor<TuningsListScreen>();
    waitForScreensToRest(*this);
    pressBack();
    for (const char* button : {"faceBookButton", "vkButton"}) {
        logOut(*this);
        signInThrough(button);
    }
    logOut(*this);
    signInThrough("twButton");

    openCar(*this);
    share("faceBookButton");
    share("vkButton");
    ASSERT_EQ(service.posts().size(), 2u);
    quit();
    startAndListen();
    ASSERT_TRUE(named("logout")) << "the stored sign-in was renewed";
    kill();

    m_secrets.append(password);
    collectSecretsOfTheService();
    // Guards against a hollow pass: with hardly any secrets gathered, the searches below would
    // have nothing to find.
    EXPECT_GE(m_secrets.size(), 10);
    EXPECT_EQ(filesWithSecrets(), "");
    EXPECT_EQ(secretsIn(m_output.join('\n').toUtf8()), "");
    EXPECT_TRUE(keychain->secret.isEmpty()) << "the system's keychain held the secrets";
}

} // namespace
} // namespace gearwick::test
