#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"
#include "view/components/tuning/panels/Choices.h"

namespace gearwick {

class Quad;
class ScrollContainer;

/// The scrolling row of swatches of a car's palette. It fills itself once it has a language.
class TuningColorsView : public Control, public Multilingual {
public:
    /// A factory colour was pressed. It bubbles.
    static constexpr EventType<ColorChoice> COLOR_SELECTED{"ColorSelected"};
    /// The custom colour was pressed. It bubbles.
    static constexpr EventType<> COLOR_PICKER_SELECTED{"ColorPickerSelected"};

    TuningColorsView();

    /// The colour of the swatch that was pressed last, or null.
    [[nodiscard]] const std::shared_ptr<PartColor>& selectedColor() const { return m_selectedColor; }

    /// Makes the swatches anew.
    void refresh();
    void updateWithLanguage(const Language& language) override;

    /// Both are read by refresh(). Each swatch makes a copy of its colour.
    std::vector<std::shared_ptr<PartColor>> partColors;
    int initialHeight = 0;

protected:
    void draw() override;

private:
    void addSwatch(const PartColor& color);
    void addSeparator();
    [[nodiscard]] double nextX() const;
    void choose(const PartColor& color);

    std::optional<Language> m_language;
    std::shared_ptr<PartColor> m_selectedColor;
    std::shared_ptr<Quad> m_background;
    std::shared_ptr<ScrollContainer> m_swatches;
};

} // namespace gearwick
