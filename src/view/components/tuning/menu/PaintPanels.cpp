/*
 * Manages two colour panels, one for a single slot and one for the whole car, and the rows of
 * colours that belong to them. changeSlot() picks the panel and throws away the rows of the slot
 * before. The car's row is made right there, while a slot's row is made by openColorSelection()
 * and destroyed when closeColorSelection() has slid it away. Size, palette, language and
 * availability are kept here, because a row made later has to start with them.
 */
#include "view/components/tuning/menu/PaintPanels.h"

#include "model/parts/PartSlot.h"
#include "platform/display/Tween.h"
#include "platform/runtime/Numbers.h"
#include "view/components/core/Style.h"
#include "view/components/tuning/panels/TuningColorsView.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"

namespace gearwick {

namespace {

constexpr double SLOT_ROW_X = TuningSelectedColorView::OPENED_WIDTH;
constexpr double CAR_ROW_X = 70;
constexpr Seconds SLIDE_DURATION = 0.3s;

// The member is emptied before the row is disposed of, so nothing that runs meanwhile finds the
// old row in it. An empty member is left alone.
void discard(std::shared_ptr<TuningColorsView>& row) {
    if (const auto old = std::exchange(row, nullptr))
        old->dispose();
}

} // namespace

PaintPanels::PaintPanels() {
    m_slotPanel = addNew<TuningSelectedColorView>();
    m_slotPanel->setName("colorPanel");
    m_slotPanel->showsIconForCustomColors = false;

    m_carPanel = addNew<TuningSelectedColorView>();
    m_carPanel->showsIconForCustomColors = false;
    m_carPanel->showsOnlyMaterials = true;
    m_carPanel->setVisible(false);
}

void PaintPanels::layout(QSizeF size) {
    m_size = size;
    m_slotPanel->setHeight(size.height());
    m_carPanel->setHeight(size.height());
    layoutRows();
}

void PaintPanels::updateWithLanguage(const Language& language) {
    m_language = language;
    m_slotPanel->updateWithLanguage(language);
    m_carPanel->updateWithLanguage(language);
    for (const auto& row : {m_slotRow, m_carRow}) {
        if (row)
            row->updateWithLanguage(language);
    }
}

void PaintPanels::changeSlot(const std::shared_ptr<PartSlot>& partSlot) {
    // Reset together with the row it describes; otherwise the next openColorSelection() would take
    // the row for opened and do nothing.
    m_opened = false;
    m_slotPanel->close(false);
    discard(m_slotRow);
    discard(m_carRow);

    const bool isWholeCar = partSlot->dummy;
    m_slotPanel->setVisible(!isWholeCar);
    m_carPanel->setVisible(isWholeCar);
    (isWholeCar ? m_carPanel : m_slotPanel)->setPartSlot(partSlot);
    if (isWholeCar) {
        m_carRow = addRow();
        m_carRow->setX(CAR_ROW_X);
        layoutRows();
    }
}

void PaintPanels::refresh(const std::shared_ptr<PartSlot>& partSlot) {
    // The car's panel keeps what changeSlot() gave it.
    m_slotPanel->setPartSlot(partSlot);
}

void PaintPanels::openColorSelection() {
    if (std::exchange(m_opened, true))
        return;
    // A row that is still sliding away is used again and turns back. A new one gets its size
    // first, because its starting place, just outside the left edge, is taken from its width.
    if (!m_slotRow) {
        m_slotRow = addRow();
        layoutRows();
        m_slotRow->setX(-m_slotRow->width());
    }
    // The setting may have changed while there was no row to apply it to.
    setAvailable(*m_slotRow, m_colorsViewEnabled);
    tween(m_slide.renew(), *m_slotRow, SLIDE_DURATION).x(SLOT_ROW_X);
    m_slotPanel->open();
}

void PaintPanels::closeColorSelection() {
    // Opening sets the flag and makes the row together, so a set flag means that there is a row to
    // slide.
    if (!std::exchange(m_opened, false))
        return;
    tween(m_slide.renew(), *m_slotRow, SLIDE_DURATION).x(-m_slotRow->width()).onComplete([this] {
        discard(m_slotRow);
    });
    m_slotPanel->close();
}

void PaintPanels::setColorsViewEnabled(bool enabled) {
    m_colorsViewEnabled = enabled;
    if (m_slotRow)
        setAvailable(*m_slotRow, enabled);
}

std::shared_ptr<TuningColorsView> PaintPanels::addRow() {
    auto row = std::make_shared<TuningColorsView>();
    row->partColors = m_palette;
    row->initialHeight = truncateToInt(m_size.height());
    row->updateWithLanguage(m_language.value_or(Language::current()));
    addChildAt(row, 0);
    return row;
}

void PaintPanels::layoutRows() {
    // A row reaches from its resting place to the right edge: with a total width of 400 the car's
    // row is 400 - 70 = 330 wide.
    if (m_slotRow)
        m_slotRow->setSize(m_size.width() - SLOT_ROW_X, m_size.height());
    if (m_carRow)
        m_carRow->setSize(m_size.width() - CAR_ROW_X, m_size.height());
}

} // namespace gearwick
