/*
 * Sets the texts of the sharing prompt and returns the typed message.
 */
#include "view/components/tunings/editing/TuningSharingPopUp.h"

#include "model/sharing/SharingVkProxy.h"
#include "view/components/core/TextInputView.h"

namespace gearwick {

TuningSharingPopUp::TuningSharingPopUp(QString title) : TextPromptPopUp(SHARE_BUTTON_SELECTED, "SHARE") {
    setTitle(std::move(title));
}

QString TuningSharingPopUp::message() const {
    return input().text();
}

void TuningSharingPopUp::updateWithLanguage(const Language& language) {
    TextPromptPopUp::updateWithLanguage(language);
    const auto text = [&](const char* key) { return language.translate("mob_social", key); };
    // The title itself tells the two networks apart. A translated Facebook title still differs
    // from VK's, so each further change of language replaces it again.
    if (title() != SharingVkProxy::TITLE)
        setTitle(text("shareOnFacebook").toUpper());
    input().setTitle(text("message").toUpper());
    confirmButton().setLabel(text("share"));
}

} // namespace gearwick
