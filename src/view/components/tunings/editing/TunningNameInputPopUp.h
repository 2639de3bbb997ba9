#pragma once

#include "view/components/core/TextPromptPopUp.h"

namespace gearwick {

struct Tuning;

/// Asks for the name under which a tuning is saved.
class TunningNameInputPopUp : public TextPromptPopUp {
public:
    static constexpr EventType<> OK_BUTTON_SELECTED{"OkButtonSelected"};
    /// Also sent for the name that the input starts with.
    static constexpr EventType<> NAME_CHANGED{"NameChanged"};

    TunningNameInputPopUp();

    /// Exactly as typed.
    [[nodiscard]] QString tuningName() const;
    void setOKButtonEnabled(bool enabled);

    void updateWithLanguage(const Language& language) override;

    /// The tuning whose name the input starts with; null for a car that has never been saved. Set it before the pop-up
    /// is shown.
    std::shared_ptr<Tuning> tuning;

protected:
    void initialize() override;
};

} // namespace gearwick
