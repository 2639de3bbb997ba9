/*
 * Builds a message box from a label and one button for each choice, with its height following the
 * wrapped text. show() creates the box and presents it with its timeout. In finish mode hide()
 * does nothing, and draw() stretches the background far past the box.
 */
#include "view/components/core/CustomAlertView.h"

#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double WIDTH = 300;
constexpr double BUTTON_ROW_HEIGHT = 30;
constexpr double SAVED_MESSAGE_TOP = 20;
/// How far the panel reaches beyond the box in finish mode: off any screen.
constexpr double COVER_MARGIN = 1000;

} // namespace

std::shared_ptr<CustomAlertView> CustomAlertView::show(const QString& text, const std::vector<Choice>& choices,
                                                       Seconds hideTimeout, bool finishAlert) {
    auto alert = std::make_shared<CustomAlertView>(text, choices, finishAlert);
    alert->present(hideTimeout);
    return alert;
}

CustomAlertView::CustomAlertView(const QString& text, const std::vector<Choice>& choices, bool finishAlert)
    : Alert(false, WIDTH), m_label(addNew<MultilingualLabel>(messageFormat())), m_finishAlert(finishAlert) {
    m_label->setWordWrap(true);
    // The wrapped text needs a fixed width before its height means anything to draw().
    m_label->setWidth(contentWidth());
    m_label->setText(text);
    m_label->updateWithLanguage(Language::current());
    // The first choice is recognised by its address, so the loop has to take references and not
    // copies.
    for (const Choice& choice : choices)
        addButton(choice.title, &choice == &choices.front() ? Color::ACCENT : Color::SECONDARY_BUTTON,
                  choice.resultHandler, true);
}

void CustomAlertView::hide() {
    if (!m_finishAlert)
        fadeOut();
}

void CustomAlertView::updateWithLanguage(const Language& language) {
    m_label->updateWithLanguage(language);
}

void CustomAlertView::draw() {
    const double top = layoutAround(m_label->height());
    // The message is recognised by its whole text in the current language; other texts take the
    // position that the layout gives.
    const bool saved = m_label->text() == Language::current().translate("mob_alertsAndOverlays", "savedToCameraRoll");
    m_label->setPosition(PADDING, saved ? SAVED_MESSAGE_TOP : top);
    if (m_finishAlert) {
        // A box 300 wide gets a background 2300 wide that starts at -1000.
        background().setPosition(-COVER_MARGIN, -COVER_MARGIN);
        background().setSize(actualWidth() + 2 * COVER_MARGIN, actualHeight() + 2 * COVER_MARGIN);
    }
}

double CustomAlertView::heightFor(double contentHeight) const {
    // A label 60 high needs 90 plus the padding above and below.
    return 2 * PADDING + contentHeight + BUTTON_ROW_HEIGHT;
}

} // namespace gearwick
