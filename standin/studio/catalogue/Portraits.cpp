/*
 * Makes the pictures for lists by composing a car's layers and cropping the result. addPortraits()
 * takes the car's own pictures first and then goes through the parts of its editable slots. For
 * these, thumbnail() composes the part twice, alone to find where it shows and on a whole car for
 * the picture itself. The body tab's picture is instead painted from fixed curves and needs no
 * car.
 */
#include "standin/studio/catalogue/Portraits.h"

#include "standin/studio/catalogue/Composite.h"
#include "standin/studio/geometry/Parallel.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace standin::studio {

namespace {

constexpr int PORTRAIT_FRAME = 6;
constexpr int SIDE_FRAME = 12;
constexpr QSize THUMBNAIL_SIZE{320, 168};
/// The wheel list shows its pictures in a square, so a wheel fills a square picture.
constexpr QSize WHEEL_THUMBNAIL_SIZE{128, 128};
constexpr QSize LIST_SIZE{400, 180};
/// The home screen lets a featured picture overflow its tile by half, so the car keeps to the middle two thirds.
constexpr QSize FEATURED_SIZE{1020, 680};
constexpr QRgb SILVER = 0xD8DBE0;
constexpr QRgb ACCENT = 0xE8401C;
// An alpha that faint pixels, such as soft edges, do not exceed, so that they do not widen the
// bounds.
constexpr int CLEARLY_VISIBLE = 100;
constexpr double MAX_ENLARGEMENT = 1.15;

// Returns a null rectangle if nothing is clearly visible. `fromX` leaves out the columns to its
// left.
QRect visibleBounds(const QImage& picture, int fromX = 0) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = fromX; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > CLEARLY_VISIBLE)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// `subject` with some room around it, in a picture of `size`.
QImage closeUp(const QImage& picture, const QRect& subject, QSize size, double room) {
    // Picture pixels per pixel of the result. The larger ratio wins, so that the whole subject
    // fits: 400 x 100 into 320 x 168 with room 1.2 gives 1.5 and 0.71, hence a view of 480 x 252.
    // The last term keeps small subjects from being enlarged by more than 15 percent.
    const double reduction =
        std::max({room * subject.width() / size.width(), room * subject.height() / size.height(), 1 / MAX_ENLARGEMENT});
    QRect view({}, size * reduction);
    view.moveCenter(subject.center());
    // The view may reach past the picture, where copy() yields transparent pixels. It already has
    // the proportions of `size`, so ignoring the aspect ratio distorts nothing beyond rounding.
    return picture.copy(view).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void addCarPictures(Car& car) {
    Outfit outfit = factoryOutfit(car, car.factoryColors.front().value);
    const QImage portrait = composite(car, outfit, PORTRAIT_FRAME);
    // The portrait above keeps its shadow. The bounds are taken without it, as they should fit the
    // car alone.
    outfit.erase("shadow");
    const QRect bounds = visibleBounds(composite(car, outfit, PORTRAIT_FRAME));
    car.listPicture = closeUp(portrait, bounds.translated(0, 6), LIST_SIZE, 1.16);

    // All featured cars stand on one line.
    QRect view({}, FEATURED_SIZE);
    view.moveCenter({bounds.center().x(), LAYER_CANVAS.height() / 2});
    car.featuredPicture = portrait.copy(view);
}

} // namespace

QImage thumbnail(const Car& car, const Slot& slot, const Part& part) {
    const bool isWheel = slot.type == "disks";
    const int frame = isWheel ? SIDE_FRAME : slot.bestFrame;
    const Fitting fitting{&part, slot.type == "windows" ? *slot.fittedColor : ACCENT};
    // Shows where the part is, free of the car around it. For a wheel just the right half counts,
    // or the bounds would span both axles.
    const QImage alone = composite(car, {{slot.type, fitting}}, frame);
    if (isWheel)
        return closeUp(alone, visibleBounds(alone, LAYER_CANVAS.width() / 2), WHEEL_THUMBNAIL_SIZE, 1.04);

    // Silver sets off the bright part. A body is shown with the whole car in the accent colour
    // instead, so that the other painted parts match it.
    Outfit outfit = factoryOutfit(car, SILVER);
    if (slot.type == "body")
        outfit = factoryOutfit(car, ACCENT);
    outfit[slot.type] = fitting;
    return closeUp(composite(car, outfit, frame), visibleBounds(alone), THUMBNAIL_SIZE, 1.2);
}

QImage anyBodyThumbnail() {
    constexpr QRgb DARK_ACCENT = 0xA82A10;
    constexpr QRgb GLASS = 0x3B4750;
    constexpr QRgb TYRE = 0x2A2E31;
    constexpr QRgb RIM = 0xB9BEC4;
    constexpr double AXLE = 113;
    constexpr double ARCH = 25;
    constexpr double WHEEL = 21;
    constexpr double RIM_SHARE = 0.6;
    constexpr std::array WHEEL_CENTRES{86.0, 236.0};

    QImage picture(THUMBNAIL_SIZE, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The nose on the left, as the cars show their side.
    QPainterPath body({34, 124});
    body.cubicTo(26, 118, 24, 102, 30, 94);
    body.cubicTo(36, 84, 60, 80, 112, 78);
    body.cubicTo(130, 64, 146, 52, 170, 48);
    body.cubicTo(200, 44, 226, 46, 244, 54);
    body.cubicTo(258, 62, 266, 70, 272, 76);
    body.cubicTo(286, 78, 294, 84, 294, 96);
    body.lineTo(292, 118);
    body.cubicTo(291, 122, 288, 124, 282, 124);
    body.closeSubpath();
    // The arches are cut out before the body is filled, so the gap of 4 between arch and wheel
    // stays transparent.
    for (const double centre : WHEEL_CENTRES) {
        QPainterPath arch;
        arch.addEllipse(QPointF(centre, AXLE), ARCH, ARCH);
        body = body.subtracted(arch);
    }
    QLinearGradient paint(0, 44, 0, 124);
    paint.setColorAt(0, QColor(ACCENT).lighter(115));
    paint.setColorAt(1, QColor(DARK_ACCENT));
    painter.fillPath(body, paint);

    QPainterPath windows({124, 78});
    windows.cubicTo(138, 66, 152, 58, 172, 55);
    windows.lineTo(196, 54);
    windows.lineTo(196, 78);
    windows.closeSubpath();
    windows.moveTo(203, 78);
    windows.lineTo(203, 54);
    windows.cubicTo(224, 54, 242, 60, 258, 76);
    windows.closeSubpath();
    painter.fillPath(windows, QColor(GLASS));

    // Keeps the highlight within the body and out of the arches. The clip has to go before the
    // wheels are drawn, since they sit in the very places it excludes.
    painter.setClipPath(body);
    painter.setPen(QPen(QColor(ACCENT).lighter(140), 2));
    painter.drawLine(QPointF(30, 93), QPointF(294, 89));
    painter.setClipping(false);
    painter.setPen(Qt::NoPen);
    for (const double centre : WHEEL_CENTRES) {
        painter.setBrush(QColor(TYRE));
        painter.drawEllipse(QPointF(centre, AXLE), WHEEL, WHEEL);
        painter.setBrush(QColor(RIM));
        painter.drawEllipse(QPointF(centre, AXLE), WHEEL * RIM_SHARE, WHEEL * RIM_SHARE);
    }
    return picture;
}

void addPortraits(Car& car) {
    addCarPictures(car);
    // The tasks share the car and each writes the thumbnail of its own part, so nothing that
    // thumbnail() reads may depend on another part's thumbnail.
    for (Slot& slot : car.slots)
        if (slot.isEditable)
            parallelFor(slot.parts.size(),
                        [&](std::size_t n) { slot.parts[n].thumbnail = thumbnail(car, slot, slot.parts[n]); });
}

} // namespace standin::studio
