#pragma once

#include "platform/controls/Align.h"

#include <QMarginsF>
#include <QRectF>

#include <variant>
#include <vector>

// The ways in which a list or a scroll container places its items. Layouts move items and never resize them.

namespace gearwick {

/// Left to right.
struct HorizontalLayout {
    double gap = 0;
    /// Around the items, and scrolled with them: left, top, right, bottom.
    QMarginsF padding = {};
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

/// Top to bottom.
struct VerticalLayout {
    double gap = 0;
    /// Around the items, and scrolled with them: left, top, right, bottom.
    QMarginsF padding = {};
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
};

/// Rows of tiles as large as the largest item, on pages that lie side by side. A page is as large as the view and holds
/// as many tiles as fit; the rows it holds are centred on it, and a short last row starts at the left of the others.
struct PagedGridLayout {
    double gap = 0;
};

using Layout = std::variant<HorizontalLayout, VerticalLayout, PagedGridLayout>;

struct Arrangement {
    /// One for each item, in order.
    std::vector<QRectF> places;
    QSizeF contentSize{0, 0};
};

[[nodiscard]] Arrangement arrange(const Layout& layout, const std::vector<QSizeF>& itemSizes, QSizeF viewSize);

} // namespace gearwick
