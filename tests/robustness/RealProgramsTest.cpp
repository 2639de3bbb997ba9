// The shipped programs as a user meets them: the stand-in service and the app, each a process of its own, the app on a
// display server that only this test uses and driven by real mouse clicks into its window. Time is real here, so every
// wait polls.

#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace gearwick::test {
namespace {

constexpr int PATIENCE_MILLISECONDS = 120'000;
constexpr int POLL_MILLISECONDS = 200;
/// Often enough to catch a download under way.
constexpr int FAST_POLL_MILLISECONDS = 5;

// Places in the window of the default 1334 x 750 screen.
constexpr QPoint COUPE_ON_HOME{100, 690};
constexpr QPoint CAMERA_BUTTON{1283, 50};
/// The middle of the editor's car view, and how far from it the car reaches at least.
constexpr QPoint CAR_MIDDLE{667, 335};
constexpr int CAR_REACH = 100;

/// Whether the square about the middle of `picture` is mostly the red body of a new car, not the greys around it.
bool showsACar(const QImage& picture, QPoint middle) {
    constexpr int SATURATION = 100;
    constexpr int HUE_SPREAD = 10;
    constexpr int FULL_TURN = 360;
    int red = 0;
    for (int y = middle.y() - CAR_REACH; y < middle.y() + CAR_REACH; ++y) {
        for (int x = middle.x() - CAR_REACH; x < middle.x() + CAR_REACH; ++x) {
            const QColor colour = picture.pixelColor(x, y);
            const int hue = colour.hsvHue();
            red += colour.hsvSaturation() > SATURATION && (hue < HUE_SPREAD || hue > FULL_TURN - HUE_SPREAD);
        }
    }
    return red > CAR_REACH * CAR_REACH;
}

int countFiles(const QString& folder) {
    int count = 0;
    for (QDirIterator file(folder, QDir::Files, QDirIterator::Subdirectories); file.hasNext(); file.next())
        ++count;
    return count;
}

class RealPrograms : public RuntimeFixture {
protected:
    RealPrograms() {
        // The server writes the number of the display it took to its output once it accepts clients.
        display.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1400x800x24", "-nolisten", "tcp", "-noreset"});
        EXPECT_TRUE(pollUntil([&] { return display.canReadLine() || display.state() == QProcess::NotRunning; }))
            << display.readAllStandardError().toStdString();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", ':' + QString::fromUtf8(display.readLine().trimmed()));
        for (QProcess* process : {&service, &app, &tool})
            process->setProcessEnvironment(environment);

        service.start(STANDIN_PROGRAM, {"--data-dir", temporaryPath("service"), "--port", "0", "--content", "tiny"});
        EXPECT_TRUE(pollUntil([&] { return service.canReadLine() || service.state() == QProcess::NotRunning; }))
            << service.readAllStandardError().toStdString();
    }

    ~RealPrograms() override {
        for (QProcess* process : {&app, &service, &display}) {
            if (process->state() == QProcess::Running) {
                process->terminate();
                process->waitForFinished(PATIENCE_MILLISECONDS);
            }
        }
    }

    void startApp() {
        app.start(GEARWICK_PROGRAM, {"--settings", temporaryPath("service/settings.json"), "--data-dir", appFolder()});
        ASSERT_TRUE(pollUntil([&] {
            window =
                xdotool({"search", "--onlyvisible", "--pid", QString::number(app.processId()), "--name", "Gearwick"})
                    .trimmed();
            return !window.isEmpty() || app.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(app.state(), QProcess::Running) << app.readAllStandardError().toStdString();
    }

    /// Clicks, and goes on clicking now and then until `done`.
    [[nodiscard]] bool clickUntil(QPoint place, const std::function<bool()>& done,
                                  int pollMilliseconds = POLL_MILLISECONDS) {
        constexpr int MILLISECONDS_BETWEEN_CLICKS = 2000;
        int polls = 0;
        return pollUntil(
            [&] {
                if (polls++ % (MILLISECONDS_BETWEEN_CLICKS / pollMilliseconds) == 0)
                    click(place);
                return done();
            },
            pollMilliseconds);
    }

    void click(QPoint place) {
        xdotool(
            {"mousemove", "--window", window, QString::number(place.x()), QString::number(place.y()), "click", "1"});
    }

    [[nodiscard]] QImage windowPicture() {
        return QImage::fromData(run("import", {"-window", window, "png:-"}), "PNG");
    }

    [[nodiscard]] bool editorShowsACar() {
        const QImage picture = windowPicture();
        return !picture.isNull() && showsACar(picture, CAR_MIDDLE);
    }

    [[nodiscard]] QStringList galleryFiles() const { return files().filesIn(appFolder() + "/gallery"); }
    [[nodiscard]] QString appFolder() const { return temporaryPath("app"); }

    QString xdotool(const QStringList& arguments) { return run("xdotool", arguments); }

    /// Runs a tool on the test's display to its end, and returns what it wrote.
    QByteArray run(const QString& program, const QStringList& arguments) {
        tool.start(program, arguments);
        tool.waitForFinished(PATIENCE_MILLISECONDS);
        return tool.readAllStandardOutput();
    }

    /// Polls in real time.
    [[nodiscard]] static bool pollUntil(const std::function<bool()>& condition,
                                        int pollMilliseconds = POLL_MILLISECONDS) {
        const QDeadlineTimer deadline(PATIENCE_MILLISECONDS);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(pollMilliseconds);
            // Lets the processes' output and state changes in.
            QCoreApplication::processEvents();
        }
        return true;
    }

    QProcess display;
    QProcess service;
    QProcess app;
    QProcess tool;
    QString window;
};

TEST_F(RealPrograms, APhotoOfTheCarLandsInTheGallery) {
    startApp();
    ASSERT_TRUE(clickUntil(COUPE_ON_HOME, [&] { return editorShowsACar(); }));
    ASSERT_TRUE(clickUntil(CAMERA_BUTTON, [&] { return !galleryFiles().isEmpty(); }));

    QImage photo;
    ASSERT_TRUE(pollUntil([&] { return photo.load(galleryFiles().first()); })) << "not a picture";
    EXPECT_TRUE(showsACar(photo, CAR_MIDDLE * photo.width() / 1334));
}

TEST_F(RealPrograms, AKillInTheMiddleOfADownloadHarmsNoLaterRun) {
    startApp();
    const QString pictures = appFolder() + "/cache/Cars/coupe";
    const auto picturesHere = [&] { return countFiles(pictures); };
    ASSERT_TRUE(clickUntil(
        COUPE_ON_HOME, [&] { return picturesHere() > 0; }, FAST_POLL_MILLISECONDS));
    // The service stands still, so that the download is cut where it is, and the app dies.
    ::kill(static_cast<pid_t>(service.processId()), SIGSTOP);
    const int picturesAtTheKill = picturesHere();
    ::kill(static_cast<pid_t>(app.processId()), SIGKILL);
    ASSERT_TRUE(app.waitForFinished(PATIENCE_MILLISECONDS));
    ::kill(static_cast<pid_t>(service.processId()), SIGCONT);

    startApp();
    EXPECT_TRUE(clickUntil(COUPE_ON_HOME, [&] { return editorShowsACar(); }));
    EXPECT_LT(picturesAtTheKill, picturesHere()) << "the kill did not come in the middle of the download";
    EXPECT_TRUE(clickUntil(CAMERA_BUTTON, [&] { return !galleryFiles().isEmpty(); }));
}

} // namespace
} // namespace gearwick::test
