#pragma once

#include "model/languages/Language.h"
#include "view/components/core/ListItemRenderer.h"

#include <optional>

namespace gearwick {

class Quad;

/// A row of the language picker's drop-down: the language's short name above a separator.
class LanguageItemRenderer : public ItemRenderer<Language, ListItemRenderer> {
public:
    LanguageItemRenderer();

    /// "DE" for the code "de-DE"; "N/A" without a language or a code.
    [[nodiscard]] static QString getShortname(const std::optional<Language>& language);

    [[nodiscard]] const Language& language() const { return data(); }

protected:
    void initialize() override;
    void commitData() override;
    void commitSelection() override;
    void layout() override;

private:
    std::shared_ptr<Quad> m_background;
    std::shared_ptr<Quad> m_separator;
};

} // namespace gearwick
