#pragma once

#include "support/StandIn.h"
#include "support/ViewDriver.h"

namespace gearwick {
class Gearwick;
}

namespace gearwick::test {

/// The whole application against the stand-in service with the tiny catalogue, driven as a user drives it.
class AppDriver : public ViewDriver {
public:
    enum class Edition { Export, Full };

    explicit AppDriver(const DeviceFacts& device = {});
    ~AppDriver() override;

    /// Starts the application. No time passes, so the splash is still up.
    void launch(Edition edition = Edition::Export);
    /// Launches, and lets time pass until start-up has made its requests and shown their results.
    void start(Edition edition = Edition::Export);
    /// Ends the process without warning. The next launch finds the folders and the keychain as they were left.
    void kill();
    /// A normal exit.
    void quit();

    /// Steps frames until the service holds back `count` requests. It settles before each frame, but not for those.
    void advanceUntilStalled(int count);

    /// The user's language's text, as the application shows it but for its case.
    [[nodiscard]] static QString text(const QString& category, const QString& key);

    StandIn service;
    /// Members that replace those of the stand-in's settings at every launch.
    QJsonObject settingsOverrides;

private:
    std::shared_ptr<Gearwick> m_app;
};

class AppFixture : public testing::Test, public AppDriver {
protected:
    using AppDriver::AppDriver;
};

} // namespace gearwick::test
