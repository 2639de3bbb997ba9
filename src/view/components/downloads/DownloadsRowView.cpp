/*
 * Lays out a check and a right-aligned count in one row and reports the user's toggles as a
 * bubbling event. showTexts() fills both parts and asks for a layout, and draw() then places them
 * from the row's current size and bias. The checked state is held twice, in m_checked and in the
 * check itself, and the difference between the two tells a user's change from one made in code.
 */
#include "view/components/downloads/DownloadsRowView.h"

#include "platform/runtime/Numbers.h"
#include "view/components/core/ButtonFactory.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double CONTENT_HEIGHT = 11;
constexpr Rgb COUNT_COLOR = 0x96999B;

} // namespace

DownloadsRowView::DownloadsRowView(double width, EventType<> changeEvent)
    : m_check(ButtonFactory::check({})), m_countLabel(addNew<MultilingualLabel>()) {
    setWidth(width);
    m_countLabel->setTouchable(false);
    m_check->setHeight(CONTENT_HEIGHT);
    // setChecked() stores m_checked before it selects the check, so a CHANGE that this causes
    // finds both equal and nothing bubbles.
    m_check->addEventListener(CHANGE, lifetime(), [this, changeEvent] {
        if (std::exchange(m_checked, m_check->isSelected()) != m_check->isSelected())
            bubbleEvent(changeEvent);
    });
    addChild(m_check);
}

bool DownloadsRowView::isSelectedForDownload() const {
    return m_checked;
}

void DownloadsRowView::initialize() {
    const auto size = static_cast<double>(fontSize);
    m_check->setTextFormat({Font::ARIAL, size, Color::CHROME});
    m_countLabel->setTextFormat({Font::ARIAL, size, COUNT_COLOR});
}

void DownloadsRowView::draw() {
    // A row of height 27 and bias 5 gives (27 + 5 - 11) / 2, cut to 10; a plain row of 22 gives 5.
    const int top = truncateToInt((actualHeight() + bias - CONTENT_HEIGHT) / 2);
    m_countLabel->setPosition(actualWidth() - m_countLabel->width(),
                              top + (CONTENT_HEIGHT - m_countLabel->height()) / 2);
    m_check->setY(top);
    m_check->setMaxWidth(m_countLabel->x());
    // The rectangle is in the check's own coordinates, so it moves up by the check's y to cover
    // the whole row.
    m_check->setTouchRect(localBounds().translated(0, -top));
}

void DownloadsRowView::showTexts(const QString& label, const QString& count) {
    m_check->updateWithLanguage(m_language);
    m_check->setLabel(label);
    m_countLabel->updateWithLanguage(m_language);
    m_countLabel->setText(count);
    invalidate(Invalid::LAYOUT);
}

void DownloadsRowView::setChecked(bool checked) {
    m_checked = checked;
    m_check->setSelected(checked);
}

} // namespace gearwick
