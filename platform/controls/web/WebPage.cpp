/*
 * Lays out a page with Qt's rich text and fits its pictures in as they arrive. The constructor
 * parses the HTML and makes one WebPicture for each element of the markup, in the same order, so
 * one index serves both lists. A picture that changes passes its frame to the document, has the
 * sizes worked out again while the page is still loading, and leads to CHANGED. COMPLETE follows
 * once, when no picture is loading any more.
 */
#include "platform/controls/web/WebPage.h"

#include "platform/controls/Fonts.h"
#include "platform/controls/web/WebPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>

namespace gearwick {

namespace {

constexpr int FONT_SIZE = 12;
constexpr double LIST_INDENT = 24;
constexpr QRgb TEXT_COLOR = 0x222222;
constexpr auto STYLE_SHEET = "a { color: #1A5FB4 }";
/// Qt takes a side of 0 for one that is not given.
constexpr QSizeF SMALLEST_PICTURE{1, 1};

std::vector<QTextFragment> fragmentsOf(const QTextDocument& document) {
    std::vector<QTextFragment> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto entry = block.begin(); !entry.atEnd(); ++entry)
            fragments.push_back(entry.fragment());
    }
    return fragments;
}

} // namespace

// The parser reads m_address, so that member has to be declared before m_markup.
WebPage::WebPage(const QString& html, QUrl address)
    : m_address(std::move(address)), m_markup(PageMarkup::parse(html, m_address)) {
    QFont font = fontNamed("Arial");
    font.setPixelSize(FONT_SIZE);
    m_document.setDefaultFont(font);
    m_document.setIndentWidth(LIST_INDENT);
    m_document.setDefaultStyleSheet(STYLE_SHEET);
    m_document.setHtml(m_markup.html);

    for (std::size_t index = 0; index < m_markup.pictures.size(); ++index) {
        const Callback<void()> changed{lifetime(), [this, index] { handlePictureChanged(index); }};
        m_pictures.push_back(std::make_shared<WebPicture>(m_markup.pictures[index].address, changed));
    }
    // A page without pictures gets no call from one, so completion has to be checked from here
    // too. It waits for a timer because nobody can listen to the page before the constructor
    // returns.
    timers().delayCall(lifetime(), 0s, [this] { announceIfComplete(); });
}

void WebPage::setWidth(double width) {
    if (m_document.textWidth() == width)
        return;
    m_document.setTextWidth(width);
    // Widths given as a percentage depend on the page's width.
    sizePictures();
}

void WebPage::setPlaying(bool playing) {
    for (const auto& picture : m_pictures)
        picture->setPlaying(playing);
}

std::optional<double> WebPage::anchorTop(const QString& name) const {
    for (const QTextFragment& fragment : fragmentsOf(m_document)) {
        // The result is the top of the whole paragraph that holds the anchor, and the first anchor
        // of that name wins.
        if (fragment.charFormat().anchorNames().contains(name))
            return m_document.documentLayout()->blockBoundingRect(m_document.findBlock(fragment.position())).top();
    }
    return std::nullopt;
}

QImage WebPage::paint(QPointF origin, QSize pixelSize, double scale) const {
    QImage picture(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(TEXT_COLOR));
    // The clip is in document units: 800 pixels at a scale of 2 are 400 units.
    context.clip = QRectF(origin, QSizeF(pixelSize) / scale);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    // Coming after the scale, this shift is in document units as well.
    painter.translate(-origin);
    m_document.documentLayout()->draw(&painter, context);
    return picture;
}

void WebPage::handlePictureChanged(std::size_t index) {
    // A null frame leaves the document with the picture it had.
    if (const QImage& frame = m_pictures[index]->frame(); !frame.isNull())
        m_document.setPicture(m_markup.pictures[index].name, frame);
    // Once the page is complete, new frames no longer change the layout. Only a new width does.
    if (!m_complete)
        sizePictures();
    dispatchEvent(CHANGED);
    announceIfComplete();
}

void WebPage::announceIfComplete() {
    // Each picture's change leads here, so the flag keeps COMPLETE from being sent twice.
    if (m_complete || std::ranges::any_of(m_pictures, &WebPicture::isLoading))
        return;
    m_complete = true;
    dispatchEvent(COMPLETE);
}

void WebPage::sizePictures() {
    // A change of format may split or join fragments, so the places are gathered first.
    std::vector<std::pair<int, QTextImageFormat>> changes;
    for (const QTextFragment& fragment : fragmentsOf(m_document)) {
        QTextImageFormat format = fragment.charFormat().toImageFormat();
        const auto element = std::ranges::find(m_markup.pictures, QUrl(format.name()), &PictureElement::name);
        // Ordinary text has no valid image format, and an image whose name is not in the list is
        // left alone.
        if (!format.isValid() || element == m_markup.pictures.end())
            continue;
        const QSizeF size = pictureSize(static_cast<std::size_t>(element - m_markup.pictures.begin()));
        format.setWidth(size.width());
        format.setHeight(size.height());
        changes.emplace_back(fragment.position(), format);
    }
    for (const auto& [position, format] : changes) {
        QTextCursor cursor(&m_document);
        cursor.setPosition(position);
        // An image takes up one character in the document. Changing its format moves no text, so
        // the places gathered above stay right.
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}

QSizeF WebPage::pictureSize(std::size_t index) const {
    const PictureElement& element = m_markup.pictures[index];
    const QSizeF natural = m_pictures[index]->frame().size();
    // No frame has come yet, so there are no proportions to work with, and the division below
    // would fail.
    if (natural.isEmpty())
        return SMALLEST_PICTURE;

    // The document's width is -1 until one has been set.
    const double pageWidth = std::max(0.0, m_document.textWidth());
    // A percentage of a page that is as high as its content means nothing.
    const bool hasHeight = element.height && !element.height->isPercentage;
    const double aspect = natural.width() / natural.height();
    // A side that is missing follows from the other. For a picture of 200 by 100, a height of 50
    // alone gives 100 by 50, and a width of 50% on a page of 300 gives 150 by 75. If both are
    // given, the proportions may change.
    double width = hasHeight ? element.height->value * aspect : natural.width();
    if (element.width)
        width = element.width->isPercentage ? pageWidth * element.width->value / 100 : element.width->value;
    return QSizeF(std::floor(width), hasHeight ? element.height->value : width / aspect).expandedTo(SMALLEST_PICTURE);
}

} // namespace gearwick
