#pragma once

#include "platform/controls/List.h"

namespace gearwick {

class DiskBrand;
class Part;
class PartDiskItemRenderer;
class PartSlot;
class TuningDiskSettingsView;
class TuningScreen;

/// The row of the editor's menu that offers the parts of one slot. For the wheels it shows their brands first, and
/// hosts the wheel settings. It makes the screen announce each part that is picked or tapped again.
class PartsRow : public Sprite {
public:
    /// Another part is picked, the brands have come or gone, or the wheel settings have opened or closed.
    static constexpr EventType<> CHANGED{"partsRowChanged"};

    static constexpr double HEIGHT = 55;

    /// `settingsRise` is how far the wheel settings reach above the row.
    PartsRow(TuningScreen& screen, double settingsRise);

    void setRowWidth(double width);

    /// Lists the slot's parts and announces the one that is on the car. Of several vinyls that is the last.
    void showSlot(const std::shared_ptr<PartSlot>& partSlot);
    /// Has the cells take their captions from the application's language again.
    void updateCaptions();
    /// Empties the row, and returns the part that was selected in it.
    std::shared_ptr<Part> clear();
    /// Selects `part` again, and announces it, when it is among the entries and not selected already.
    void selectAgain(const std::shared_ptr<Part>& part);
    /// Announces a vinyl that is on the car already as picked.
    void pickVinyl(const std::shared_ptr<Part>& vinyl) { announce(vinyl); }
    /// The part that was picked last, or null.
    [[nodiscard]] const std::shared_ptr<Part>& selectedPart() const { return m_selectedPart; }

    [[nodiscard]] bool brandsPanelVisible() const { return m_brandList->visible(); }
    void setBrandsPanelVisible(bool visible);

    /// What fades with the screen's chrome: all but the wheel brands, which only go out of sight with the menu.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> fadingViews() const;

    /// Null while the wheel settings are closed.
    [[nodiscard]] const std::shared_ptr<TuningDiskSettingsView>& partDiskSettingView() const { return m_settings; }

private:
    using Parts = std::vector<std::shared_ptr<Part>>;

    /// `showSlotsPart` selects the part that is on the car, where it is among the entries.
    void fill(Parts entries, bool showSlotsPart = true);
    [[nodiscard]] Parts selectionAmong(const Parts& entries) const;
    void listWheels(Parts wheels, bool showSlotsPart = true);
    void handleBrandChange();
    void handlePartChange();
    void announce(std::shared_ptr<Part> part);
    void handleSecondTap(ItemRendererBase& cell);
    void openWheelSettings(PartDiskItemRenderer& cell);
    void closeWheelSettings();

    TuningScreen& m_screen;
    double m_settingsRise;
    std::shared_ptr<List<std::shared_ptr<DiskBrand>>> m_brandList;
    std::shared_ptr<List<std::shared_ptr<Part>>> m_partList;
    std::shared_ptr<PartSlot> m_partSlot;
    std::shared_ptr<Part> m_selectedPart;
    /// The slot of the entry that leads back to the brands, which holds it only weakly.
    std::shared_ptr<PartSlot> m_backSlot;
    std::shared_ptr<TuningDiskSettingsView> m_settings;
    int m_camberDiskSelectedIndex = -1;
    /// The list announces its selection at each step of being filled; only the outcome counts.
    bool m_filling = false;
};

} // namespace gearwick
