/*
 * Prompts for a tuning's name, starting from the one it already has, and passes each change of the
 * input on, so that a listener can judge the name and switch the OK button.
 */
#include "view/components/tunings/editing/TunningNameInputPopUp.h"

#include "model/tunings/Tuning.h"
#include "view/components/core/Style.h"
#include "view/components/core/TextInputView.h"

namespace gearwick {

TunningNameInputPopUp::TunningNameInputPopUp() : TextPromptPopUp(OK_BUTTON_SELECTED) {
    // Attached in the constructor, ahead of the text that initialize() puts in, so that this first
    // name is reported too.
    input().addEventListener(CHANGE, lifetime(), [this] { dispatchEvent(NAME_CHANGED); });
}

QString TunningNameInputPopUp::tuningName() const {
    return input().text();
}

void TunningNameInputPopUp::setOKButtonEnabled(bool enabled) {
    setAvailable(confirmButton(), enabled);
}

void TunningNameInputPopUp::updateWithLanguage(const Language& language) {
    TextPromptPopUp::updateWithLanguage(language);
    const auto text = [&](const char* key) { return language.translate("mob_alertsAndOverlays", key).toUpper(); };
    setTitle(text("typeName"));
    input().setTitle(text("tuningName"));
    confirmButton().setLabel(text("saveTuning"));
}

void TunningNameInputPopUp::initialize() {
    TextPromptPopUp::initialize();
    if (tuning)
        input().setText(tuning->name);
}

} // namespace gearwick
