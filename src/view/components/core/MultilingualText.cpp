/*
 * Keeps the requested format apart from the language's font choice and builds the applied format
 * from both after each change, so setters and language updates can come in any order.
 */
#include "view/components/core/MultilingualText.h"

namespace gearwick {

void MultilingualText::setTextFormat(TextFormat format) {
    m_textFormat = std::move(format);
    refreshFormat();
}

void MultilingualText::setTextColor(Rgb color) {
    m_textFormat.color = color;
    refreshFormat();
}

void MultilingualText::updateWithLanguage(const Language& language) {
    m_embeddedFont = language.supportsEmbeddedFont();
    refreshFormat();
}

void MultilingualText::refreshFormat() {
    applyFormat(
        {m_embeddedFont ? m_textFormat.font : QString(), m_textFormat.size, m_textFormat.color, m_textFormat.align});
}

} // namespace gearwick
