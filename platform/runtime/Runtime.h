#pragma once

#include "platform/runtime/DeviceFacts.h"
#include "platform/runtime/EventDispatcher.h"

#include <QStringList>

#include <map>

namespace gearwick {

class Browser;
class Camera;
class EncryptedStore;
class FileSystem;
class Gallery;
class HttpSession;
class Keychain;
class KeyValueStore;
class PushService;
class SoundOutput;
class WorkerPool;

/// The application's folders: absolute paths without a slash at the end.
struct Folders {
    /// The system may empty it.
    QString cache;
    /// Application storage, which stays.
    QString storage;
    /// What ships with the application, such as "assets/textures/". It is compiled in and can only be read.
    QString application = ":";

    [[nodiscard]] QString documents() const { return storage + "/documents"; }
    [[nodiscard]] QString desktop() const { return storage + "/desktop"; }
};

/// The parts of a device that a host, or a test, supplies. Every one must be given.
struct Devices {
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Gallery> gallery;
    std::shared_ptr<Keychain> keychain;
    std::shared_ptr<PushService> push;
    std::shared_ptr<SoundOutput> sound;
};

struct RuntimeOptions {
    DeviceFacts device;
    Folders folders;
    QString applicationVersion = "1.0";
};

/// The application was opened. The first argument is the URL that did it; a plain launch has an empty list.
struct Invocation {
    std::optional<QStringList> arguments;
};

enum class IdleMode { Normal, KeepAwake };

/// The device as the application sees it: its life-cycle events, facts, storage, network and hardware. The host makes
/// one for each run, before anything else, and it is then reachable as runtime().
class Runtime : public EventDispatcher {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> EXITING{"exiting"};
    static constexpr EventType<Invocation> INVOKE{"invoke"};
    /// For the host, which keeps the screen on.
    static constexpr EventType<IdleMode> IDLE_MODE_CHANGED{"idleModeChanged"};

    Runtime(RuntimeOptions options, Devices devices);
    ~Runtime() override;

    [[nodiscard]] const DeviceFacts& device() const { return m_options.device; }
    [[nodiscard]] const Folders& folders() const { return m_options.folders; }
    [[nodiscard]] const QString& applicationVersion() const { return m_options.applicationVersion; }

    [[nodiscard]] FileSystem& files() const { return *m_files; }
    /// The key-value store of this name in application storage, opened at its first use.
    [[nodiscard]] KeyValueStore& store(const QString& name);
    [[nodiscard]] EncryptedStore& encryptedStore() const { return *m_encryptedStore; }
    [[nodiscard]] HttpSession& http() const { return *m_http; }
    [[nodiscard]] WorkerPool& workers() const { return *m_workers; }

    [[nodiscard]] Camera& camera() const { return *m_devices.camera; }
    [[nodiscard]] Gallery& gallery() const { return *m_devices.gallery; }
    [[nodiscard]] PushService& push() const { return *m_devices.push; }
    [[nodiscard]] SoundOutput& sound() const { return *m_devices.sound; }
    /// Hands a web or app-store link to the system browser. Any other link is refused, and the answer is false.
    bool openInBrowser(const QString& url) const;

    [[nodiscard]] IdleMode idleMode() const { return m_idleMode; }
    void setIdleMode(IdleMode mode);
    /// Whether the application asks to go on running while it is not active.
    [[nodiscard]] bool executeInBackground() const { return m_executeInBackground; }
    void setExecuteInBackground(bool execute) { m_executeInBackground = execute; }

    /// Whether a request, a worker's job or a keychain call has yet to report.
    [[nodiscard]] bool hasBackgroundWork() const;

    // The host's side. What a listener throws goes to the uncaught-error handlers.

    [[nodiscard]] bool isActive() const { return m_active; }
    /// Sends ACTIVATE or DEACTIVATE when this is a change. A run starts active.
    void setActive(bool active);
    void invoke(Invocation invocation);
    void announceExit();

private:
    RuntimeOptions m_options;
    Devices m_devices;
    std::shared_ptr<FileSystem> m_files;
    std::map<QString, std::unique_ptr<KeyValueStore>> m_stores;
    std::shared_ptr<EncryptedStore> m_encryptedStore;
    std::shared_ptr<HttpSession> m_http;
    std::unique_ptr<WorkerPool> m_workers;
    IdleMode m_idleMode = IdleMode::Normal;
    bool m_executeInBackground = false;
    bool m_active = true;
};

/// The runtime of the present run. Throws std::logic_error when there is none.
Runtime& runtime();

} // namespace gearwick
