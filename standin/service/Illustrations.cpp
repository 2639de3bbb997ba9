#include "standin/service/Illustrations.h"

#include <QPainter>

#include <algorithm>

namespace standin {

namespace {

/// Sizes in the units that the layout below is drawn in, and how many pixels each unit takes. A tablet shows its help
/// page over the whole screen, and the more-cars pop-up halves its picture before stretching it over the pop-up, so
/// both come with enough pixels for the largest screen.
constexpr QSize PHONE_PAGE{1334, 750};
constexpr QSize TABLET_PAGE{1365, 1024};
constexpr double TABLET_PIXELS = 1.5;
constexpr QSize FEEDBACK_SIZE{960, 160};
constexpr double FEEDBACK_PIXELS = 2.5;
constexpr QSize BANNER_SIZE{640, 100};

constexpr QRgb BACKGROUND = 0x262D2F;
constexpr QRgb CARD = 0x3C464A;
constexpr QRgb OTHER_PAGE = 0x7D878B;
constexpr QRgb ACCENT = 0xED3F25;
constexpr QRgb TEXT = 0xF2F5F6;

constexpr int MARGIN = 130;
constexpr int TITLE_HEIGHT = 130;
constexpr int TITLE_PIXELS = 56;
constexpr QSize UNDERLINE{96, 5};
constexpr int CARD_HEIGHT = 140;
constexpr int CARD_GAP = 18;
constexpr int CARD_RADIUS = 14;
constexpr int ICON_SIZE = 84;
/// The size of the app's round buttons, in points. The icons are drawn larger, and a bar button by as much.
constexpr int BUTTON_POINTS = 30;
constexpr double BAR_UNITS = static_cast<double>(ICON_SIZE) / BUTTON_POINTS;
/// The pixels of each unit of an interface picture.
constexpr int TEXTURE_PIXELS = 4;
/// The ends of a bar skin that keep their width when the bar stretches, in points.
constexpr int BAR_CAP = 14;
constexpr int BAR_CAPTION_POINTS = 6;
constexpr int BAR_CAPTION_INSET = 1;
constexpr int TIP_PIXELS = 32;
constexpr int DOT_RADIUS = 7;
constexpr int DOT_PITCH = 30;
constexpr int DOTS_FROM_BOTTOM = 46;

/// A dark picture with a painter on it that draws in units of `pixels` pixels.
struct Canvas {
    explicit Canvas(QSize size, double pixels = 1)
        : size(size), picture((QSizeF(size) * pixels).toSize(), QImage::Format_RGB32) {
        picture.fill(QColor(BACKGROUND));
        painter.begin(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(pixels, pixels);
    }

    void fillWith(QRgb color) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(color));
    }

    void write(const QRect& box, const QString& text, int pixels, QFont::Weight weight, int alignment) {
        QFont font("Liberation Sans");
        font.setPixelSize(pixels);
        font.setWeight(weight);
        font.setStyleStrategy(QFont::NoSubpixelAntialias);
        painter.setFont(font);
        painter.setPen(QColor(TEXT));
        painter.drawText(box, alignment | Qt::TextWordWrap, text);
    }

    QImage finish() {
        painter.end();
        return picture;
    }

    QSize size;
    QImage picture;
    QPainter painter;
};

/// The white skin `source` as the app's bar button: its ends kept, its middle stretched, tinted, with the caption at
/// its right end.
void drawBar(Canvas& canvas, QPoint centre, const QImage& source, const HelpPage::Bar& bar) {
    const int cap = BAR_CAP * TEXTURE_PIXELS;
    const QSize size(bar.width * TEXTURE_PIXELS, source.height());
    QImage button(size, QImage::Format_ARGB32_Premultiplied);
    button.fill(Qt::transparent);
    QPainter painter(&button);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, cap, size.height()), source, QRect(0, 0, cap, size.height()));
    painter.drawImage(QRect(cap, 0, size.width() - 2 * cap, size.height()), source,
                      QRect(cap, 0, source.width() - 2 * cap, size.height()));
    painter.drawImage(QRect(size.width() - cap, 0, cap, size.height()), source,
                      QRect(source.width() - cap, 0, cap, size.height()));
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(button.rect(), QColor(bar.tint));
    painter.end();

    QRect box(QPoint(), (QSizeF(size) * BAR_UNITS / TEXTURE_PIXELS).toSize());
    box.moveCenter(centre);
    canvas.painter.drawImage(box, button);
    const int inset = static_cast<int>(BAR_CAPTION_INSET * BAR_UNITS);
    canvas.write(box.adjusted(0, 0, -inset, 0), bar.caption, static_cast<int>(BAR_CAPTION_POINTS * BAR_UNITS),
                 QFont::Normal, Qt::AlignRight | Qt::AlignVCenter);
}

/// The width of the icons' column: a square, unless a bar button needs more.
int iconColumn(const HelpPage& page) {
    int column = CARD_HEIGHT;
    for (const HelpPage::Tip& tip : page.tips)
        column = std::max(column, static_cast<int>(tip.bar.width * BAR_UNITS) + 2 * CARD_GAP);
    return column;
}

void drawTip(Canvas& canvas, const QRect& card, int column, const HelpPage::Tip& tip, std::size_t language) {
    canvas.fillWith(CARD);
    canvas.painter.drawRoundedRect(card, CARD_RADIUS, CARD_RADIUS);

    const QPoint centre = card.topLeft() + QPoint(column, CARD_HEIGHT) / 2;
    const QImage source(QString(":/assets/textures/%1x/%2.png").arg(TEXTURE_PIXELS).arg(tip.icon));
    if (!source.isNull() && tip.bar.width > 0)
        drawBar(canvas, centre, source, tip.bar);
    else if (!source.isNull())
        canvas.painter.drawImage(QRect(centre - QPoint(ICON_SIZE, ICON_SIZE) / 2, QSize(ICON_SIZE, ICON_SIZE)), source);
    canvas.write(card.adjusted(column + CARD_GAP, 0, -CARD_GAP, 0), tip.text[language], TIP_PIXELS, QFont::Normal,
                 Qt::AlignVCenter);
}

void drawPageDots(Canvas& canvas, std::size_t current) {
    const int count = static_cast<int>(helpPages().size());
    QPoint centre((canvas.size.width() - (count - 1) * DOT_PITCH) / 2, canvas.size.height() - DOTS_FROM_BOTTOM);
    for (std::size_t page = 0; page < helpPages().size(); ++page, centre.rx() += DOT_PITCH) {
        canvas.fillWith(page == current ? ACCENT : OTHER_PAGE);
        canvas.painter.drawEllipse(centre, DOT_RADIUS, DOT_RADIUS);
    }
}

QImage headline(QSize size, double pixels, const QString& text) {
    Canvas canvas(size, pixels);
    canvas.painter.fillRect(0, size.height() - UNDERLINE.height(), size.width(), UNDERLINE.height(), QColor(ACCENT));
    canvas.write(QRect(QPoint(), size), text, size.height() / 3, QFont::Bold, Qt::AlignCenter);
    return canvas.finish();
}

} // namespace

QImage helpPicture(std::size_t pageIndex, std::size_t language, Screen screen) {
    const HelpPage& page = helpPages().at(pageIndex);
    const bool phone = screen == Screen::Phone;
    const QSize size = phone ? PHONE_PAGE : TABLET_PAGE;
    const int width = size.width() - 2 * MARGIN;
    const int height = TITLE_HEIGHT + static_cast<int>(page.tips.size()) * (CARD_HEIGHT + CARD_GAP);
    int y = (size.height() - DOTS_FROM_BOTTOM - height) / 2;

    Canvas canvas(size, phone ? 1 : TABLET_PIXELS);
    canvas.write({MARGIN, y, width, TITLE_HEIGHT}, page.title[language], TITLE_PIXELS, QFont::Bold, Qt::AlignTop);
    canvas.painter.fillRect(QRect({MARGIN, y + TITLE_PIXELS + 2 * CARD_RADIUS}, UNDERLINE), QColor(ACCENT));
    y += TITLE_HEIGHT;
    for (const HelpPage::Tip& tip : page.tips) {
        drawTip(canvas, {MARGIN, y, width, CARD_HEIGHT}, iconColumn(page), tip, language);
        y += CARD_HEIGHT + CARD_GAP;
    }
    drawPageDots(canvas, pageIndex);
    return canvas.finish();
}

QImage feedbackPicture() {
    return headline(FEEDBACK_SIZE, FEEDBACK_PIXELS, "GEARWICK");
}

QImage adBanner() {
    return headline(BANNER_SIZE, 1, "YOUR AD COULD PARK HERE");
}

} // namespace standin
