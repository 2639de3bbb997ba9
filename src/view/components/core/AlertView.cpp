/*
 * Shows a plain text in a toast or box, in a font size fitted to its longest word. show()
 * constructs the alert, which settles the buttons, then sets the text and presents it. setText()
 * only prepares the label and invalidates the alert; draw() then fits the panel around the label's
 * height.
 */
#include "view/components/core/AlertView.h"

#include "platform/runtime/Numbers.h"
#include "view/components/core/MultilingualLabel.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr int MIN_FONT_SIZE = 4;

QString buttonTitle(const QString& key) {
    return AlertView::language().translate("mob_signup", key).toUpper();
}

/// Two frequent messages have a place of their own.
std::optional<double> fixedTopOf(const QString& text) {
    // The text is compared with the translation in the current language, so a text in another
    // language gets the computed top instead.
    if (text == AlertView::language().translate("mob_alertsAndOverlays", "loadingParts"))
        return 28;
    if (text == AlertView::language().translate("mob_alertsAndOverlays", "savedToCameraRoll"))
        return 20;
    return std::nullopt;
}

} // namespace

std::shared_ptr<AlertView> AlertView::show(const QString& text, Seconds hideTimeout, bool simple,
                                           const ResultHandler& resultHandler) {
    auto alert = std::make_shared<AlertView>(simple, resultHandler);
    alert->setText(text);
    alert->present(hideTimeout);
    return alert;
}

std::shared_ptr<AlertView> AlertView::showBox(const QString& text, const ResultHandler& resultHandler) {
    return show(text, NO_TIMEOUT, false, resultHandler);
}

void AlertView::hideAlertView(const std::shared_ptr<AlertView>& alertView) {
    if (alertView)
        alertView->hide();
}

// Tries one size after another downward until the longest word fits. From 15, it measures 15 down
// to 5; MIN_FONT_SIZE is returned unmeasured, even if the word is still too wide.
int AlertView::calcOptimalFontSizeForWidth(const QString& text, int fontSize, double maxWidth,
                                           const Language& language) {
    const QStringList words = text.split(' ');
    const auto ruler = std::make_shared<MultilingualLabel>();
    ruler->updateWithLanguage(language);
    // The longest word is the one with the most characters, not the widest. split() returns at
    // least one entry even for an empty text, so there is always an element to dereference.
    ruler->setText(*std::max_element(words.begin(), words.end(),
                                     [](const QString& a, const QString& b) { return a.size() < b.size(); }));
    for (; fontSize > MIN_FONT_SIZE; --fontSize) {
        ruler->setTextFormat({Font::ARIAL, static_cast<double>(fontSize)});
        if (ruler->width() <= maxWidth)
            break;
    }
    return fontSize;
}

AlertView::AlertView(bool simple, const ResultHandler& resultHandler)
    : Alert(simple), m_label(addNew<MultilingualLabel>(messageFormat())) {
    m_label->setWordWrap(true);
    m_label->setWidth(contentWidth());
    if (simple)
        return;
    if (resultHandler)
        addButton(buttonTitle("yes"), Color::ACCENT, resultHandler, true);
    // Without a result handler this is the box's only button; in a question it stands to the right
    // of yes.
    addButton(buttonTitle(resultHandler ? "no" : "close"), Color::SECONDARY_BUTTON, resultHandler, false);
}

const QString& AlertView::text() const {
    return m_label->text();
}

void AlertView::setText(const QString& text) {
    // Starting from the standard format, not the label's present one, lets a short text return to
    // full size after a long one.
    TextFormat format = messageFormat();
    if (Language::hasCurrent())
        format.size = calcOptimalFontSizeForWidth(text, truncateToInt(format.size), contentWidth(), language());
    m_label->setTextFormat(format);
    m_label->updateWithLanguage(language());
    m_label->setText(text);
    invalidate(Invalid::DATA);
}

void AlertView::updateWithLanguage(const Language& language) {
    m_label->updateWithLanguage(language);
}

void AlertView::draw() {
    // layoutAround() is needed even for a message with a fixed top, because it also sizes and
    // centres the panel.
    const double top = layoutAround(m_label->height());
    m_label->setPosition(PADDING, fixedTopOf(text()).value_or(top));
}

} // namespace gearwick
