/*
 * Offers the parts of a slot in a horizontal list and, for wheels, a list of brands that takes its
 * place. showSlot() picks the cell type and the list to show, and fill() puts in the parts
 * together with the slot's selection. A user's choice arrives in handlePartChange() and, like the
 * result of a filling, goes through announce(), which stores the part and informs the screen and
 * this row's own listeners. m_filling mutes the list's events while it is being filled, and
 * m_settings, while set, freezes the selection.
 */
#include "view/components/tuning/menu/PartsRow.h"

#include "model/disks/DiskBrand.h"
#include "model/editing/MenuRules.h"
#include "model/editing/PartRules.h"
#include "model/parts/Part.h"
#include "platform/runtime/Runtime.h"
#include "view/components/tuning/TuningScreen.h"
#include "view/components/tuning/cells/BrandPartItemRenderer.h"
#include "view/components/tuning/cells/PartDiskItemRenderer.h"
#include "view/components/tuning/panels/TuningDiskSettingsView.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"

#include <QScopedValueRollback>

namespace gearwick {

namespace {

constexpr double CELL_WIDTH = 80;
constexpr double WHEEL_CELL_WIDTH = 87;
constexpr double CELL_GAP = 10;
constexpr QMarginsF LIST_PADDING{5, 0, 5, 0};

void styleAsRow(ListBase& list, double leftInset) {
    list.setLayout(HorizontalLayout{.gap = CELL_GAP, .padding = {leftInset, 0, 0, 0}});
    list.setPadding(LIST_PADDING);
    // The stepper and the settings pop-over of a wheel reach above their cell and would be cut off
    // by clipping.
    list.setClipContent(false);
    list.setVerticalScrollPolicy(ScrollPolicy::Off);
    list.setHeight(PartsRow::HEIGHT);
}

// A plain part and not a PartDisk, which is how the wheel cell knows that it has no size or
// settings to offer. The entry does not keep its slot alive, so the caller has to; without a
// living slot announce() would not send PART_SELECTED for it.
std::shared_ptr<Part> makeBackEntry(const std::shared_ptr<PartSlot>& parentSlot) {
    auto entry = std::make_shared<Part>();
    entry->name = "BACK";
    entry->isBack = true;
    entry->parentSlot = parentSlot;
    entry->bundledImageFile = runtime().folders().application + "/assets/textures/btn_back.png";
    return entry;
}

} // namespace

PartsRow::PartsRow(TuningScreen& screen, double settingsRise)
    : m_screen(screen), m_settingsRise(settingsRise), m_backSlot(std::make_shared<PartSlot>()) {
    m_brandList = addNew<List<std::shared_ptr<DiskBrand>>>();
    styleAsRow(*m_brandList, 0);
    m_brandList->setItemRenderer<BrandPartItemRenderer>(CELL_WIDTH, HEIGHT);
    m_brandList->setVisible(false);
    m_brandList->addEventListener(Control::CHANGE, lifetime(), [this] { handleBrandChange(); });

    m_partList = addNew<List<std::shared_ptr<Part>>>();
    styleAsRow(*m_partList, TuningSelectedColorView::WIDTH);
    m_partList->addEventListener(Control::CHANGE, lifetime(), [this] { handlePartChange(); });
    m_partList->addEventListener(ListItemRenderer::ITEM_SELECTED_AGAIN, lifetime(), [this](const Event& event) {
        if (auto* cell = dynamic_cast<PartItemRenderer*>(&event.target()))
            handleSecondTap(*cell);
    });
    m_partList->addEventListener(PartDiskItemRenderer::EVENT_CHANGE_PART_DATA, lifetime(),
                                 [this] { m_screen.dispatchEvent(TuningScreen::PART_SELECTED_DATA_CHANGE); });
    m_partList->addEventListener(
        PartDiskItemRenderer::EVENT_OPEN_DISK_SETTINGS_VIEW, lifetime(),
        [this](const PartDiskItemRenderer::SettingsRequest& request) { openWheelSettings(*request.part); });
}

void PartsRow::setRowWidth(double width) {
    m_brandList->setWidth(width);
    m_partList->setWidth(width);
}

void PartsRow::showSlot(const std::shared_ptr<PartSlot>& partSlot) {
    // The pop-over belongs to a wheel of the slot that is being left.
    closeWheelSettings();
    m_partSlot = partSlot;
    // The tints of the windows stay in their order, from light to dark.
    if (partSlot->name() != SlotName::WINDOWS)
        sortByName(partSlot->possibleParts);

    const bool isWheels = partSlot->name() == SlotName::DISKS;
    // The wheel on the car decides where to begin: if its manufacturer is known, that brand's
    // wheels are listed, otherwise the brands are.
    const QString manufacturer = partSlot->selectedPart ? partSlot->selectedPart->manufacturer : QString();
    if (isWheels) {
        m_partList->setItemRenderer<PartDiskItemRenderer>(WHEEL_CELL_WIDTH, HEIGHT);
        m_brandList->setItems(wheelBrandsFor(*partSlot));
    } else {
        m_partList->setItemRenderer<PartItemRenderer>(CELL_WIDTH, HEIGHT);
    }
    setBrandsPanelVisible(isWheels && manufacturer.isEmpty());

    // While the brands are on show the hidden part list is filled all the same, so that the slot's
    // selected part is still announced.
    if (isWheels && !manufacturer.isEmpty())
        listWheels(wheelsMadeBy(*partSlot, manufacturer));
    else
        fill(partSlot->possibleParts);
}

void PartsRow::updateCaptions() {
    for (int index = 0; index < m_partList->itemCount(); ++index) {
        // A cell that does not exist yet needs no update, as it reads its caption when its data is
        // committed.
        if (const auto cell = m_partList->rendererAt(index))
            cell->invalidate(Invalid::DATA);
    }
}

std::vector<std::shared_ptr<DisplayObject>> PartsRow::fadingViews() const {
    std::vector<std::shared_ptr<DisplayObject>> views;
    std::ranges::remove_copy(children(), std::back_inserter(views), m_brandList);
    return views;
}

std::shared_ptr<Part> PartsRow::clear() {
    closeWheelSettings();
    // Read before the list is emptied, so that the caller can give it to selectAgain() later.
    auto selected = m_partList->selectedItem();
    {
        // The list's own change events are muted, and the empty selection is announced once below.
        const QScopedValueRollback filling(m_filling, true);
        m_partList->setItems({});
    }
    announce(nullptr);
    return selected;
}

void PartsRow::selectAgain(const std::shared_ptr<Part>& part) {
    // A part that the present list lacks is ignored, as is one that is already selected.
    if (part && m_partList->selectedItem() != part && m_partList->dataProvider()->indexOf(part) >= 0)
        m_partList->setSelectedItem(part);
}

void PartsRow::setBrandsPanelVisible(bool visible) {
    m_brandList->setVisible(visible);
    m_partList->setVisible(!visible);
    // Leaves no brand marked when the list is shown again. A change to no brand ends early in
    // handleBrandChange().
    m_brandList->clearSelection();
    dispatchEvent(CHANGED);
}

void PartsRow::fill(Parts entries, bool showSlotsPart) {
    {
        const QScopedValueRollback filling(m_filling, true);
        // Has to be worked out before the entries are moved into the list.
        const Parts selection = showSlotsPart ? selectionAmong(entries) : Parts();
        m_partList->setAllowMultipleSelection(isVinylSlot(*m_partSlot));
        m_partList->setItems(std::move(entries));
        m_partList->setSelectedItems(selection);
    }
    // Announced once, after the list has its final entries and selection, instead of at the steps
    // in between.
    announce(m_partList->selectedItem());
}

PartsRow::Parts PartsRow::selectionAmong(const Parts& entries) const {
    // Vinyls can be selected several at a time, so the slot's whole selection is taken. Other
    // slots give at most one part, and none if their selected part is not among the entries.
    if (isVinylSlot(*m_partSlot))
        return m_partSlot->selectedParts.value_or(Parts());
    const auto selected = std::ranges::find(entries, m_partSlot->selectedPart);
    return selected == entries.end() ? Parts() : Parts{*selected};
}

void PartsRow::listWheels(Parts wheels, bool showSlotsPart) {
    // The wheels were passed by value, so the extra entry does not get into the slot's
    // possibleParts. It takes index 0 and moves the first wheel to index 1.
    wheels.insert(wheels.begin(), makeBackEntry(m_backSlot));
    fill(std::move(wheels), showSlotsPart);
}

void PartsRow::handleBrandChange() {
    const auto brand = m_brandList->selectedItem();
    if (!brand)
        return;
    // A brand's wheels are offered afresh: none of them is picked, not even the one on the car.
    listWheels(brand->isAllBrands ? m_partSlot->possibleParts : wheelsMadeBy(*m_partSlot, brand->id), false);
    setBrandsPanelVisible(false);
}

void PartsRow::handlePartChange() {
    if (m_filling)
        return;
    // With the settings open, a tap on another wheel is undone by going back to the index that
    // openWheelSettings() remembered.
    if (m_settings)
        m_partList->setSelectedIndex(m_camberDiskSelectedIndex);
    else
        announce(m_partList->selectedItem());
}

void PartsRow::announce(std::shared_ptr<Part> part) {
    // Stored before the events go out, so that listeners find the new part. PART_SELECTED needs a
    // living slot that is not excluded; CHANGED is sent in either case, also for null.
    m_selectedPart = std::move(part);
    const auto slot = m_selectedPart ? m_selectedPart->parentSlot.lock() : nullptr;
    if (slot && !slot->isExcluded)
        m_screen.dispatchEvent(TuningScreen::PART_SELECTED);
    dispatchEvent(CHANGED);
}

void PartsRow::handleSecondTap(ItemRendererBase& cell) {
    const bool isVinyl = m_partList->allowsMultipleSelection();
    // A mandatory slot must keep its part, except that single vinyls may still be taken off.
    if (m_settings || (m_partSlot->isMandatory && !isVinyl))
        return;
    // The tapped vinyl becomes the slot's selected part first, because that is the one which is taken off.
    if (isVinyl)
        announce(m_partList->dataProvider()->itemAt(cell.index()));
    // Asks the screen to take the part off only if it is the one the slot holds. The cell loses
    // its mark in either case.
    if (m_selectedPart && m_selectedPart == m_partSlot->selectedPart)
        m_screen.dispatchEvent(TuningScreen::PART_UNSELECTED);
    cell.setSelected(false);
}

void PartsRow::openWheelSettings(PartDiskItemRenderer& cell) {
    // Ensures that there is one pop-over at most, and that the buttons it had switched off come
    // back on first.
    closeWheelSettings();
    m_camberDiskSelectedIndex = m_partList->selectedIndex();
    m_settings = cell.addNew<TuningDiskSettingsView>();
    // Centred on the cell, so a wider pop-over starts left of it: one 127 wide would get (87 -
    // 127) / 2 = -20.
    m_settings->setPosition((WHEEL_CELL_WIDTH - TuningDiskSettingsView::WIDTH) / 2, -m_settingsRise);
    m_settings->setPartSlot(m_partSlot);
    m_settings->addEventListener(TuningDiskSettingsView::CLOSE, lifetime(), [this] { closeWheelSettings(); });
    // The pop-over is wider than its cell, so the cell must lie above its neighbours.
    cell.parent()->addChild(sharedFrom(&cell));
    m_screen.enableButtonsCamber(false);
    dispatchEvent(CHANGED);
}

void PartsRow::closeWheelSettings() {
    if (!m_settings)
        return;
    // m_settings is emptied first, so a selection change during the disposal is no longer undone
    // by handlePartChange().
    std::exchange(m_settings, nullptr)->dispose();
    m_screen.enableButtonsCamber(true);
    dispatchEvent(CHANGED);
}

} // namespace gearwick
