/*
 * Draws a language's two-letter name between a background and a separator line. The base class
 * drives the data, selection and layout steps, and this class fills them in. getShortname() is
 * static so that the picker's button can show the same text as the rows.
 */
#include "view/components/languages/LanguageItemRenderer.h"

#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

constexpr int FONT_SIZE = 10;
constexpr Rgb TEXT_COLOR = 0x2B3233;
constexpr Rgb SELECTED_TEXT_COLOR = 0xCCCCCC;
constexpr Rgb BACKGROUND_COLOR = 0xE6E6E6;
constexpr double BACKGROUND_INSET = 2;
constexpr double SEPARATOR_INSET = 5;
constexpr double SEPARATOR_HEIGHT = 1;
constexpr double SEPARATOR_ALPHA = 0.75;

} // namespace

LanguageItemRenderer::LanguageItemRenderer() {
    fontSize = FONT_SIZE;
}

// A code of one letter is returned whole, since left() takes at most what is there.
QString LanguageItemRenderer::getShortname(const std::optional<Language>& language) {
    return language && !language->code.isEmpty() ? language->code.left(2).toUpper() : "N/A";
}

// Children added later lie on top, so the background must be added before the base class
// initialises, and the separator after it.
void LanguageItemRenderer::initialize() {
    m_background = addNew<Quad>(0, 0, BACKGROUND_COLOR);
    ListItemRenderer::initialize();
    m_separator = addNew<Quad>(0, 0, TEXT_COLOR);
    m_separator->setAlpha(SEPARATOR_ALPHA);
}

void LanguageItemRenderer::commitData() {
    label()->setText(getShortname(language()));
}

void LanguageItemRenderer::commitSelection() {
    ListItemRenderer::commitSelection();
    setTextColor(isSelected() ? SELECTED_TEXT_COLOR : TEXT_COLOR);
}

void LanguageItemRenderer::layout() {
    // Cut to a whole number: with a LABEL_HEIGHT of 12, say, a row of 35 would put the label at
    // 11, not 11.5.
    label()->setY(truncateToInt((actualHeight() - LABEL_HEIGHT) / 2));
    label()->setSize(actualWidth(), actualHeight() - label()->y());
    m_background->setX(BACKGROUND_INSET);
    m_background->setSize(actualWidth() - 2 * BACKGROUND_INSET, actualHeight());
    m_separator->setPosition(SEPARATOR_INSET, actualHeight() - SEPARATOR_HEIGHT);
    m_separator->setSize(actualWidth() - 2 * SEPARATOR_INSET, SEPARATOR_HEIGHT);
}

} // namespace gearwick
