/*
 * Wires the application together during construction and then reacts to runtime events. The
 * constructor installs the error handler and the exit listener, opens the log session and starts
 * the facade; only then does it listen for invocations and push events, whose handlers reach the
 * users model through m_facade. The destructor takes down mediators and display objects while that
 * facade is still held, and the exit event does its cleanup once.
 */
#include "Gearwick.h"

#include "ApplicationFacade.h"
#include "com/utils/Logger.h"
#include "controller/BrowserReturn.h"
#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "model/tunings/TuningsProxy.h"
#include "model/users/UsersProxy.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/UncaughtErrors.h"
#include "platform/runtime/devices/PushService.h"
#include "platform/runtime/devices/SoundOutput.h"
#include "platform/runtime/storage/FileSystem.h"
#include "view/components/core/ClickLoop.h"

namespace gearwick {

namespace {

constexpr auto MODULE = "Gearwick";
// The comparison is strict: 1136 x 640 gives 727,040 and stays below the limit, while 1024 x 768
// gives 786,432 and exceeds it.
constexpr qint64 MAX_PHONE_PIXELS = 780'000;
constexpr int MIN_STRONG_MEMORY_MEGABYTES = 1024;

void uncaughtErrorHandler(const QString& message) {
    Logger::e("uncaughtErrorHandler: " + (message.isEmpty() ? "Uknow error event" : message), MODULE);
}

void excludeFoldersFromBackup() {
    const Folders& folders = runtime().folders();
    for (const QString& folder :
         {folders.documents(), folders.cache, folders.storage, folders.application, folders.desktop()})
        files().excludeFromBackup(folder);
}

void subscribeForPushNotifications() {
    if (!runtime().push().supportedStyles().isEmpty())
        runtime().push().subscribe({"alert", "badge", "sound"});
}

} // namespace

Gearwick::Gearwick() : m_clickLoop(std::make_shared<ClickLoop>()) {
    // Comes first so that the handler is in place before the session, the facade and the other
    // listeners are set up.
    addUncaughtErrorHandler({lifetime(), uncaughtErrorHandler});
    runtime().addEventListener(Runtime::EXITING, lifetime(), [this] { onExit(); });
    Logger::startSession(MODULE);
    excludeFoldersFromBackup();

    m_facade = std::make_shared<ApplicationFacade>();
    m_facade->startup(lifetime());

    readDeviceFlags();
    // Registered after m_facade is assigned, because onInvokeEvent dereferences it.
    runtime().addEventListener(Runtime::INVOKE, lifetime(), [this](const Invocation& call) { onInvokeEvent(call); });
    listenForPushNotifications();
}

/// The views go while the model that they point into is still there.
Gearwick::~Gearwick() {
    m_facade->dropMediators();
    stage().disposeChildren();
    stage().nativeLayer().disposeChildren();
}

void Gearwick::readDeviceFlags() const {
    const DeviceFacts& device = runtime().device();
    // One factor is widened before the multiplication, so the product is computed in 64 bits and
    // cannot overflow an int.
    const qint64 pixels = qint64{device.screenSize.width()} * device.screenSize.height();
    Constants::setDeviceFlags(pixels > MAX_PHONE_PIXELS, device.manufacturer() == DeviceFacts::IOS_MANUFACTURER);
    if (constants().isIOS)
        runtime().sound().followSilentSwitch();

    // A device that reports exactly 1024 megabytes does not count as weak and leaves both Car
    // settings untouched.
    if (device.totalMemoryMegabytes < MIN_STRONG_MEMORY_MEGABYTES) {
        Car::stepOfFrameIndex_global = Car::WEAK_DEVICE_FRAME_STEP;
        Car::weakDevice = true;
    }
}

void Gearwick::listenForPushNotifications() {
    PushService& push = runtime().push();
    push.addEventListener(PushService::TOKEN, lifetime(), [this](const QString& token) {
        auto& users = m_facade->retrieveProxy<UsersProxy>();
        // Stored before the send, since sendTokenId takes no argument.
        users.tokenId = token.toLower();
        users.sendTokenId();
    });
    push.addEventListener(PushService::NOTIFICATION, lifetime(), [] { runtime().push().setBadgeNumber(0); });
    push.addEventListener(PushService::STATUS, lifetime(), [](const QString& status) { Logger::d(status, MODULE); });

    runtime().addEventListener(Runtime::ACTIVATE, lifetime(), [] { subscribeForPushNotifications(); });
    // The first subscription follows the listeners, so a token or status that it brings finds them
    // registered; each later activation subscribes again.
    subscribeForPushNotifications();
}

/// A plain launch, whose list is empty, must not cancel a hand-off that is still under way in the browser.
void Gearwick::onInvokeEvent(const Invocation& invocation) const {
    // A missing list drops the pending mode, an empty one leaves it alone, and otherwise only the
    // first argument is used.
    if (!invocation.arguments)
        m_facade->retrieveProxy<UsersProxy>().setLoginThroughSN(UsersProxy::typeOfSN_none);
    else if (!invocation.arguments->isEmpty())
        completeBrowserHandOff(invocation.arguments->first());
}

void Gearwick::onExit() {
    // std::exchange returns the old value and stores false, so the first exit event passes and
    // later ones return here.
    if (!std::exchange(m_firstExit, false))
        return;
    try {
        TuningsProxy::deletePendingTuning();
        Logger::endSession(MODULE);
    } catch (const std::exception& error) {
        Logger::e("onExit", error, MODULE);
    }
}

} // namespace gearwick
