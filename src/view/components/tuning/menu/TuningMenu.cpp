/*
 * Passes each choice of a tab on to the paint panels, the parts row and the screen, and derives
 * from their state which of them show. A change in the parts row comes back as an event that
 * refreshes the panels. Visibility is computed in one place from current state, so whatever alters
 * that state has to call updateVisibility afterwards. A new language empties the tabs and the row,
 * and a delayed call restores both.
 */
#include "view/components/tuning/menu/TuningMenu.h"

#include "model/editing/MenuRules.h"
#include "model/editing/StateRules.h"
#include "model/parts/Part.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/menu/SlotTabs.h"
#include "view/components/tuning/panels/TuningSelectedStateView.h"

#include <QScopedValueRollback>

namespace gearwick {

namespace {

/// The tabs begin within the frame's lower edge.
constexpr double TABS_Y = -5;
constexpr double GAP_BELOW_ARROW = 5;
constexpr double GAP_ABOVE_PANELS = 2;
constexpr Seconds CAR_TAP_PAUSE = 0.5s;
/// The pause before the tabs come back in a new language, and the one before the arrow finds its tab among them.
constexpr Seconds TABS_REMAKE_DELAY = 0.1s;
constexpr Seconds ARROW_SETTLE_DELAY = 0.5s;

} // namespace

TuningMenu::TuningMenu(TuningScreen& screen, const std::shared_ptr<Image>& arrow) : m_screen(screen) {
    m_tabs = addNew<SlotTabs>(arrow);
    m_tabs->setY(TABS_Y);
    m_tabs->addEventListener(CHANGE, lifetime(), [this] { handleTabChange(); });
    const double tabsBottom = TABS_Y + m_tabs->height();

    // The wheel settings get the same distance as their rise, so they reach from the row up to the
    // tabs' lower edge.
    const double rowOffset = arrow->height() + GAP_BELOW_ARROW;
    m_parts = addNew<PartsRow>(screen, rowOffset);
    m_parts->setY(tabsBottom + rowOffset);
    m_parts->addEventListener(PartsRow::CHANGED, lifetime(), [this] {
        showOnPanels(selectedPartSlot());
        updateVisibility();
    });

    m_statePanel = addNew<TuningSelectedStateView>();
    m_statePanel->setY(tabsBottom + GAP_ABOVE_PANELS);
    m_paint = addNew<PaintPanels>();
    m_paint->setY(m_statePanel->y());

    arrow->setName("tabArrow");
    arrow->setY(tabsBottom);
    arrow->setTouchable(false);
    addChild(arrow);
    // Reads the parts row, the paint and the state panel, so all three must exist by now.
    updateVisibility();
}

std::vector<std::shared_ptr<DisplayObject>> TuningMenu::fadingViews() const {
    std::vector<std::shared_ptr<DisplayObject>> views;
    // The row is left out as a whole, and only those of its views that may fade are put in its
    // place.
    std::ranges::remove_copy(children(), std::back_inserter(views), m_parts);
    std::ranges::copy(m_parts->fadingViews(), std::back_inserter(views));
    return views;
}

void TuningMenu::setPartSlots(const Slots& editableSlots, PaintPanels::Colors palette) {
    m_paint->setPalette(std::move(palette));
    m_tabs->setItems(tabSlots(editableSlots));
}

const TuningMenu::Slots& TuningMenu::partSlots() const {
    return m_tabs->items();
}

void TuningMenu::selectTab(int index) {
    m_tabs->setSelectedIndex(index);
}

int TuningMenu::selectedTabIndex() const {
    return m_tabs->selectedIndex();
}

bool TuningMenu::selectFromCar(const std::shared_ptr<PartSlot>& partSlot, const std::shared_ptr<Part>& vinyl) {
    const int index = m_tabs->dataProvider()->indexOf(partSlot);
    if (index < 0 || m_carTapInProgress || m_parts->partDiskSettingView())
        return false;
    // Ignores further taps for half a second: after a tap at 0 s, one at 0.3 s is dropped and one
    // at 0.6 s counts.
    m_carTapInProgress = true;
    clock().delayCall(lifetime(), CAR_TAP_PAUSE, [this] { m_carTapInProgress = false; });

    // Holds only until this method returns. A tab change within it places the arrow without
    // animation and tells the screen that the car was touched.
    const QScopedValueRollback byCarTouch(m_selectedByCarTouch, true);
    selectTab(index);
    if (vinyl)
        m_parts->pickVinyl(vinyl);
    m_tabs->scrollToSelectedTab();
    return true;
}

std::shared_ptr<PartSlot> TuningMenu::selectedPartSlot() const {
    return m_tabs->selectedItem();
}

void TuningMenu::setColorSelectionOpened(bool opened) {
    if (opened)
        m_paint->openColorSelection();
    else
        m_paint->closeColorSelection();
    updateVisibility();
}

void TuningMenu::showOnPanels(const std::shared_ptr<PartSlot>& partSlot) {
    // Without a slot, or with a dummy one, the panels keep what they showed before.
    if (!partSlot || partSlot->dummy)
        return;
    m_paint->refresh(partSlot);
    m_statePanel->setPartSlot(partSlot);
}

void TuningMenu::updateWithLanguage(const Language& language) {
    m_tabs->updateWithLanguage(language);
    m_parts->updateCaptions();
    m_statePanel->updateWithLanguage(language);
    m_paint->updateWithLanguage(language);
    remakeTabs();
}

void TuningMenu::draw() {
    if (!isInvalid(Invalid::SIZE))
        return;
    // TABS_Y is negative, so the panels gain by it: a menu 200 high with tabs 45 high leaves 200 -
    // (-5 + 45) = 160.
    const double panelHeight = actualHeight() - (TABS_Y + m_tabs->height());
    m_tabs->setWidth(actualWidth());
    m_statePanel->setX(actualWidth() - m_statePanel->width());
    m_statePanel->setHeight(panelHeight);
    m_paint->layout({actualWidth(), panelHeight});
    updateVisibility();
}

void TuningMenu::handleTabChange() {
    const auto partSlot = selectedPartSlot();
    if (!partSlot)
        return;
    m_paint->changeSlot(partSlot);
    m_parts->showSlot(partSlot);
    m_tabs->placeArrow(!m_selectedByCarTouch);
    m_screen.dispatchEvent(TuningScreen::PART_SLOT_SELECTED, {m_selectedByCarTouch});
}

void TuningMenu::remakeTabs() {
    // A second language change during the pause also ends here, as the tabs are out. The pending
    // call still brings them back with the slots, tab and part saved first.
    if (partSlots().empty())
        return;
    // A copy, because partSlots() refers to the list's own items, which are replaced two steps
    // below.
    const Slots tabSlots = partSlots();
    const int selectedTab = selectedTabIndex();
    m_tabs->setItems({});
    const auto selectedPart = m_parts->clear();
    clock().delayCall(m_remaking.renew(), TABS_REMAKE_DELAY, [this, tabSlots, selectedTab, selectedPart] {
        m_tabs->setItems(tabSlots);
        selectTab(selectedTab);
        // The parts row was emptied above, so it is filled here without relying on the list to
        // announce its selection. selectAgain has to come after, since it finds the part only
        // among the row's entries.
        handleTabChange();
        m_parts->selectAgain(selectedPart);
        clock().delayCall(m_remaking.lifetime(), ARROW_SETTLE_DELAY, [this] { m_tabs->placeArrow(false); });
    });
}

void TuningMenu::updateVisibility() {
    const bool choosingColor = m_paint->colorSelectionOpened();
    m_tabs->setTouchable(!m_parts->partDiskSettingView());
    m_parts->setVisible(!choosingColor);
    m_paint->setVisible(!m_parts->brandsPanelVisible());
    m_statePanel->setVisible(!choosingColor && offersLightSwitch());
    // Comes after the state panel's visibility is set, which decides the width: of 480, a visible
    // panel 90 wide leaves the row 390, a hidden one all 480.
    m_parts->setRowWidth(actualWidth() - (m_statePanel->visible() ? m_statePanel->width() : 0));
}

bool TuningMenu::offersLightSwitch() const {
    const auto partSlot = selectedPartSlot();
    const auto& part = m_parts->selectedPart();
    // A part that is picked in the row but is not the slot's selected part gets no switch.
    return partSlot && part && part == partSlot->selectedPart && hasLightSwitch(*part);
}

} // namespace gearwick
