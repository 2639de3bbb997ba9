#pragma once

#include "model/Notifications.h"
#include "platform/mvc/Facade.h"
#include "support/AppEditorSteps.h"
#include "support/AppSignInSteps.h"
#include "view/components/core/AlertView.h"

#include <gmock/gmock.h>

namespace gearwick::test {

/// What the journeys through saving, the garage, the settings and the downloads share. The full edition shows the
/// buttons that lead there.
class GarageJourney : public AppFixture {
protected:
    using AppFixture::AppFixture;

    /// Counts the notifications of this run from now on.
    template <class Body>
    [[nodiscard]] std::shared_ptr<const int> counter(Topic<Body> topic) {
        auto count = std::make_shared<int>(0);
        facade().observe(topic, lifetime(), [count] { ++*count; });
        return count;
    }

    /// Whether the user can use it: shown, not dimmed, and taking touches with all that holds it.
    [[nodiscard]] bool isAvailable(const QString& name) const {
        const auto object = named(name);
        if (!object || object->alpha() < 1)
            return false;
        for (const DisplayObject* level = object.get(); level; level = level->parent()) {
            if (!level->touchable())
                return false;
        }
        return true;
    }

    /// Types a name into the pop-up that asks for one, and saves.
    void nameTuning(const QString& name) {
        fillIn(*this, "promptInput", name);
        tapNamed("confirmButton");
    }

    /// Closes the boxes that are up, one after the other.
    void closeBoxes() {
        while (!alertTexts().isEmpty()) {
            tapText(text("mob_signup", "close"));
            advance(1s);
        }
    }

    /// Waits for a toast or a box with this text.
    void waitForAlert(const QString& text) {
        waitUntil([&] { return alertTexts().contains(text); }, "the alert \"" + text + "\"");
    }
};

} // namespace gearwick::test
