#include "model/settings/SettingsProxy.h"

#include "model/core/StoreWrites.h"
#include "model/languages/LanguagesProxy.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/storage/KeyValueStore.h"

namespace gearwick {
namespace {

constexpr auto SETTINGS = "settings";
constexpr auto AUTOSCROLL = "autoscrollEnabled";
/// The name under which devices have the language code stored.
constexpr auto LANGUAGE_CODE = "test";

KeyValueStore& store() {
    return runtime().store("settingsSharedObject_1");
}

} // namespace

Settings SettingsProxy::currentSettings() {
    // Defaults that the disk refuses still hold for the run, so that there is a language to ask for.
    Settings defaults{.selectedLanguageCode = LanguagesProxy::defaultLanguageCode()};
    if (!store().value(SETTINGS).isObject() && !update(defaults))
        return defaults;
    const QJsonValue stored = store().value(SETTINGS);
    return {stored[AUTOSCROLL].toBool(), stored[LANGUAGE_CODE].toString()};
}

bool SettingsProxy::update(const Settings& settings) {
    store().setValue(SETTINGS, QJsonObject{{AUTOSCROLL, settings.autoscrollEnabled},
                                           {LANGUAGE_CODE, settings.selectedLanguageCode}});
    return StoreWrites::flush(store());
}

} // namespace gearwick
