/*
 * Draws the logos of the car and wheel makers as vector shapes and pairs each with a name and an
 * id. An emblem is built around the origin from polygons, mirrored, ringed or repeated in a
 * circle, and logo() then moves it into place and writes the name below it. The emblems rely on
 * the odd-even filling that QPainterPath has by default.
 */
#include "standin/studio/catalogue/Logos.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace standin::studio {

namespace {

constexpr QSize LOGO_SIZE{252, 160};
constexpr QPointF EMBLEM_CENTRE{126, 60};
constexpr double LETTER_UNIT = 4.6;
// In grid units, as the painter is scaled by LETTER_UNIT while it writes. A letter is 4 wide,
// which leaves a gap of 2.1, or nearly 10 pixels.
constexpr double LETTER_PITCH = 6.1;
constexpr double NAME_TOP = 118;

using Stroke = QList<QPointF>;
using Strokes = std::vector<Stroke>;

/// The wordmarks' own letters, on a grid of 4 x 4. They need no font, so the service runs without a window system.
const Strokes& letter(QChar character) {
    // Holds just the letters that the four names use. at() throws std::out_of_range for another
    // one, so a new name may need new letters here.
    static const std::map<QChar, Strokes> letters{
        {'A', {{{0, 4}, {2, 0}, {4, 4}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 4}, {4, 4}}, {{0, 2}, {3, 2}}}},
        {'K', {{{0, 0}, {0, 4}}, {{4, 0}, {1, 2}, {4, 4}}}},
        {'L', {{{0, 0}, {0, 4}, {4, 4}}}},
        {'M', {{{0, 4}, {0, 0}, {2, 3}, {4, 0}, {4, 4}}}},
        {'N', {{{0, 4}, {0, 0}, {4, 4}, {4, 0}}}},
        {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {1, 4}, {0, 3}, {0, 1}, {1, 0}}}},
        {'R', {{{0, 4}, {0, 0}, {3.2, 0}, {4, 0.7}, {4, 1.6}, {3.2, 2.3}, {1.8, 2.3}, {4, 4}}}},
        {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 4}}}},
        {'V', {{{0, 0}, {2, 4}, {4, 0}}}},
        {'X', {{{0, 0}, {4, 4}}, {{4, 0}, {0, 4}}}},
    };
    return letters.at(character);
}

QPainterPath shapes(const Strokes& polygons) {
    QPainterPath path;
    for (const Stroke& polygon : polygons) {
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    return path;
}

// The half must be drawn against x = 0, where united() joins it and its reflection into one
// outline.
QPainterPath withMirrorImage(const QPainterPath& half) {
    return half.united(QTransform::fromScale(-1, 1).map(half));
}

// Odd-even filling turns the two circles into a ring 6 wide and leaves the inside empty except for
// the emblem. The emblem therefore has to stay within a radius of 38; the farthest corner of
// `peaks`, (30, 18), is at about 35.
QPainterPath ringed(QPainterPath emblem) {
    emblem.addEllipse({0, 0}, 44, 44);
    emblem.addEllipse({0, 0}, 38, 38);
    return emblem;
}

// Blades must not overlap, or odd-even filling would cut holes. Six blades stand 60 degrees apart,
// and Kalten's reaches about 23 degrees to either side.
QPainterPath rosette(const Stroke& blade, int count) {
    Strokes blades;
    for (int i = 0; i < count; ++i)
        blades.push_back(QTransform().rotate(360.0 * i / count).map(QPolygonF(blade)));
    return shapes(blades);
}

QImage logo(const QString& name, const QPainterPath& emblem, const QColor& top, const QColor& bottom,
            const QColor& ink) {
    QImage picture(LOGO_SIZE, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sheen(0, 20, 0, 104);
    sheen.setStops({{0, top}, {1, bottom}});
    painter.fillPath(emblem.translated(EMBLEM_CENTRE), sheen);

    // The last letter has no gap after it. Seven letters are 6.1 * 6 + 4 = 40.6 units or about 187
    // pixels wide, so the name starts near x = 33.
    const double width = LETTER_PITCH * static_cast<double>(name.size() - 1) + 4;
    painter.translate(EMBLEM_CENTRE.x() - width * LETTER_UNIT / 2, NAME_TOP);
    painter.scale(LETTER_UNIT, LETTER_UNIT);
    painter.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QChar character : name.toUpper()) {
        for (const Stroke& stroke : letter(character))
            painter.drawPolyline(QPolygonF(stroke));
        painter.translate(LETTER_PITCH, 0);
    }
    return picture;
}

/// Car brands are shown on a dark cell.
Brand carBrand(const QString& name, const QPainterPath& emblem) {
    // The lower-case name is the id, and has to equal the brand that a car plan gives, such as
    // "velmora".
    return {name.toLower(), name, logo(name, emblem, Qt::white, QColor(0x8E99A4), QColor(0xE8ECEF))};
}

/// Wheel brands are shown on a light one.
WheelBrand wheelBrand(const QString& name, const QPainterPath& emblem, const QColor& color) {
    return {name.toLower(), name, logo(name, emblem, color, color.darker(), QColor(0x2B3233))};
}

} // namespace

std::vector<Brand> carBrands() {
    const Strokes wing{{{0, 42}, {0, 16}, {26, -36}, {84, -36}, {74, -25}, {38, -25}},
                       {{42, -18}, {68, -18}, {58, -7}, {36, -7}},
                       {{32, 0}, {52, 0}, {42, 11}, {26, 11}}};
    const Strokes peaks{{{-30, 18}, {-8, -26}, {14, 18}, {3, 18}, {-8, -4}, {-19, 18}},
                        {{7, -4}, {13, -14}, {30, 18}, {19, 18}}};
    return {carBrand("Velmora", withMirrorImage(shapes(wing))), carBrand("Torvane", ringed(shapes(peaks)))};
}

std::vector<WheelBrand> wheelBrands() {
    return {wheelBrand("Orvex", ringed(rosette({{-2, -7}, {2, -34}, {20, -27}, {5, -6}}, 5)), QColor(0xE2401E)),
            wheelBrand("Kalten", rosette({{0, -6}, {-11, -26}, {0, -46}, {11, -26}}, 6), QColor(0x2C8FD6))};
}

} // namespace standin::studio
