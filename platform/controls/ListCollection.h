#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <algorithm>
#include <vector>

namespace gearwick {

/// What a list needs of its data, whatever the items are.
class ListCollectionBase : public EventDispatcher {
public:
    /// Items were added at the end; the others keep their places.
    static constexpr EventType<> ITEMS_APPENDED{"itemsAppended"};
    /// All items were replaced or removed.
    static constexpr EventType<> RESET{"reset"};

    [[nodiscard]] virtual int size() const = 0;
};

/// An ordered collection that tells its lists when it changes.
template <class T>
class ListCollection : public ListCollectionBase {
public:
    explicit ListCollection(std::vector<T> items = {}) : m_items(std::move(items)) {}

    [[nodiscard]] int size() const override { return static_cast<int>(m_items.size()); }
    [[nodiscard]] const std::vector<T>& items() const { return m_items; }
    /// A default T, such as a null pointer, for an index out of range.
    [[nodiscard]] T itemAt(int index) const {
        return index >= 0 && index < size() ? m_items[static_cast<std::size_t>(index)] : T();
    }
    /// -1 when the item is not there.
    [[nodiscard]] int indexOf(const T& item) const {
        const auto found = std::find(m_items.begin(), m_items.end(), item);
        return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
    }

    void appendAll(std::vector<T> items) {
        m_items.insert(m_items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
        dispatchEvent(ITEMS_APPENDED);
    }
    void setItems(std::vector<T> items) {
        m_items = std::move(items);
        dispatchEvent(RESET);
    }
    void clear() { setItems({}); }

private:
    std::vector<T> m_items;
};

} // namespace gearwick
