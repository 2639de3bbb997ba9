#pragma once

#include "platform/runtime/Runtime.h"
#include "support/FakeDevices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gearwick::test {

/// A real runtime in a temporary folder, with fake devices and clocks that move only when the test says so.
class TestRuntime {
public:
    static constexpr Seconds FRAME{1.0 / 60};
    /// How much real time a wait may take before it counts as hung.
    static constexpr Seconds PATIENCE = 60s;

    explicit TestRuntime(const DeviceFacts& device = {});
    /// Fails the test when an uncaught error was not taken.
    virtual ~TestRuntime();

    /// Ends the run, PerRun values included, and starts another on the same folders and devices.
    void restartRuntime(const std::optional<DeviceFacts>& device = {});
    /// From the next run on, secrets go to the system's keychain, in an entry of this test's own, in place of
    /// `keychain`.
    void useSystemKeychain() { m_systemKeychain = true; }

    /// Handles events until no request, job or keychain call is open; throws when no request ends or begins for as long
    /// as the patience lasts. The clocks stand still.
    void settle();
    /// Handles events until `condition` holds; false when it never did. The clocks stand still.
    [[nodiscard]] bool pumpUntil(const std::function<bool()>& condition);
    /// Lets `duration` pass frame by frame, and settles before each frame and after the last.
    void advance(Seconds duration);
    /// The same without settling, for while a server holds an answer back.
    void advanceWithoutSettling(Seconds duration);
    /// Settles and steps frames until `condition` holds; false when it did not within `limit` of the clocks' time.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 30s);

    /// A path in the temporary folder, which also holds "cache" and "storage".
    [[nodiscard]] QString temporaryPath(const QString& name = {}) const;
    /// The disk is full after `count` more file writes, until the file system's fault hook is replaced.
    void failWritesAfter(int count);
    /// While set, every request is a transport failure.
    void setOffline(bool offline);
    /// The messages of the uncaught errors since the last call.
    QStringList takeUncaughtErrors();
    /// Lasts as long as this object.
    [[nodiscard]] Lifetime lifetime() { return m_scope.lifetime(); }

    const std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
    const std::shared_ptr<FakeCamera> camera = std::make_shared<FakeCamera>();
    const std::shared_ptr<FakeGallery> gallery = std::make_shared<FakeGallery>();
    const std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    const std::shared_ptr<FakePushService> push = std::make_shared<FakePushService>();
    const std::shared_ptr<FakeSoundOutput> sound = std::make_shared<FakeSoundOutput>();

protected:
    /// Moves timers() and clock() on. A fixture with a stage lets the stage drive the frame clock instead.
    virtual void stepFrame(Seconds elapsed);

private:
    void startRun();
    void endRun();

    QTemporaryDir m_folder;
    DeviceFacts m_device;
    Scope m_scope;
    Scope m_runScope;
    std::shared_ptr<Runtime> m_runtime;
    QStringList m_uncaughtErrors;
    bool m_offline = false;
    bool m_systemKeychain = false;
};

class RuntimeFixture : public testing::Test, public TestRuntime {
protected:
    using TestRuntime::TestRuntime;
};

} // namespace gearwick::test
