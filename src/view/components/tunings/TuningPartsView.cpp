/*
 * Lays out the part slots of a car in columns, filled from top to bottom and then to the right.
 * setCar() builds nothing itself: the rows are replaced in draw() once the data is invalid. Row
 * sizes come from the height given to the constructor, so a later resize changes the container but
 * not its rows.
 */
#include "view/components/tunings/TuningPartsView.h"

#include "model/cars/Car.h"
#include "platform/controls/FormFactor.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Quad.h"
#include "view/components/tuning/cells/TunedPartView.h"

namespace gearwick {

namespace {

constexpr int PADDING = 10;
constexpr int PHONE_ROWS = 3;
constexpr int TABLET_ROWS = 4;
constexpr int FIRST_ROW_Y = 5;
constexpr int ROW_WIDTH = 170;
constexpr int ROW_GAP = 2;
constexpr int COLUMN_GAP = 20;
constexpr int SEPARATOR_Y = 3;
constexpr Rgb SEPARATOR_COLOR = 0xDADBDB;

} // namespace

TuningPartsView::TuningPartsView(int initialHeight)
    : m_initialHeight(initialHeight), m_container(addNew<ScrollContainer>()) {
    m_container->setVerticalScrollPolicy(ScrollPolicy::Off);
    m_container->setPadding(QMarginsF() + PADDING);
}

void TuningPartsView::setCar(std::shared_ptr<const Car> car) {
    assign(m_car, std::move(car), Invalid::DATA);
}

void TuningPartsView::draw() {
    if (isInvalid(Invalid::SIZE))
        m_container->setSize(actualWidth(), actualHeight());
    if (isInvalid(Invalid::DATA)) {
        m_container->disposeItems();
        if (m_car)
            addParts();
        m_container->scrollToPosition({0, 0});
    }
}

void TuningPartsView::addParts() {
    const int rowsPerColumn = isPhone() ? PHONE_ROWS : TABLET_ROWS;
    const int columnHeight = m_initialHeight - 2 * PADDING;
    // Whole pixels: for a height of 70 the column is 50 high, which gives a pitch of 16 on a phone
    // and 12 otherwise.
    const int rowPitch = columnHeight / rowsPerColumn;

    for (int index = 0; const auto& slot : m_car->editablePartSlots()) {
        // The division drops its remainder before the multiplication. With three rows to a column,
        // index 4 lands in column 1 at x = 190, place 1.
        const int x = index / rowsPerColumn * (ROW_WIDTH + COLUMN_GAP);
        const int place = index++ % rowsPerColumn;
        // Only the first row of a column brings a separator, and the first column has none. For x
        // = 190 it stands at 180, mid-gap.
        if (x > 0 && place == 0)
            m_container->addNewItem<Quad>(1, columnHeight, SEPARATOR_COLOR)
                ->setPosition(x - COLUMN_GAP / 2.0, SEPARATOR_Y);

        const auto row = m_container->addNewItem<TunedPartView>();
        row->setPosition(x, FIRST_ROW_Y + place * rowPitch);
        row->setSize(ROW_WIDTH, rowPitch - ROW_GAP);
        if (m_language)
            row->updateWithLanguage(*m_language);
        row->setPartSlot(slot);
    }
}

} // namespace gearwick
