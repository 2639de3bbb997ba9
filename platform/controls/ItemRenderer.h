#pragma once

#include "platform/controls/Control.h"

namespace gearwick {

class ListBase;

/// A cell of a list, whatever it shows. The list sets its index, owner, data and selection before it initialises. A
/// cell selects or deselects itself with setSelected(); the list handles no taps for it.
///
/// A cell shows one item for all its life: lists make cells as they need them and dispose them afterwards.
class ItemRendererBase : public Control {
public:
    /// -1 until it is set.
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index) { assign(m_index, index, Invalid::DATA); }

    /// Null outside a list.
    [[nodiscard]] std::shared_ptr<ListBase> owner() const { return m_owner.lock(); }
    void setOwner(const std::shared_ptr<ListBase>& owner);

    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// A new value makes SELECTED invalid and sends CHANGE, from which the list takes its selection.
    virtual void setSelected(bool selected);

private:
    std::weak_ptr<ListBase> m_owner;
    int m_index = -1;
    bool m_selected = false;
};

/// Gives a cell its typed data. `Base` is ItemRendererBase or a class derived from it:
///
///     class BrandCell : public ItemRenderer<std::shared_ptr<Brand>, PictureCell> { ... data()->name ... };
template <class T, class Base = ItemRendererBase>
class ItemRenderer : public Base {
public:
    using Base::Base;

    [[nodiscard]] const T& data() const { return m_data; }
    /// Makes DATA invalid, unless the item compares equal to the one held.
    void setData(T data) {
        if constexpr (std::equality_comparable<T>) {
            if (m_data == data)
                return;
        }
        m_data = std::move(data);
        this->invalidate(Invalid::DATA);
    }

private:
    T m_data{};
};

} // namespace gearwick
