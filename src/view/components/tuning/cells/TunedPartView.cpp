/*
 * Shows a slot's type and its selected part side by side in one row. setPartSlot() just stores the
 * slot and marks the data as invalid; the next draw() fills the labels from it and shares out the
 * width.
 */
#include "view/components/tuning/cells/TunedPartView.h"

#include "model/parts/PartSlot.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"
#include "view/components/tuning/cells/PartCaption.h"

namespace gearwick {

namespace {

constexpr double TEXT_SIZE = 7;
constexpr Rgb TYPE_COLOR = 0x2D3327;
constexpr Rgb PART_COLOR = 0x8C8F90;

} // namespace

TunedPartView::TunedPartView()
    : m_typeLabel(addNew<MultilingualLabel>(TextFormat{Font::ARIAL, TEXT_SIZE, TYPE_COLOR})),
      m_partLabel(addNew<MultilingualLabel>(TextFormat{Font::ARIAL, TEXT_SIZE, PART_COLOR, HorizontalAlign::Right})) {}

void TunedPartView::setPartSlot(std::shared_ptr<PartSlot> partSlot) {
    m_partSlot = std::move(partSlot);
    invalidate(Invalid::DATA);
}

void TunedPartView::draw() {
    if (isInvalid(Invalid::DATA) && m_partSlot)
        showPartSlot();

    // Rounded down, with the rest going to the right label: a width of 101 is split into 50 and
    // 51.
    const double half = std::floor(actualWidth() / 2);
    m_typeLabel->setSize(half, actualHeight());
    m_partLabel->setX(half);
    m_partLabel->setSize(actualWidth() - half, actualHeight());
}

void TunedPartView::showPartSlot() {
    // Without a language the type label is left as it is. The part's caption does not depend on
    // this one, as captionOf() asks for the current language itself.
    if (m_currentLanguage) {
        m_typeLabel->setText(m_currentLanguage->translate("componentTypes", m_partSlot->name()).toUpper());
        m_typeLabel->updateWithLanguage(*m_currentLanguage);
    }
    m_partLabel->setText(m_partSlot->selectedPart ? captionOf(*m_partSlot->selectedPart) : "N/A");
}

} // namespace gearwick
