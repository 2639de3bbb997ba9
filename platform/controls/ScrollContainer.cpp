/*
 * Places and measures the items of a scroller. Adding, resizing or disposing an item marks LAYOUT
 * invalid, so that the base class calls layoutContent() in its next draw; showContent() then hides
 * what is out of view, if that is wanted.
 */
#include "platform/controls/ScrollContainer.h"

namespace gearwick {

namespace {

QSizeF farthestEdges(const Sprite::Children& items) {
    // Right edges at 100 and 250 with bottoms at 80 and 40 give 250 by 80. Starting from zero, no
    // items give an empty size, and parts left of or above the origin add nothing.
    QSizeF extent(0, 0);
    for (const auto& item : items) {
        const QRectF bounds = item->bounds();
        extent = extent.expandedTo({bounds.right(), bounds.bottom()});
    }
    return extent;
}

} // namespace

void ScrollContainer::setLayout(std::optional<Layout> layout) {
    m_layout = layout;
    invalidate(Invalid::LAYOUT);
}

void ScrollContainer::addItem(std::shared_ptr<DisplayObject> item) {
    content().addChild(item);
    item->addEventListener(RESIZE, lifetime(), [this] { invalidate(Invalid::LAYOUT); });
    invalidate(Invalid::LAYOUT);
}

void ScrollContainer::disposeItem(DisplayObject& item) {
    item.dispose();
    invalidate(Invalid::LAYOUT);
}

void ScrollContainer::disposeItems() {
    content().disposeChildren();
    invalidate(Invalid::LAYOUT);
}

QSizeF ScrollContainer::layoutContent(QSizeF viewSize) {
    const Children laidOut = items();
    std::vector<QSizeF> sizes;
    for (const auto& item : laidOut) {
        // A control may owe its size to a pending draw, so it is validated before it is measured.
        if (auto* control = dynamic_cast<Control*>(item.get()))
            control->validate();
        sizes.emplace_back(item->width(), item->height());
    }
    if (!m_layout)
        return farthestEdges(laidOut);

    const Arrangement arrangement = arrange(*m_layout, sizes, viewSize);
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        DisplayObject& item = *laidOut[i];
        // An item's position is where its pivot lies: with pivot 10, scale 2 and a place at 50, x
        // becomes 70.
        const QPointF pivot(item.pivotX() * item.scaleX(), item.pivotY() * item.scaleY());
        item.setPosition(arrangement.places[i].topLeft() + pivot);
    }
    return arrangement.contentSize;
}

void ScrollContainer::showContent(const QRectF& visibleArea) {
    if (!hidesItemsOutOfView())
        return;
    // QRectF::intersects() is false for an item that merely touches the edge or has no area, so
    // such items are hidden.
    for (const auto& item : Children(items()))
        item->setVisible(item->bounds().intersects(visibleArea));
}

} // namespace gearwick
