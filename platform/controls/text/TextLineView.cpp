/*
 * Shows one laid-out line through a window of a given width. The block measures the whole text,
 * and m_scroll is how far the window has moved along it: places in the text lose m_scroll on their
 * way to the view, and a pointer's x gains it on the way back. As setView scrolls by the current
 * block, a new text has to be set before the view that belongs to it.
 */
#include "platform/controls/text/TextLineView.h"

#include "platform/controls/text/TextBlock.h"
#include "platform/display/Painter.h"

namespace gearwick {

namespace {

constexpr double CARET_WIDTH = 1;
constexpr double UNDERLINE_HEIGHT = 1;
/// Both white and black text can be read on it.
constexpr Rgb SELECTION_COLOR = 0x4A84C4;

} // namespace

// An empty text gets a block too, so the other methods can use m_block without a check.
TextLineView::TextLineView() : m_block(std::make_unique<TextBlock>(m_text, m_format, TextBlock::Options{})) {}

// Defined here because the block's destructor needs the complete TextBlock.
TextLineView::~TextLineView() = default;

void TextLineView::setText(const QString& text, const TextFormat& format) {
    if (text == m_text && format == m_format)
        return;
    m_text = text;
    m_format = format;
    m_block = std::make_unique<TextBlock>(m_text, m_format, TextBlock::Options{});
    m_picture.clear();
    requestRedraw();
}

void TextLineView::setView(double width, std::optional<Editing> editing) {
    m_width = width;
    m_editing = editing;
    if (editing) {
        // The caret's own width is set aside, so that it still shows after the last character.
        const double room = std::max(0.0, width - CARET_WIDTH);
        const double caret = m_block->caretX(editing->caret);
        const double end = std::max(caret, m_block->caretX(static_cast<int>(m_text.size())));
        // Scrolls no further than the caret requires, and leaves no gap after the text. With a
        // room of 100, a caret at 250 and an end at 300, a scroll of 0 becomes 150. If the text
        // then shrinks to 180 with the caret at its end, 150 becomes 80.
        m_scroll = std::max(0.0, std::min(std::clamp(m_scroll, caret - room, caret), end - room));
    } else {
        m_scroll = 0;
    }
    requestRedraw();
}

void TextLineView::setCaretLit(bool lit) {
    if (std::exchange(m_caretLit, lit) != lit)
        requestRedraw();
}

QRectF TextLineView::caretRect() const {
    const int caret = m_editing ? m_editing->caret : 0;
    return span(caret, caret).adjusted(0, 0, CARET_WIDTH, 0);
}

int TextLineView::caretAt(double x) const {
    return m_block->caretAt(x + m_scroll);
}

QRectF TextLineView::localBounds() const {
    return {0, 0, m_width, m_block->size().height()};
}

void TextLineView::render(Painter& painter) {
    const bool selects = m_editing && m_editing->caret != m_editing->anchor;
    // Drawn before the text so that it lies behind it, and clipped because a selection can reach
    // beyond the view.
    if (selects)
        painter.fillRect(span(m_editing->anchor, m_editing->caret) & localBounds(), SELECTION_COLOR);
    if (!m_text.isEmpty())
        m_picture.draw(painter, *m_block, localBounds().translated(m_scroll, 0), {-m_scroll, 0});
    if (m_editing && m_editing->composingLength > 0) {
        QRectF underline = span(m_editing->caret - m_editing->composingLength, m_editing->caret) & localBounds();
        underline.setTop(underline.bottom() - UNDERLINE_HEIGHT);
        painter.fillRect(underline, m_format.color);
    }
    if (m_editing && !selects && m_caretLit)
        painter.fillRect(caretRect(), m_format.color);
}

QRectF TextLineView::span(int from, int to) const {
    const QPointF start(m_block->caretX(from) - m_scroll, 0);
    const QPointF end(m_block->caretX(to) - m_scroll, m_block->size().height());
    // The anchor may stand after the caret, which would give a negative width.
    return QRectF(start, end).normalized();
}

} // namespace gearwick
