#pragma once

#include "model/languages/Language.h"
#include "model/languages/Multilingual.h"
#include "platform/controls/Control.h"
#include "view/components/tuning/panels/Choices.h"

namespace gearwick {

class Button;
class Image;
class MultilingualLabel;
class PanelGround;
class Quad;
class RadioColumn;

/// Shows a colour. As a panel it shows the colour and the material of a slot, and opens to list the materials of the
/// slot's part; it also serves as a swatch of the colour row and as a bare list of materials. It starts WIDTH wide.
class TuningSelectedColorView : public Control, public Multilingual {
public:
    /// The panel was pressed. It bubbles.
    static constexpr EventType<> TOGGLE_COLOR_SELECTION{"ToggleColorSelection"};
    /// The user has picked a material. It bubbles.
    static constexpr EventType<MaterialChoice> MATERIAL_SELECTED{"MaterialSelected"};
    /// A swatch was pressed. It does not bubble.
    static constexpr EventType<> SWATCH_PRESSED{"SwatchPressed"};

    static constexpr double WIDTH = 64;
    static constexpr double OPENED_WIDTH = 134;

    TuningSelectedColorView();

    [[nodiscard]] const std::shared_ptr<PartSlot>& partSlot() const { return m_partSlot; }
    /// Shows the slot as it is now, also when it is the one shown already.
    void setPartSlot(std::shared_ptr<PartSlot> partSlot);

    /// While there is a slot, its colour takes the place of this one at the next draw.
    [[nodiscard]] const std::shared_ptr<PartColor>& partColor() const { return m_partColor; }
    void setPartColor(std::shared_ptr<PartColor> color);

    /// True from the end of an opening to the end of a closing.
    [[nodiscard]] bool opened() const { return m_opened; }
    /// Both ignore a request for what is the case already or under way, and turn a contrary animation round.
    void open();
    /// Without animation the panel is closed at once, whatever it was doing.
    void close(bool animation = true);

    void updateWithLanguage(const Language& language) override;
    [[nodiscard]] DisplayObject* hitTest(QPointF local, HitMode mode) override;

    /// The form, to be chosen before the view is first shown. Without `showsMaterial` it is a swatch.
    bool showsMaterial = true;
    bool showsIconForCustomColors = true;
    bool showsOnlyMaterials = false;

protected:
    void initialize() override;
    void draw() override;

private:
    void addColorDisplay();
    void showColor();
    void showMaterialName(const std::shared_ptr<PartMaterial>& material);
    [[nodiscard]] QString titleOf(const PartMaterial& material) const;
    void listMaterials();
    void chooseMaterial(const QString& name);
    void animateTo(bool open);
    void finishAnimation();
    void layout();

    std::shared_ptr<PartSlot> m_partSlot;
    std::shared_ptr<PartColor> m_partColor;
    std::optional<Language> m_language;
    bool m_opened = false;
    /// Whether the panel is open or on its way there.
    bool m_opening = false;
    bool m_animating = false;
    Scope m_animation{lifetime()};

    std::shared_ptr<PanelGround> m_ground;
    std::shared_ptr<Button> m_pressArea;
    std::shared_ptr<Image> m_sample;
    std::shared_ptr<MultilingualLabel> m_colorLabel;
    std::shared_ptr<MultilingualLabel> m_materialLabel;
    std::shared_ptr<Quad> m_separator;
    std::shared_ptr<RadioColumn> m_materials;
};

} // namespace gearwick
