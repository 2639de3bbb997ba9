#pragma once

#include "model/languages/Multilingual.h"
#include "view/components/tuning/menu/PaintPanels.h"
#include "view/components/tuning/menu/PartsRow.h"

namespace gearwick {

class Image;
class SlotTabs;
class TuningSelectedStateView;

/// What the drawer of the tuning screen holds: the slot tabs, and below them the selected slot's parts, its paint and
/// its light switch. This class lays them out and decides which of them show.
class TuningMenu : public Control, public Multilingual {
public:
    using Slots = std::vector<std::shared_ptr<PartSlot>>;

    /// The menu makes `screen`, which owns it, send its events. It takes `arrow` over.
    TuningMenu(TuningScreen& screen, const std::shared_ptr<Image>& arrow);

    void setPartSlots(const Slots& editableSlots, PaintPanels::Colors palette);
    /// The slots of the tabs, in their order.
    [[nodiscard]] const Slots& partSlots() const;
    void selectTab(int index);
    /// -1 while no tab is selected.
    [[nodiscard]] int selectedTabIndex() const;
    /// Selects the slot, or the one vinyl, that was tapped on the car. False when the tap is ignored: the slot has no
    /// tab, the wheel settings are open, or another tap came just before.
    bool selectFromCar(const std::shared_ptr<PartSlot>& partSlot, const std::shared_ptr<Part>& vinyl);
    /// Null until a tab is selected.
    [[nodiscard]] std::shared_ptr<PartSlot> selectedPartSlot() const;

    void setColorSelectionOpened(bool opened);
    /// Shows the slot, as it is now, on the colour panel and the state panel.
    void showOnPanels(const std::shared_ptr<PartSlot>& partSlot);

    [[nodiscard]] PartsRow& parts() const { return *m_parts; }
    [[nodiscard]] PaintPanels& paint() const { return *m_paint; }
    /// What fades with the screen's chrome.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> fadingViews() const;

    void updateWithLanguage(const Language& language) override;

protected:
    void draw() override;

private:
    void handleTabChange();
    /// The tabs measure themselves in a new language only when they are made anew.
    void remakeTabs();
    void updateVisibility();
    [[nodiscard]] bool offersLightSwitch() const;

    TuningScreen& m_screen;
    std::shared_ptr<SlotTabs> m_tabs;
    std::shared_ptr<PartsRow> m_parts;
    std::shared_ptr<TuningSelectedStateView> m_statePanel;
    std::shared_ptr<PaintPanels> m_paint;
    bool m_selectedByCarTouch = false;
    bool m_carTapInProgress = false;
    Scope m_remaking{lifetime()};
};

} // namespace gearwick
