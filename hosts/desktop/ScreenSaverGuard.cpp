#include "hosts/desktop/ScreenSaverGuard.h"

#include "platform/runtime/Runtime.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace gearwick {

namespace {

// The desktop holds its screen saver back for as long as the connection that asked stays open.
constexpr auto CONNECTION = "keep-awake";

void keepAwake() {
    auto call = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                               "org.freedesktop.ScreenSaver", "Inhibit");
    call << QString("Gearwick") << QString("Downloading");
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, CONNECTION).send(call);
}

void letSleep() {
    QDBusConnection::disconnectFromBus(CONNECTION);
}

} // namespace

ScreenSaverGuard::ScreenSaverGuard() {
    runtime().addEventListener(Runtime::IDLE_MODE_CHANGED, lifetime(),
                               [](IdleMode mode) { mode == IdleMode::KeepAwake ? keepAwake() : letSleep(); });
}

ScreenSaverGuard::~ScreenSaverGuard() {
    if (runtime().idleMode() == IdleMode::KeepAwake)
        letSleep();
}

} // namespace gearwick
