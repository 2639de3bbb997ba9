/*
 * Shows a wheel's rotation, camber and offset options in three rows and turns the selection into
 * the name of a state. setPartSlot() fills the rows from the names of the wheel's states while
 * reporting is off. After that, a change in a row calls doChangeData(), which joins the selected
 * ids into a name, looks it up in the wheel and bubbles the result.
 */
#include "view/components/tuning/panels/TuningDiskSettingsView.h"

#include "model/parts/PartDisk.h"
#include "model/parts/PartSlot.h"
#include "platform/controls/List.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/tuning/panels/CamberItemRenderer.h"
#include "view/components/tuning/panels/DiskOption.h"
#include "view/components/tuning/panels/PanelGround.h"
#include "view/components/tuning/panels/TuningSelectedStateView.h"

#include <QScopedValueRollback>

namespace gearwick {

namespace {

constexpr double FIRST_ROW_Y = 1.5;
// The first column, 22 wide, holds the icons, so with the gap the rows start at 24.
constexpr double ROW_X = TuningDiskSettingsView::ITEM_WIDTH + TuningDiskSettingsView::ITEM_HGAP;
constexpr QSizeF ICON_SIZE{14, 13};
constexpr QSizeF CLOSE_BUTTON_SIZE{8, 9};
constexpr double CLOSE_BUTTON_MARGIN = 3;

std::shared_ptr<PartDisk> wheelOf(const std::shared_ptr<PartSlot>& slot) {
    // The result is null for a missing slot, for a slot without a part and for a part that is no
    // PartDisk; the callers accept all three.
    return slot ? std::dynamic_pointer_cast<PartDisk>(slot->selectedPart) : nullptr;
}

QString stateNameOf(const std::shared_ptr<PartDisk>& wheel) {
    const auto state = wheel ? wheel->selectedState() : nullptr;
    return state ? state->nameOfState : QString();
}

/// Fills a row with the options that occur in the wheel's states, and selects the one of its present state.
void offer(List<const DiskOption*>& row, std::span<const DiskOption> options, const std::shared_ptr<PartDisk>& wheel) {
    // The row keeps pointers into `options`, so that storage has to outlive the row.
    std::vector<const DiskOption*> offered;
    const DiskOption* selected = nullptr;
    for (const DiskOption& option : options) {
        // A state's name is made of option ids, so an option is offered if its id occurs in at
        // least one name.
        const auto hasOption = [&](const auto& state) { return state.first.contains(option.id); };
        if (wheel && std::ranges::any_of(wheel->states(), hasOption))
            offered.push_back(&option);
        // If several ids occur in the present name, the last one wins; if none does, the row is
        // left without a selection.
        if (stateNameOf(wheel).contains(option.id))
            selected = &option;
    }
    row.setItems(offered);
    row.setSelectedItem(selected);
}

QString selectedId(const List<const DiskOption*>& row) {
    return row.selectedItem() ? row.selectedItem()->id : QString();
}

} // namespace

TuningDiskSettingsView::TuningDiskSettingsView() : m_ground(addNew<PanelGround>(PanelGround::Edge::Right)) {
    setMeasuredSize(WIDTH, HEIGHT);
    m_rotationRow = addRow(0, "icon_camber_rotate");
    m_camberRow = addRow(1, "icon_camber");
    m_offsetRow = addRow(2, "icon_camber_wide");

    m_closeButton = ButtonFactory::circleButton("btn_camber_close");
    m_closeButton->setSize(CLOSE_BUTTON_SIZE.width(), CLOSE_BUTTON_SIZE.height());
    m_closeButton->addEventListener(Button::TRIGGERED, lifetime(), [this] { dispatchEvent(CLOSE); });
    addChild(m_closeButton);
}

std::shared_ptr<TuningDiskSettingsView::Row> TuningDiskSettingsView::addRow(int line, const QString& icon) {
    const double top = FIRST_ROW_Y + line * (ITEM_HEIGHT + ITEM_VGAP);
    const auto image = ButtonFactory::imageByTexture(icon);
    image->setSize(ICON_SIZE.width(), ICON_SIZE.height());
    image->setPosition((ITEM_WIDTH - ICON_SIZE.width()) / 2, top + (ITEM_HEIGHT - ICON_SIZE.height()) / 2);
    addChild(image);

    auto row = addNew<Row>();
    row->setPosition(ROW_X, top);
    row->setLayout(HorizontalLayout{.gap = ITEM_HGAP});
    row->setItemRenderer<CamberItemRenderer>(ITEM_WIDTH, ITEM_HEIGHT);
    row->setVirtual(false);
    row->setClipContent(false);
    row->addEventListener(CHANGE, lifetime(), [this] { doChangeData(); });
    // The listener belongs to the row, so it takes a plain pointer; a shared one would make the
    // row keep itself alive.
    row->addEventListener(ListItemRenderer::ITEM_SELECTED_AGAIN, lifetime(), [list = row.get()](Event& event) {
        // Further up it would be taken for a second tap on the wheel.
        event.stopPropagation();
        // A second tap on the selected option switches it off.
        list->clearSelection();
    });
    return row;
}

void TuningDiskSettingsView::setPartSlot(std::shared_ptr<PartSlot> partSlot) {
    m_partSlot = std::move(partSlot);
    // Filling the rows one by one changes their selections, which would report half-set
    // combinations as the user's choice. The rollback restores the flag on every way out of the
    // method.
    const QScopedValueRollback silence(m_dispatches, false);
    const auto wheel = wheelOf(m_partSlot);
    offer(*m_rotationRow, DiskOption::rotations(), wheel);
    offer(*m_camberRow, DiskOption::cambers(), wheel);
    offer(*m_offsetRow, DiskOption::offsets(), wheel);
}

void TuningDiskSettingsView::doChangeData(bool neonOn) {
    const auto wheel = wheelOf(m_partSlot);
    if (!m_dispatches || !wheel)
        return;
    // Neon is no choice of these rows, so it is carried over from the present state and survives a
    // change of camber.
    const QString neon = neonOn || stateNameOf(wheel).contains(StateName::NEON) ? StateName::NEON : QString();
    // The order has to match the names of the wheel's states, because the lookup is by the whole
    // name. Empty ids are dropped so that no stray hyphen is left: with only camber "a" and
    // rotation "b" selected, the name is "a-b".
    QStringList ids{selectedId(*m_camberRow), neon, selectedId(*m_offsetRow), selectedId(*m_rotationRow)};
    ids.removeAll(QString());
    const QString name = ids.join('-');
    // A combination that the wheel does not have falls back to neon alone, or to the empty name
    // without neon.
    bubbleEvent(TuningSelectedStateView::STATE_SELECTED, {wheel->getState(name) ? name : neon});
}

void TuningDiskSettingsView::draw() {
    m_ground->cover(actualSize());
    m_closeButton->setPosition(actualWidth() - CLOSE_BUTTON_SIZE.width() - CLOSE_BUTTON_MARGIN, CLOSE_BUTTON_MARGIN);
    // The first row leaves a cell's room for the close button.
    m_rotationRow->setSize(actualWidth() - ROW_X - ITEM_WIDTH, ITEM_HEIGHT);
    // At the default width of 120 these two rows are 96 wide, enough for four cells with their
    // gaps; the first is 74 wide and holds three.
    m_camberRow->setSize(actualWidth() - ROW_X, ITEM_HEIGHT);
    m_offsetRow->setSize(actualWidth() - ROW_X, ITEM_HEIGHT);
}

} // namespace gearwick
