#pragma once

#include "model/languages/Language.h"
#include "platform/controls/PickerList.h"

#include <optional>

namespace gearwick {

/// A round button that names a language, and opens a narrow drop-down of the others.
class LanguagePicker : public PickerList<Language> {
public:
    /// The user has picked selectedLanguage(). The setters never send it.
    static constexpr EventType<> LANGUAGE_PICKED{"languagePicked"};

    LanguagePicker();

    void setLanguages(std::vector<Language> languages);
    /// It need not be in the list, whose entries it is matched with by its code.
    [[nodiscard]] const std::optional<Language>& selectedLanguage() const { return m_selectedLanguage; }
    void setSelectedLanguage(std::optional<Language> language);

protected:
    void draw() override;
    [[nodiscard]] QString buttonLabel() const override;

private:
    void buildDropDown();
    void markSelectedRow();
    void followSelection();

    std::optional<Language> m_selectedLanguage;
    /// Covers the picker's own button, and the top of the drop-down's background, while that is open.
    std::shared_ptr<Button> m_topButton;
};

} // namespace gearwick
