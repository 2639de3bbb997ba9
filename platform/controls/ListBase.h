#pragma once

#include "platform/controls/ItemRenderer.h"
#include "platform/controls/Layout.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/Scroller.h"

#include <map>

namespace gearwick {

/// All of a List that does not depend on the type of its items: the cells, their layout and the selection.
///
/// It sends CHANGE at once whenever the selection changes: by a cell, by the program, or because new data cleared it.
/// A cell's size is what its factory gave it, or what it measures.
class ListBase : public Scroller {
public:
    /// A tap has ended on the cell with this index, selected or not. It follows whatever the cell made of the tap.
    static constexpr EventType<int> ITEM_TAPPED{"itemTapped"};

    /// Vertical at first.
    void setLayout(Layout layout);
    /// A virtual list, as a list is at first, takes all cells to be of one size, and has only those near the view and
    /// the selected ones. Otherwise all cells are made at once, and each has its own size.
    void setVirtual(bool isVirtual);

    [[nodiscard]] int itemCount() const { return m_collection ? m_collection->size() : 0; }
    /// Null for an item that has no cell now. Cells are made in the validation pass.
    [[nodiscard]] std::shared_ptr<ItemRendererBase> rendererAt(int index) const;

    /// Turning it off keeps only the item selected last.
    [[nodiscard]] bool allowsMultipleSelection() const { return m_allowsMultipleSelection; }
    void setAllowMultipleSelection(bool allow);

    /// The item selected last, or -1. Setting it replaces the whole selection; an index out of range clears it.
    [[nodiscard]] int selectedIndex() const { return m_selection.empty() ? -1 : m_selection.back(); }
    void setSelectedIndex(int index) { setSelectedIndices({index}); }
    void clearSelection() { setSelectedIndices({}); }
    /// In the order of selection. Indices out of range and repeated ones are dropped.
    [[nodiscard]] const std::vector<int>& selectedIndices() const { return m_selection; }
    void setSelectedIndices(const std::vector<int>& indices);

protected:
    ListBase();

    /// A new cell that holds the data of this item, or null when there is no factory.
    [[nodiscard]] virtual std::shared_ptr<ItemRendererBase> makeRenderer(int index) = 0;

    /// Clears the selection and scrolls back to the start.
    void setCollection(std::shared_ptr<ListCollectionBase> collection);
    /// Has every cell made anew in the next validation.
    void discardRenderers();

    QSizeF layoutContent(QSizeF viewSize) override;
    void showContent(const QRectF& visibleArea) override;

private:
    using Renderers = std::map<int, std::shared_ptr<ItemRendererBase>>;

    void handleReset();
    void handleTouch(const TouchEvent& event);
    void followRenderer(int index, bool selected);
    [[nodiscard]] bool isSelected(int index) const;
    std::shared_ptr<ItemRendererBase> ensureRenderer(int index);
    [[nodiscard]] std::vector<QSizeF> itemSizes();

    std::shared_ptr<ListCollectionBase> m_collection;
    Layout m_layout = VerticalLayout{};
    std::vector<QRectF> m_places;
    Renderers m_renderers;
    /// Cells of earlier data, which stay on show until the next validation.
    std::vector<std::shared_ptr<ItemRendererBase>> m_discarded;
    std::vector<int> m_selection;
    bool m_virtual = true;
    bool m_allowsMultipleSelection = false;
    Scope m_collectionListeners{lifetime()};
    Scope m_rendererListeners{lifetime()};
};

} // namespace gearwick
