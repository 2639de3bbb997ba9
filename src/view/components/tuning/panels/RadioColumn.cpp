/*
 * Shows either a scrolling column of radio buttons or a centred notice, and reports the name of
 * the radio that is picked. Both ways of filling it start from clear, which also marks the data as
 * changed. The next draw then sizes the radios and scrolls the selected one into view.
 */
#include "view/components/tuning/panels/RadioColumn.h"

#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ToggleGroup.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/tuning/panels/PanelStyle.h"
#include "view/components/tuning/panels/XelRadio.h"

namespace gearwick {

namespace {

constexpr double ICON_GAP = 3;
constexpr double NOTICE_WIDTH = 50;

} // namespace

RadioColumn::RadioColumn(double fontSize, double indent, std::optional<double> noticeIndent)
    : m_indent(indent), m_noticeIndent(noticeIndent.value_or(indent)),
      m_notice(addNew<Label>(QString(), PanelStyle::text(fontSize, HorizontalAlign::Center))),
      m_radios(addNew<ScrollContainer>()) {
    m_notice->setWordWrap(true);
    m_notice->setWidth(NOTICE_WIDTH);
    m_notice->setTouchable(false);
    m_radios->setHorizontalScrollPolicy(ScrollPolicy::Off);
    // Also creates the first toggle group, which draw relies on.
    clear();
}

void RadioColumn::showChoices(const std::vector<Choice>& choices, const std::optional<QString>& selected, double firstY,
                              double radioHeight) {
    clear();
    m_radios->setVisible(true);
    for (const Choice& choice : choices) {
        const auto radio = makeRadio(choice);
        // The radio is not in the group yet, so the count is its index: with firstY 10 and a
        // height of 20 the radios stand at 10, 30 and 50.
        radio->setY(firstY + radioHeight * m_group->itemCount());
        radio->setHeight(radioHeight);
        // Without a selected name no choice matches, whereas an empty name matches a choice whose
        // name is empty.
        radio->setSelected(choice.name == selected);
        m_radios->addItem(radio);
        m_group->addItem(radio);
    }
    // Listens only once the group is filled, so that the selection set up above is not reported as
    // a pick.
    m_group->addEventListener(ToggleGroup::CHANGE, lifetime(), [this] {
        if (const auto radio = std::static_pointer_cast<XelRadio>(m_group->selectedItem()))
            dispatchEvent(PICKED, radio->addData);
    });
}

void RadioColumn::showNotice(const QString& text) {
    clear();
    m_notice->setText(text);
    m_notice->setVisible(true);
}

void RadioColumn::clear() {
    // A new group leaves the old one's radios and listener behind, so clearing reports no pick.
    m_group = std::make_shared<ToggleGroup>();
    m_radios->disposeItems();
    m_radios->setVisible(false);
    m_notice->setVisible(false);
    invalidate(Invalid::DATA);
}

std::shared_ptr<XelRadio> RadioColumn::makeRadio(const Choice& choice) const {
    auto radio = std::make_shared<XelRadio>();
    radio->addData = choice.name;
    radio->setLabel(choice.label);
    radio->setLabelFormat(PanelStyle::text(m_notice->format().size));
    radio->setLabelWordWrap(true);
    radio->setDefaultIcon(ButtonFactory::imageByTexture("modif_check"));
    radio->setSelectedIcon(ButtonFactory::imageByTexture("modif_checkSelected"));
    radio->setGap(ICON_GAP);
    radio->setPadding({m_indent, 0, 0, 0});
    return radio;
}

void RadioColumn::draw() {
    m_notice->setPosition(m_noticeIndent, (actualHeight() - m_notice->height()) / 2);
    m_radios->setSize(actualWidth(), actualHeight());
    for (const auto& radio : m_radios->items())
        radio->setWidth(actualWidth());
    // Only new content scrolls the column; a mere change of size leaves the user's position alone.
    if (isInvalid(Invalid::DATA))
        revealSelection();
}

void RadioColumn::revealSelection() {
    const auto selected = m_group->selectedItem();
    const bool belowView = selected && selected->bounds().bottom() > actualHeight();
    // In a column 80 high, a radio from 100 to 120 is centred by scrolling to 110 - 40 = 70. One
    // that already ends within the height leaves the column at its top.
    m_radios->scrollToPosition({0, belowView ? selected->bounds().center().y() - actualHeight() / 2 : 0});
}

} // namespace gearwick
