#pragma once

#include "view/components/core/TextPromptPopUp.h"

namespace gearwick {

/// Asks for the message that goes with a shared picture.
class TuningSharingPopUp : public TextPromptPopUp {
public:
    static constexpr EventType<> SHARE_BUTTON_SELECTED{"ShareButtonSelected"};

    /// VK's title stays as it is in every language. Any other stands for Facebook.
    explicit TuningSharingPopUp(QString title);

    /// Exactly as typed; it may be empty.
    [[nodiscard]] QString message() const;

    void updateWithLanguage(const Language& language) override;
};

} // namespace gearwick
