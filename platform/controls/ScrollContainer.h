#pragma once

#include "platform/controls/Layout.h"
#include "platform/controls/Scroller.h"

namespace gearwick {

/// Scrolls any display objects. Without a layout they stay where their owner puts them, and the content reaches from
/// the origin to the farthest of their edges. With both policies off and no clipping, it is a plain layout group.
class ScrollContainer : public Scroller {
public:
    ScrollContainer() = default;

    void setLayout(std::optional<Layout> layout);

    /// Puts `item` last, and on top.
    void addItem(std::shared_ptr<DisplayObject> item);
    /// Makes an item and adds it: `m_line = container->addNewItem<Quad>(200, 1, 0x6C7578);`
    template <class T, class... Arguments>
    std::shared_ptr<T> addNewItem(Arguments&&... arguments) {
        auto item = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addItem(item);
        return item;
    }
    /// Removes and disposes one item, or all.
    void disposeItem(DisplayObject& item);
    void disposeItems();
    [[nodiscard]] const Children& items() const { return content().children(); }

protected:
    QSizeF layoutContent(QSizeF viewSize) override;
    void showContent(const QRectF& visibleArea) override;

private:
    // These would make children that do not scroll.
    using Scroller::addChild;
    using Scroller::addChildAt;
    using Scroller::addNew;

    std::optional<Layout> m_layout;
};

} // namespace gearwick
