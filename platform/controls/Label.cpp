/*
 * Lays text out when it is first needed and paints it through a kept picture. Setters for text,
 * format, wrapping and HTML drop both; block() lays the text out again at the next question about
 * size, characters, links or drawing. Points pass through textOrigin(), which combines padding and
 * alignment.
 */
#include "platform/controls/Label.h"

#include "platform/controls/text/TextBlock.h"

namespace gearwick {

namespace {

/// How far accents and slanted letters may reach out of their lines, as a share of the font size.
constexpr double OVERHANG = 0.25;

} // namespace

Label::Label(QString text, TextFormat format) : m_text(std::move(text)), m_format(std::move(format)) {
    setHitsAsWhole(true);
}

// Defined here because destroying m_block needs the complete TextBlock, which the header only
// declares.
Label::~Label() = default;

void Label::setText(QString text) {
    if (assign(m_text, std::move(text), Invalid::DATA))
        forgetLayout();
}

QString Label::plainText() const {
    return m_html ? block().plainText() : m_text;
}

void Label::setFormat(TextFormat format) {
    if (assign(m_format, std::move(format), Invalid::STYLES))
        forgetLayout();
}

void Label::setWordWrap(bool wrap) {
    if (assign(m_wordWrap, wrap, Invalid::STYLES))
        forgetLayout();
}

void Label::setHtml(bool html) {
    if (assign(m_html, html, Invalid::STYLES))
        forgetLayout();
}

void Label::setPadding(QMarginsF padding) {
    // The layout needs no explicit reset: block() works out its width limit from the padding and
    // rebuilds if the old layout does not suit it.
    if (assign(m_padding, padding, Invalid::STYLES))
        requestRedraw();
}

QSizeF Label::textSize() const {
    return block().size();
}

int Label::charIndexAt(QPointF local) const {
    return block().charIndexAt(local - textOrigin());
}

QString Label::linkAt(QPointF local) const {
    return block().linkAt(local - textOrigin());
}

void Label::render(Painter& painter) {
    if (!m_text.isEmpty())
        m_picture.draw(painter, block(), textArea(), textOrigin());
    Control::render(painter);
}

QRectF Label::textArea() const {
    // Grows the block on all four sides: a font size of 20 adds 5 to each.
    return QRectF(QPointF(), textSize()) + (QMarginsF() + m_format.size * OVERHANG);
}

QRectF Label::drawnBounds() const {
    // The text lands on the pixel nearest to its origin.
    constexpr QMarginsF SNAPPING(1, 1, 1, 1);
    const QRectF text = m_text.isEmpty() ? QRectF() : textArea().translated(textOrigin()) + SNAPPING;
    return Control::drawnBounds() | localBounds() | text;
}

QSizeF Label::measure() const {
    return textSize().grownBy(m_padding);
}

void Label::onDispose() {
    forgetLayout();
    Control::onDispose();
}

void Label::forgetLayout() {
    m_block.reset();
    m_picture.clear();
    requestRedraw();
}

// The returned reference lasts only until the next rebuild or forgetLayout(), so callers use it at
// once.
const TextBlock& Label::block() const {
    // An explicit width of 200 with 10 of padding on either side leaves 180; padding wider than
    // the label gives 0, not a negative limit.
    const double limit = std::max(0.0, explicitWidth().value_or(maxWidth()) - m_padding.left() - m_padding.right());
    if (!m_block || !m_block->suits(limit)) {
        m_block = std::make_unique<TextBlock>(m_text, m_format, TextBlock::Options{m_html, m_wordWrap, limit});
        // The picture shows the replaced block, so it must go too.
        m_picture.clear();
    }
    return *m_block;
}

QPointF Label::textOrigin() const {
    const double freeSpace = actualWidth() - measure().width();
    return {m_padding.left() + alignedOffset(m_format.align, freeSpace), m_padding.top()};
}

} // namespace gearwick
