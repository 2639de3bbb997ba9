/*
 * Computes places from item sizes and the view size alone, keeping nothing between calls.
 * arrange() picks the overload for the layout's kind. Columns reuse the row code with both axes
 * swapped, while the paged grid works out page, row and column from each item's index.
 */
#include "platform/controls/Layout.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace gearwick {

namespace {

// Takes width and height separately, so the result may match no single item; without items it is 0
// by 0.
QSizeF largestOf(const std::vector<QSizeF>& sizes) {
    QSizeF largest(0, 0);
    for (const QSizeF& size : sizes)
        largest = largest.expandedTo(size);
    return largest;
}

Arrangement arrangeBy(const HorizontalLayout& layout, const std::vector<QSizeF>& sizes, QSizeF view) {
    const double tallest = largestOf(sizes).height();
    // Items align within the view when it is taller than they are. With a view of 100, padding of
    // 10 above and below and a tallest item of 50, the row is 80 high, yet the content height
    // stays 70.
    const double rowHeight = std::max(tallest, view.shrunkBy(layout.padding).height());
    Arrangement result;
    double length = 0;
    for (const QSizeF& size : sizes) {
        // The gap comes before every item but the first, so none trails: widths 30 and 40 with a
        // gap of 10 start at 0 and 40 and end at 80.
        const double start = result.places.empty() ? 0 : length + layout.gap;
        const double top = alignedOffset(layout.verticalAlign, rowHeight - size.height());
        result.places.emplace_back(QPointF(layout.padding.left() + start, layout.padding.top() + top), size);
        length = start + size.width();
    }
    result.contentSize = QSizeF(length, tallest).grownBy(layout.padding);
    return result;
}

/// A column is a row that has been mirrored in the diagonal.
Arrangement arrangeBy(const VerticalLayout& layout, std::vector<QSizeF> sizes, QSizeF view) {
    const QMarginsF& padding = layout.padding;
    // Left and top change places, as do right and bottom. The cast goes by number, so both
    // alignment enums must keep matching values in the same order.
    const HorizontalLayout row{.gap = layout.gap,
                               .padding = {padding.top(), padding.left(), padding.bottom(), padding.right()},
                               .verticalAlign = static_cast<VerticalAlign>(layout.horizontalAlign)};
    for (QSizeF& size : sizes)
        size.transpose();
    Arrangement result = arrangeBy(row, sizes, view.transposed());
    for (QRectF& place : result.places)
        place = {place.topLeft().transposed(), place.size().transposed()};
    result.contentSize.transpose();
    return result;
}

/// How many tiles fit into a length; one even if it does not fit.
int tilesWithin(double length, double tile, double gap) {
    constexpr double ROUNDING_SLACK = 1e-6;
    constexpr int MAX_TILES = 1000;
    // One gap is added to the length because n tiles have n - 1 gaps: 320 with tiles of 100 and
    // gaps of 10 gives 330 / 110 = 3. The slack saves a quotient that rounding left just below a
    // whole number. The lower bound of 1 keeps the divisions by columns, rows and perPage valid.
    return std::clamp(truncateToInt((length + gap) / (tile + gap) + ROUNDING_SLACK), 1, MAX_TILES);
}

Arrangement arrangeBy(const PagedGridLayout& layout, const std::vector<QSizeF>& sizes, QSizeF view) {
    const QSizeF tile = largestOf(sizes);
    const QSizeF page(view.width() > 0 ? view.width() : tile.width(),
                      view.height() > 0 ? view.height() : tile.height());
    const int columns = tilesWithin(page.width(), tile.width(), layout.gap);
    const int rows = tilesWithin(page.height(), tile.height(), layout.gap);
    const QPointF pitch(tile.width() + layout.gap, tile.height() + layout.gap);
    const int perPage = columns * rows;
    const int count = static_cast<int>(sizes.size());

    Arrangement result;
    int pageIndex = 0;
    for (const QSizeF& size : sizes) {
        const int index = static_cast<int>(result.places.size());
        pageIndex = index / perPage;
        // A page that is not full centres the rows it has.
        const int onPage = std::min(perPage, count - pageIndex * perPage);
        // With 3 columns and 2 rows, 8 items leave 2 on the second page: one row of 2 columns,
        // centred. Once a page has more than one row, all columns count.
        const int pageColumns = std::min(columns, onPage);
        const int pageRows = (onPage + columns - 1) / columns;
        const QPointF firstCenter((page.width() - (pageColumns - 1) * pitch.x()) / 2,
                                  (page.height() - (pageRows - 1) * pitch.y()) / 2);
        const int column = index % columns;
        const int row = index / columns % rows;
        QRectF& place = result.places.emplace_back(QPointF(), size);
        // Smaller items sit in the middle of their tile.
        place.moveCenter(firstCenter + QPointF(pageIndex * page.width() + column * pitch.x(), row * pitch.y()));
    }
    // Without items pageIndex stays 0, which still gives one page.
    result.contentSize = {(pageIndex + 1) * page.width(), page.height()};
    return result;
}

} // namespace

Arrangement arrange(const Layout& layout, const std::vector<QSizeF>& itemSizes, QSizeF viewSize) {
    return std::visit([&](const auto& kind) { return arrangeBy(kind, itemSizes, viewSize); }, layout);
}

} // namespace gearwick
