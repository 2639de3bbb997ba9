#pragma once

#include "model/languages/Language.h"
#include "platform/display/Sprite.h"

namespace gearwick {

class PartSlot;
class TuningColorsView;
class TuningSelectedColorView;
struct PartColor;

/// The colour and material choices of the editor's menu. A single slot has a panel at the left edge, from behind which
/// a row of colours slides out; the entry for the whole car has its materials and its colours on show all the time.
class PaintPanels : public Sprite {
public:
    using Colors = std::vector<std::shared_ptr<PartColor>>;

    PaintPanels();

    void setPalette(Colors palette) { m_palette = std::move(palette); }
    void layout(QSizeF size);
    void updateWithLanguage(const Language& language);

    /// Changes over to another slot, with the colour row closed at once.
    void changeSlot(const std::shared_ptr<PartSlot>& partSlot);
    /// Shows a single slot as it is now.
    void refresh(const std::shared_ptr<PartSlot>& partSlot);

    /// Whether the colour row of a single slot is out or on its way out.
    [[nodiscard]] bool colorSelectionOpened() const { return m_opened; }
    void openColorSelection();
    void closeColorSelection();
    void setColorsViewEnabled(bool enabled);
    [[nodiscard]] bool colorsViewEnabled() const { return m_colorsViewEnabled; }

private:
    /// The row lies below the panels.
    std::shared_ptr<TuningColorsView> addRow();
    void layoutRows();

    std::shared_ptr<TuningSelectedColorView> m_slotPanel;
    std::shared_ptr<TuningSelectedColorView> m_carPanel;
    /// Each row exists only while it can be seen.
    std::shared_ptr<TuningColorsView> m_slotRow;
    std::shared_ptr<TuningColorsView> m_carRow;
    Colors m_palette;
    std::optional<Language> m_language;
    QSizeF m_size;
    bool m_opened = false;
    bool m_colorsViewEnabled = true;
    Scope m_slide{lifetime()};
};

} // namespace gearwick
