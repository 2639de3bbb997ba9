#pragma once

#include "hosts/desktop/CommandLine.h"

namespace gearwick {

class HostWindow;
class ScreenSaverGuard;
class SingleInstance;
class Stage;

/// One run on the desktop: the runtime, the stage, their window, and the application on top of them.
class DesktopHost : public LifetimeOwner {
public:
    using ApplicationFactory = std::function<std::shared_ptr<void>()>;

    /// Needs a QApplication. Throws std::runtime_error when there is no usable OpenGL.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost() override;

    /// Starts the application and returns when the user, or a signal, has ended it.
    void run(const ApplicationFactory& makeApplication, SingleInstance& instance);

private:
    void finishSaving() const;

    QStringList m_launchArguments;
    std::shared_ptr<Runtime> m_runtime;
    std::shared_ptr<Stage> m_stage;
    std::unique_ptr<HostWindow> m_window;
    std::shared_ptr<ScreenSaverGuard> m_screenSaverGuard;
    std::shared_ptr<void> m_application;
};

} // namespace gearwick
