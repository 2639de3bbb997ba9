#include "support/AppDriver.h"

#include "Gearwick.h"
#include "model/core/Constants.h"
#include "model/languages/Language.h"

namespace gearwick::test {

AppDriver::AppDriver(const DeviceFacts& device) : ViewDriver(device) {}

AppDriver::~AppDriver() = default;

void AppDriver::launch(Edition edition) {
    QJsonObject settings = service.settings();
    settings["isExport"] = edition == Edition::Export;
    // Applied last, so an override wins even over the edition's `isExport`.
    for (auto member = settingsOverrides.begin(); member != settingsOverrides.end(); ++member)
        settings[member.key()] = member.value();
    Constants::replaceSettings(settings);
    m_app = std::make_shared<Gearwick>();
}

void AppDriver::start(Edition edition) {
    launch(edition);
    // The language picker is the last to be filled, a second and a half after its list has come.
    advance(2s);
}

void AppDriver::kill() {
    m_app.reset();
    dropStage();
    restartRuntime();
    makeStage(runtime().device().screenSize);
}

void AppDriver::quit() {
    // The announcement must come while the application still exists to hear it.
    runtime().announceExit();
    kill();
}

void AppDriver::advanceUntilStalled(int count) {
    const auto held = [&] { return service.stalledCount() >= count; };
    for (int frame = 0; !held(); ++frame) {
        ASSERT_LT(frame, 30s / FRAME) << "the requests were never held back";
        // Held requests may stay unfinished, so waiting only for background work to end could wait
        // in vain; reaching the count ends the wait too.
        ASSERT_TRUE(pumpUntil([&] { return held() || !runtime().hasBackgroundWork(); }));
        advanceWithoutSettling(FRAME);
    }
}

QString AppDriver::text(const QString& category, const QString& key) {
    return Language::current().translate(category, key);
}

} // namespace gearwick::test
