#pragma once

#include "view/components/core/MultilingualButton.h"
#include "view/components/core/PopUp.h"

namespace gearwick {

class TextInputView;

/// The base of the small pop-ups that ask for one line of text: an input above a confirming button. The return key
/// acts like the button, as long as that takes touches.
class TextPromptPopUp : public PopUp, public Multilingual {
public:
    /// Applies the fonts; an override adds its texts.
    void updateWithLanguage(const Language& language) override;

protected:
    /// The pop-up sends `confirmed` when the user confirms.
    explicit TextPromptPopUp(EventType<> confirmed, const QString& buttonTitle = {});

    void initialize() override;
    void draw() override;

    [[nodiscard]] TextInputView& input() const { return *m_input; }
    [[nodiscard]] MultilingualButton& confirmButton() const { return *m_confirmButton; }

private:
    void confirm();

    EventType<> m_confirmed;
    std::shared_ptr<TextInputView> m_input;
    std::shared_ptr<MultilingualButton> m_confirmButton;
};

} // namespace gearwick
