#pragma once

#include "model/settings/SettingsProxy.h"
#include "platform/mvc/Facade.h"
#include "support/AppDriver.h"

#include <gmock/gmock.h>

namespace gearwick::test {

/// What the journeys on the home screen share.
class HomeJourney : public AppFixture {
protected:
    using AppFixture::AppFixture;

    [[nodiscard]] static QString storedLanguage() {
        return facade().retrieveProxy<SettingsProxy>().currentSettings().selectedLanguageCode;
    }

    void pickLanguage(const QString& shortname) {
        tapNamed("languagePicker");
        tapText(shortname);
    }

    /// Counts the notifications of this run from now on.
    template <class Body>
    [[nodiscard]] std::shared_ptr<const int> counter(Topic<Body> topic) {
        auto count = std::make_shared<int>(0);
        facade().observe(topic, lifetime(), [count] { ++*count; });
        return count;
    }
};

} // namespace gearwick::test
