#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"

#include <QProcess>

#include <csignal>

namespace gearwick::test {
namespace {

/// The program as a script sees it.
class ProgramTest : public RuntimeFixture {
protected:
    void start(QProcess& process, const QStringList& arguments, const QStringList& environment = {}) {
        process.start("env",
                      environment + QStringList{GEARWICK_PROGRAM, "--data-dir", temporaryPath("data")} + arguments);
    }

    QString settingsFile(const QByteArray& json) {
        EXPECT_TRUE(files().write(temporaryPath("settings.json"), json));
        return temporaryPath("settings.json");
    }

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
        EXPECT_TRUE(errors.contains(word) && errors.count('\n') == 1) << errors.toStdString();
    }
}

TEST_F(ProgramTest, HelpNeedsNoDisplay) {
    QProcess process;
    start(process, {"--help"}, {"DISPLAY="});
    EXPECT_EQ(exitCodeOf(process), 0);
    EXPECT_TRUE(process.readAllStandardOutput().contains("--data-dir"));
}

TEST_F(ProgramTest, TakesAUrlFromASecondLaunchAndLeavesQuietlyOnASignal) {
    const QString noService = settingsFile(R"({"API_URL_api": "http://127.0.0.1:1/api/v1/"})");
    for (const int signal : {SIGINT, SIGTERM}) {
        QProcess running;
        files().remove(temporaryPath("data"));
        start(running, {"--platform", "ios", "--settings", noService});
        ASSERT_TRUE(pumpUntil([&] {
            const auto address = files().read(temporaryPath("data/storage/instance.lock"));
            return running.state() == QProcess::NotRunning || !address.value_or("").isEmpty();
        }));

        QProcess second;
        start(second, {"fb1://authorize#access_token=abc"}, {"DISPLAY="});
        EXPECT_EQ(exitCodeOf(second), 0);

        ASSERT_EQ(running.state(), QProcess::Running) << running.readAllStandardError().toStdString();
        kill(static_cast<pid_t>(running.processId()), signal);
        EXPECT_EQ(exitCodeOf(running), 0);
        EXPECT_EQ(running.readAllStandardError().toStdString(), "");
    }
}

} // namespace
} // namespace gearwick::test
