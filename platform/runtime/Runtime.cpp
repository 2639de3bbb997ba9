/*
 * Builds and tears down the services of a run and makes them reachable through one global pointer,
 * which the constructor sets and the destructor clears. The host's calls become events for the
 * listeners, with errors caught on the way, and state is stored before its event goes out, so a
 * listener that asks sees the new value.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/WorkerPool.h"
#include "platform/runtime/devices/Browser.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/storage/EncryptedStore.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/KeyValueStore.h"
#include "platform/runtime/storage/SafePath.h"

#include <QDir>

#include <stdexcept>

namespace gearwick {

namespace {

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime(RuntimeOptions options, Devices devices)
    : m_options(std::move(options)), m_devices(std::move(devices)), m_files(std::make_shared<FileSystem>()),
      m_encryptedStore(std::make_shared<EncryptedStore>(m_devices.keychain)),
      m_http(std::make_shared<HttpSession>(device().manufacturer())), m_workers(std::make_unique<WorkerPool>()) {
    // Throwing from the constructor means that the destructor does not run, so the pointer to the
    // existing runtime stays as it is.
    if (currentRuntime)
        throw std::logic_error("There is a runtime already");
    currentRuntime = this;
    // The folders may have been made by an earlier build, open to everyone.
    for (const QString& folder : {folders().cache, folders().storage}) {
        FileSystem::makeFolders(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

Runtime::~Runtime() {
    // Waiting handlers may hold the last share of an object whose destructor still uses the runtime.
    removeEventListeners();
    // Resetting the pool joins its threads and destroys the jobs left over. What their callbacks
    // captured may still call runtime(), so the pointer is cleared last.
    m_workers.reset();
    m_http.reset();
    currentRuntime = nullptr;
}

KeyValueStore& Runtime::store(const QString& name) {
    // The first use of a name inserts a null entry. If opening the store throws, the entry stays
    // null and the next call tries again.
    auto& store = m_stores[name];
    if (!store)
        store = std::make_unique<KeyValueStore>(pathBelow(folders().storage, {"stores", name + ".sqlite"}));
    return *store;
}

bool Runtime::openInBrowser(const QString& url) const {
    const QUrl link(url);
    return mayOpenInBrowser(link) && m_devices.browser->open(link);
}

void Runtime::setIdleMode(IdleMode mode) {
    // Setting the present mode again sends nothing. What a listener throws reaches the caller
    // here, unlike in setActive.
    if (std::exchange(m_idleMode, mode) != mode)
        dispatchEvent(IDLE_MODE_CHANGED, mode);
}

bool Runtime::hasBackgroundWork() const {
    return m_http->openRequestCount() > 0 || m_workers->isBusy() || m_encryptedStore->isBusy();
}

void Runtime::setActive(bool active) {
    if (std::exchange(m_active, active) != active)
        guarded([&] { dispatchEvent(active ? ACTIVATE : DEACTIVATE); });
}

void Runtime::invoke(Invocation invocation) {
    guarded([&] { dispatchEvent(INVOKE, std::move(invocation)); });
}

void Runtime::announceExit() {
    guarded([this] { dispatchEvent(EXITING); });
}

Runtime& runtime() {
    if (!currentRuntime)
        throw std::logic_error("There is no runtime");
    return *currentRuntime;
}

} // namespace gearwick
