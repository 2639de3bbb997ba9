/*
 * Ties the runtime, the stage, the window and the application together for one run of the program.
 * The constructor builds all but the application, which run() makes before it enters the event
 * loop. Later launches arrive through the single instance and become further invokes on the same
 * runtime. Destruction takes the parts down in a fixed order, then waits briefly for unfinished
 * saving.
 */
#include "hosts/desktop/DesktopHost.h"

#include "hosts/desktop/DesktopDevices.h"
#include "hosts/desktop/HostWindow.h"
#include "hosts/desktop/ScreenSaverGuard.h"
#include "hosts/desktop/SingleInstance.h"
#include "hosts/desktop/StartupFailure.h"
#include "platform/display/Stage.h"
#include "platform/runtime/PerRun.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/storage/EncryptedStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace gearwick {

namespace {

constexpr auto SAVING_PATIENCE = 2s;

std::shared_ptr<Stage> makeStage(QSize screenSize) {
    // Has to be a named local, so that it is in force for as long as the Stage is being
    // constructed.
    const PlainFatalErrors errors("there is no usable OpenGL on this display");
    return std::make_shared<Stage>(screenSize);
}

} // namespace

DesktopHost::DesktopHost(const HostOptions& options)
    : m_launchArguments(options.invokeArguments),
      m_runtime(std::make_shared<Runtime>(options.runtime, makeDesktopDevices(options))),
      m_stage(makeStage(options.runtime.device.screenSize)), m_window(std::make_unique<HostWindow>()),
      m_screenSaverGuard(std::make_shared<ScreenSaverGuard>()) {}

DesktopHost::~DesktopHost() {
    // From the top down: what the application leaves behind still needs the stage and the runtime.
    m_application.reset();
    m_screenSaverGuard.reset();
    resetPerRunValues();
    m_window.reset();
    // Still uses the runtime, which therefore must not be reset above.
    finishSaving();
}

void DesktopHost::run(const ApplicationFactory& makeApplication, SingleInstance& instance) {
    instance.listen({lifetime(), [this](const QStringList& arguments) {
                         m_window->bringToFront();
                         m_runtime->invoke({arguments});
                     }});
    m_application = makeApplication();
    // Queued instead of called, so that the window is shown before the launch arguments are
    // handled.
    timers().delayCall(lifetime(), 0s, [this] { m_runtime->invoke({m_launchArguments}); });
    m_window->show();

    QCoreApplication::exec();

    instance.stopListening();
    m_runtime->announceExit();
}

/// A sign-in or a photo from the last moment may still be on its way to the keychain or the disk.
void DesktopHost::finishSaving() const {
    const QDeadlineTimer deadline(SAVING_PATIENCE);
    // Gives up after SAVING_PATIENCE even if work remains, so that a stuck save cannot hold up the
    // exit.
    while ((m_runtime->encryptedStore().isBusy() || m_runtime->workers().isBusy()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    // Objects given to deleteLater() normally wait for an event loop, and exec() has already
    // returned, so their deletion is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace gearwick
