/*
 * Stacks a title and a message in one alert and lays them out as a single block of content. The
 * constructor creates both labels, show() adds the buttons of a box and presents it, and draw()
 * places the labels once their heights are known.
 */
#include "view/components/core/AlertViewHL.h"

#include "view/components/core/HyperlinkTextFieldTextRenderer.h"
#include "view/components/core/Style.h"

namespace gearwick {

std::shared_ptr<AlertViewHL> AlertViewHL::show(const QString& textOfTitle, const QString& text, const QString& leftText,
                                               const QString& rightText, Seconds hideTimeout, bool simple,
                                               const Callback<void(bool)>& resultHandler) {
    auto alert = std::make_shared<AlertViewHL>(textOfTitle, text, simple);
    if (!simple && resultHandler)
        alert->addButton(leftText.toUpper(), Color::ACCENT, resultHandler, true);
    if (!simple)
        alert->addButton(rightText.toUpper(), Color::SECONDARY_BUTTON, resultHandler, false);
    alert->present(hideTimeout);
    return alert;
}

AlertViewHL::AlertViewHL(const QString& textOfTitle, const QString& text, bool simple) : Alert(simple) {
    TextFormat titleFormat = messageFormat();
    // The title is 17 in a toast and 12 in a box, two above the message.
    titleFormat.size += 2;
    titleFormat.bold = true;
    m_title = addText(textOfTitle, titleFormat);
    m_message = addText(text, messageFormat());
}

void AlertViewHL::draw() {
    // A title 20.4 high puts the message 31 below the title's top; a message 40 high then makes
    // the content 71 high.
    const double messageOffset = std::ceil(m_title->height()) + PADDING;
    const double top = layoutAround(messageOffset + m_message->height());
    m_title->setPosition(PADDING, top);
    m_message->setPosition(PADDING, top + messageOffset);
}

std::shared_ptr<Label> AlertViewHL::addText(const QString& html, const TextFormat& format) {
    auto label = addNew<HyperlinkTextFieldTextRenderer>(html, format);
    label->setWordWrap(true);
    // The width must be fixed for the text to wrap inside the padding, and draw() relies on the
    // height that results.
    label->setWidth(contentWidth());
    return label;
}

} // namespace gearwick
