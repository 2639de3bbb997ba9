#pragma once

#include "platform/controls/ListBase.h"

namespace gearwick {

/// A scrolling list of items of one type, each shown by a cell. See ListBase for layout and selection.
///
///     m_brands = addNew<List<std::shared_ptr<Brand>>>();
///     m_brands->setLayout(HorizontalLayout{.gap = 10});
///     m_brands->setItemRenderer<BrandCell>(63, 40);
///     m_brands->setItems(brands);
template <class T>
class List : public ListBase {
public:
    List() { setItems({}); }

    /// Never null.
    [[nodiscard]] const std::shared_ptr<ListCollection<T>>& dataProvider() const { return m_data; }
    /// Shows a collection and follows its changes; null stands for an empty one. It always counts as new data, which
    /// clears the selection and scrolls back to the start.
    void setDataProvider(std::shared_ptr<ListCollection<T>> data) {
        m_data = data ? std::move(data) : std::make_shared<ListCollection<T>>();
        setCollection(m_data);
    }
    [[nodiscard]] const std::vector<T>& items() const { return m_data->items(); }
    /// setDataProvider() with a collection of its own.
    void setItems(std::vector<T> items) { setDataProvider(std::make_shared<ListCollection<T>>(std::move(items))); }

    /// `factory` takes nothing and returns a std::shared_ptr to a new ItemRenderer<T, ...>. All cells are made anew.
    template <class Factory>
    void setItemRendererFactory(Lifetime owner, Factory factory) {
        m_factory = {std::move(owner), [factory](const T& item) -> std::shared_ptr<ItemRendererBase> {
                         const auto renderer = factory();
                         renderer->setData(item);
                         return renderer;
                     }};
        discardRenderers();
    }
    /// The factory for cells that need nothing but a size.
    template <class Renderer>
    void setItemRenderer(double width, double height) {
        setItemRendererFactory(lifetime(), [width, height] {
            auto renderer = std::make_shared<Renderer>();
            renderer->setSize(width, height);
            return renderer;
        });
    }

    /// The item selected last; a default T, such as a null pointer, when there is none.
    [[nodiscard]] T selectedItem() const { return m_data->itemAt(selectedIndex()); }
    /// An item that is not in the list clears the selection.
    void setSelectedItem(const T& item) { setSelectedIndex(m_data->indexOf(item)); }

    /// In the order of selection.
    [[nodiscard]] std::vector<T> selectedItems() const {
        std::vector<T> selected;
        for (const int index : selectedIndices())
            selected.push_back(m_data->itemAt(index));
        return selected;
    }
    void setSelectedItems(const std::vector<T>& selected) {
        std::vector<int> indices;
        indices.reserve(selected.size());
        for (const T& item : selected)
            indices.push_back(m_data->indexOf(item));
        setSelectedIndices(indices);
    }

protected:
    [[nodiscard]] std::shared_ptr<ItemRendererBase> makeRenderer(int index) override {
        return m_factory(m_data->itemAt(index));
    }

private:
    std::shared_ptr<ListCollection<T>> m_data;
    Callback<std::shared_ptr<ItemRendererBase>(const T&)> m_factory;
};

} // namespace gearwick
