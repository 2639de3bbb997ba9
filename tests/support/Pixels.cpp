/*
 * Makes small pictures and compares colours and whole images within a tolerance per channel.
 * Pictures are made premultiplied, while single colours go in and out unpremultiplied. Both
 * comparisons rest on largestDifference(), and their failure texts name the colours found and
 * expected.
 */
#include "support/Pixels.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>

namespace gearwick::test {

namespace {

int largestDifference(QRgb a, QRgb b) {
    // The channels are not summed: 0xFF102030 and 0xFF122430 differ by 2 in red and 4 in green,
    // which gives 4.
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

std::string hex(QRgb color) {
    // Padded to eight digits, so that a zero alpha stays visible, as in 0x00ff0000.
    return QString("0x%1").arg(color, 8, 16, QChar('0')).toStdString();
}

} // namespace

QImage solidImage(QSize size, QRgb color) {
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor::fromRgba(color));
    return image;
}

QImage imageOf(std::initializer_list<std::initializer_list<QRgb>> rows) {
    // The first row sets the width, and that many pixels are copied from each row. There must be
    // at least one row, and none may be shorter than the first.
    QImage image(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), QImage::Format_ARGB32);
    int y = 0;
    for (const auto& row : rows)
        std::copy_n(row.begin(), image.width(), reinterpret_cast<QRgb*>(image.scanLine(y++)));
    // Premultiplying rounds, so a translucent colour may read back slightly changed; the default
    // tolerance of 1 is not always enough at low alpha.
    return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

QRgb pixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).rgba();
}

testing::AssertionResult colorsMatch(QRgb actual, QRgb expected, int tolerance) {
    if (largestDifference(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the colour is " << hex(actual) << ", not " << hex(expected);
}

testing::AssertionResult imagesMatch(const QImage& actual, const QImage& expected, int tolerance) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << "the size is " << actual.width() << " x " << actual.height() << ", not "
                                           << expected.width() << " x " << expected.height();
    }
    // Premultiplied, fully transparent pixels are equal whatever colour they held, and faint ones
    // differ only as much as they show.
    const QImage left = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < left.height(); ++y) {
        const auto* leftRow = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* rightRow = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0, width = left.width(); x < width; ++x) {
            // Equal pixels skip the channel arithmetic. The first pixel beyond the tolerance ends
            // the comparison; colorsMatch() then fails for the same reason and supplies the text,
            // with premultiplied colours.
            if (leftRow[x] != rightRow[x] && largestDifference(leftRow[x], rightRow[x]) > tolerance)
                return colorsMatch(leftRow[x], rightRow[x], tolerance) << " at (" << x << ", " << y << ")";
        }
    }
    return testing::AssertionSuccess();
}

QRect paintedArea(const QImage& image, QRgb background) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // Starts null and stays so if no pixel differs. Uniting it with single pixels makes it grow:
    // (2, 1) and (5, 3) give a rectangle at (2, 1), 4 wide and 3 high.
    QRect area;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0, width = pixels.width(); x < width; ++x) {
            // An exact comparison, alpha included, with no tolerance.
            if (row[x] != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace gearwick::test
