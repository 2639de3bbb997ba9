#include "platform/controls/text/TextBlock.h"

#include "platform/controls/Fonts.h"
#include "platform/runtime/Numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>

namespace gearwick {

namespace {

/// Qt rounds font sizes and line heights to whole units, so the document has this many units to the point.
constexpr double UNITS_PER_POINT = 8;
/// A text whose measured width has been rounded, and then made its limit, still fits.
constexpr double WIDTH_TOLERANCE = 0.5;

QFont documentFont(const TextFormat& format) {
    QFont font = fontNamed(format.font);
    // A size of 12 becomes 96 units. Qt accepts only pixel sizes above 0, hence the lower bound.
    font.setPixelSize(std::max(1, roundToInt(format.size * UNITS_PER_POINT)));
    if (format.bold)
        font.setBold(true);
    return font;
}

QTextOption textOption(HorizontalAlign align, bool wordWrap) {
    QTextOption option(align == HorizontalAlign::Left     ? Qt::AlignLeft
                       : align == HorizontalAlign::Center ? Qt::AlignHCenter
                                                          : Qt::AlignRight);
    // A word that is wider than the whole line is broken inside rather than left to stick out.
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    return option;
}

} // namespace

TextBlock::TextBlock(const QString& text, const TextFormat& format, const Options& options) : m_color(format.color) {
    m_document.setDefaultFont(documentFont(format));
    // Wrapping stays off at first, so that idealWidth gives the natural width of the longest line.
    m_document.setDefaultTextOption(textOption(format.align, false));
    if (options.html) {
        // Blanks and line breaks count as they do in plain text, and a link takes the colour around it.
        m_document.setDefaultStyleSheet(
            QString("body { white-space: pre-wrap } a { color: %1 }").arg(QColor(format.color).name()));
        m_document.setHtml("<body>" + text + "</body>");
    } else {
        m_document.setPlainText(text);
    }

    // A limit of 100 points allows up to 804 units. The default limit is infinite, so nothing is
    // too wide for it.
    const bool tooWide = m_document.idealWidth() > (options.widthLimit + WIDTH_TOLERANCE) * UNITS_PER_POINT;
    const double limit = options.widthLimit * UNITS_PER_POINT;
    // Kept for HTML too, even where it neither wraps nor gets an ellipsis, and suits then asks for
    // this very limit.
    if (tooWide)
        m_fittedWidth = options.widthLimit;
    if (tooWide && !options.wordWrap && !options.html)
        elide(text, limit);

    // Lines are aligned with each other only once the document has a width.
    const bool wraps = tooWide && options.wordWrap;
    m_document.setDefaultTextOption(textOption(format.align, wraps));
    m_document.setTextWidth(wraps ? limit : m_document.idealWidth());
    // Wrapped lines are often narrower than the limit. With a limit of 800 units and a longest
    // line of 600, the 200 left over decide, with the alignment, where the box begins.
    m_left = alignedOffset(format.align, std::max(0.0, m_document.textWidth() - m_document.idealWidth()));
    m_size = QSizeF(m_document.idealWidth(), m_document.size().height()) / UNITS_PER_POINT;
}

bool TextBlock::suits(double widthLimit) const {
    // A text that was fitted could break or end elsewhere under another limit, so only the same
    // one will do. One that was not fitted suits any limit that its width stays within.
    return m_fittedWidth ? *m_fittedWidth == widthLimit : m_size.width() <= widthLimit + WIDTH_TOLERANCE;
}

int TextBlock::charIndexAt(QPointF point) const {
    const QPointF target = toDocument(point);
    // An exact hit gives -1 beside the text, which passes through as it is. "abc" has a character
    // count of 4 with its closing separator, so 0 to 2 are returned and 3 becomes -1.
    const int caret = m_document.documentLayout()->hitTest(target, Qt::ExactHit);
    // The last character stands for the end of the document.
    return caret < m_document.characterCount() - 1 ? caret : -1;
}

QString TextBlock::linkAt(QPointF point) const {
    return m_document.linkAt(toDocument(point));
}

double TextBlock::caretX(int index) const {
    // The layout's own x serves without m_left, because a line that does not wrap is as wide as
    // the document and leaves no space beside it.
    const QTextLine line = m_document.firstBlock().layout()->lineAt(0);
    return line.isValid() ? line.cursorToX(index) / UNITS_PER_POINT : 0;
}

int TextBlock::caretAt(double x) const {
    const QTextLine line = m_document.firstBlock().layout()->lineAt(0);
    return line.isValid() ? line.xToCursor(x * UNITS_PER_POINT) : 0;
}

QImage TextBlock::paint(const QRectF& area, double scale) const {
    // Rounding up keeps the last partly covered pixel: 10.2 points at a scale of 2 need 21 pixels.
    QImage picture(truncateToInt(std::ceil(area.width() * scale)), truncateToInt(std::ceil(area.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    // An area without width or height gives a null image, which cannot be painted on.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(m_color));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The scale is set before the translation, so the translation counts in document units. At a
    // scale of 2, one unit is a quarter of a pixel.
    painter.scale(scale / UNITS_PER_POINT, scale / UNITS_PER_POINT);
    painter.translate(-toDocument(area.topLeft()));
    m_document.documentLayout()->draw(&painter, context);
    return picture;
}

void TextBlock::elide(const QString& text, double width) {
    const QFontMetricsF metrics(m_document.defaultFont());
    QStringList lines = text.split('\n');
    // Each line is shortened by itself, so the short ones stay whole and the line breaks survive.
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    m_document.setPlainText(lines.join('\n'));
}

QPointF TextBlock::toDocument(QPointF point) const {
    return point * UNITS_PER_POINT + QPointF(m_left, 0);
}

} // namespace gearwick
