/*
 * Runs the built program as a child process and judges it by its exit code, output, socket and
 * files. The launches of a test share one data folder under the temporary path, which is how a
 * second launch meets the first. Tests that need a running program wait until the lock file holds
 * a new socket address, and then end the program with a signal.
 */
#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

#include <csignal>

namespace gearwick::test {
namespace {

/// The program as a script sees it.
class ProgramTest : public RuntimeFixture {
protected:
    // `env` takes leading NAME=value items as variables and the first other item as the program,
    // so the environment has to come first: env DISPLAY= program --data-dir and so on.
    void start(QProcess& process, const QStringList& arguments, const QStringList& environment = {}) {
        process.start("env",
                      environment + QStringList{GEARWICK_PROGRAM, "--data-dir", temporaryPath("data")} + arguments);
    }

    // Nothing normally listens on port 1 of this machine, so the program's requests fail without
    // leaving it.
    QString noServiceSettings() { return settingsFile(R"({"API_URL_api": "http://127.0.0.1:1/api/v1/"})"); }

    // The file lies beside the data folder and so survives when a test removes that folder. A
    // second call overwrites it.
    QString settingsFile(const QByteArray& json) {
        EXPECT_TRUE(files().write(temporaryPath("settings.json"), json));
        return temporaryPath("settings.json");
    }

    /// Starts the program on the data folder and waits until it listens for invokes. Answers the socket's address.
    QString startListening(QProcess& process, const QStringList& arguments) {
        // A missing lock file reads as empty. Comparing with the address from before the start
        // keeps a killed instance's leftover from passing for the new one. A program that ends
        // early also ends the wait, and then the answer may be empty or old.
        const auto address = [&] { return files().read(temporaryPath("data/storage/instance.lock")).value_or(""); };
        const QByteArray before = address();
        start(process, arguments);
        EXPECT_TRUE(pumpUntil(
            [&] { return process.state() == QProcess::NotRunning || (!address().isEmpty() && address() != before); }));
        return QString::fromUtf8(address());
    }

    // Answers -1 for a crash, for death by a signal and for a program still running after a
    // minute. Expecting 0 after SIGTERM therefore demands that the program handles the signal and
    // exits by itself.
    static int exitCodeOf(QProcess& process) {
        constexpr int PATIENCE_MILLISECONDS = 60'000;
        process.waitForFinished(PATIENCE_MILLISECONDS);
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                   ? process.exitCode()
                   : -1;
    }
};

TEST_F(ProgramTest, AFailedStartIsOneLineAndAnErrorCode) {
    const struct {
        QStringList arguments;
        QStringList environment;
        QString word;
    } cases[] = {
        {{"--platform", "windows"}, {}, "--platform"},
        {{"--settings", settingsFile(R"({"isExprot": true})")}, {}, "isExprot"},
        {{}, {"DISPLAY="}, "display"},
        {{}, {"QT_XCB_GL_INTEGRATION=none"}, "OpenGL"},
    };
    for (const auto& [arguments, environment, word] : cases) {
        QProcess process;
        start(process, arguments, environment);
        EXPECT_EQ(exitCodeOf(process), 1);
        const QString errors = process.readAllStandardError();
        // Exactly one line break: a second message or a usage text would fail here, as would
        // silence.
        EXPECT_TRUE(errors.contains(word) && errors.count('\n') == 1) << errors.toStdString();
    }
}

TEST_F(ProgramTest, HelpNeedsNoDisplay) {
    QProcess process;
    // An empty DISPLAY fails an ordinary start, as tested above, so the help has to be answered
    // before the display is needed.
    start(process, {"--help"}, {"DISPLAY="});
    EXPECT_EQ(exitCodeOf(process), 0);
    EXPECT_TRUE(process.readAllStandardOutput().contains("--data-dir"));
}

TEST_F(ProgramTest, TakesAUrlFromASecondLaunchAndLeavesQuietlyOnASignal) {
    const QString noService = noServiceSettings();
    for (const int signal : {SIGINT, SIGTERM}) {
        QProcess running;
        // Each signal gets a fresh folder, without the lock file of the round before.
        files().remove(temporaryPath("data"));
        startListening(running, {"--platform", "ios", "--settings", noService});

        QProcess second;
        // Without a display this launch would exit with 1 if it tried to open a window. The 0
        // shows that it handed its URL over first.
        start(second, {"fb1://authorize#access_token=abc"}, {"DISPLAY="});
        EXPECT_EQ(exitCodeOf(second), 0);

        ASSERT_EQ(running.state(), QProcess::Running) << running.readAllStandardError().toStdString();
        kill(static_cast<pid_t>(running.processId()), signal);
        EXPECT_EQ(exitCodeOf(running), 0);
        EXPECT_EQ(running.readAllStandardError().toStdString(), "");
    }
}

TEST_F(ProgramTest, AKilledInstanceLeavesNoSocketForTheNextStartToAddTo) {
    const QString noService = noServiceSettings();
    QProcess killed;
    const QString deadSocket = startListening(killed, {"--settings", noService});
    // SIGKILL can't be caught, so the program has no chance to remove its socket or lock file.
    kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    killed.waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(deadSocket));

    QProcess next;
    const QString socket = startListening(next, {"--settings", noService});
    EXPECT_NE(socket, deadSocket);
    EXPECT_FALSE(QFileInfo::exists(deadSocket));
    EXPECT_TRUE(QFileInfo::exists(socket));
    kill(static_cast<pid_t>(next.processId()), SIGTERM);
    EXPECT_EQ(exitCodeOf(next), 0);
    EXPECT_FALSE(QFileInfo::exists(socket));
}

TEST_F(ProgramTest, TheDataFolderIsTheUsersAloneWhetherMadeNowOrEarlier) {
    const QString noService = noServiceSettings();
    constexpr auto PRIVATE_FOLDER = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    constexpr auto PRIVATE_FILE = QFile::ReadOwner | QFile::WriteOwner;
    // Qt reports the rights of the current user beside those of the owner. Masking them out leaves
    // bits that can be compared with the constants above.
    const auto ownBits = [](const QString& path) {
        return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    for (const bool madeEarlier : {false, true}) {
        SCOPED_TRACE(madeEarlier);
        files().remove(temporaryPath("data"));
        if (madeEarlier) {
            // Mode 755, so the program has to narrow folders that it finds too open.
            const auto open = PRIVATE_FOLDER | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
            for (const QString folder : {"data/cache", "data/storage"}) {
                ASSERT_TRUE(QDir().mkpath(temporaryPath(folder)));
                QFile::setPermissions(temporaryPath(folder), open);
            }
        }
        QProcess running;
        startListening(running, {"--settings", noService});
        kill(static_cast<pid_t>(running.processId()), SIGTERM);
        EXPECT_EQ(exitCodeOf(running), 0);

        QStringList folders;
        for (QDirIterator folder(temporaryPath("data"), QDir::Dirs | QDir::NoDotAndDotDot,
                                 QDirIterator::Subdirectories);
             folder.hasNext();)
            folders << folder.next();
        // The iterator lists what is inside the data folder but not the folder itself. That one is
        // checked only when the program made it; otherwise mkpath did, with its default rights.
        if (!madeEarlier)
            folders << temporaryPath("data");
        EXPECT_TRUE(folders.contains(temporaryPath("data/cache")) && folders.contains(temporaryPath("data/storage")));
        for (const QString& folder : folders)
            EXPECT_EQ(ownBits(folder), PRIVATE_FOLDER) << folder.toStdString();
        int fileCount = 0;
        for (QDirIterator file(temporaryPath("data"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             file.hasNext(); ++fileCount)
            EXPECT_EQ(ownBits(file.next()), PRIVATE_FILE) << file.filePath().toStdString();
        // Guards the loop above, which would pass without checking anything if it found no files.
        EXPECT_GT(fileCount, 1);
    }
}

} // namespace
} // namespace gearwick::test
