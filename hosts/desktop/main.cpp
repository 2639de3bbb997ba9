#include "Gearwick.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/ExitSignals.h"
#include "hosts/desktop/SingleInstance.h"
#include "hosts/desktop/StartupFailure.h"
#include "model/core/Constants.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace gearwick {

namespace {

/// Qt gets only the program's name, or it would take "--platform" for its own.
std::unique_ptr<QApplication> connectToDisplay(char** argv) {
    // One pixel of the device's screen is one pixel of the monitor.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");

    const PlainFatalErrors errors("cannot open a display; run it on a desktop, or under Xvfb");
    static int nameOnly = 1;
    auto application = std::make_unique<QApplication>(nameOnly, argv);
    QApplication::setApplicationName("gearwick");
    QApplication::setDesktopFileName("gearwick");
    QApplication::setWindowIcon(QIcon(":/assets/embedded/icon.png"));
    QApplication::setQuitOnLastWindowClosed(false);
    return application;
}

int run(int argc, char** argv) {
    // Help, a bad option and handing a URL over need no display.
    auto withoutDisplay = std::make_unique<QCoreApplication>(argc, argv);
    HostOptions options = parseCommandLine(QCoreApplication::arguments());
    if (!options.helpText.isEmpty()) {
        std::fputs(qPrintable(options.helpText), stdout);
        return EXIT_SUCCESS;
    }
    options.runtime.applicationVersion = GEARWICK_VERSION;
    Constants::replaceSettings(options.settings);
    SingleInstance instance(options.runtime.folders.storage);
    if (!instance.claimOrHandOver(options.invokeArguments))
        return EXIT_SUCCESS;
    withoutDisplay.reset();

    catchExitSignals();
    const auto application = connectToDisplay(argv);
    quitOnExitSignal();
    std::make_shared<DesktopHost>(options)->run([] { return std::make_shared<Gearwick>(); }, instance);
    return EXIT_SUCCESS;
}

} // namespace

} // namespace gearwick

int main(int argc, char** argv) {
    try {
        return gearwick::run(argc, argv);
    } catch (const std::exception& error) {
        return gearwick::reportStartupFailure(QString::fromUtf8(error.what()));
    }
}
