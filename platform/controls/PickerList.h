#pragma once

#include "platform/controls/List.h"
#include "platform/controls/PickerListBase.h"

namespace gearwick {

/// A button that names one item and opens a drop-down list to pick another. See PickerListBase; a subclass gives the
/// button's label.
template <class T>
class PickerList : public PickerListBase {
public:
    PickerList() : PickerList(std::make_shared<List<T>>()) {}

    /// Holds the items, the cells and the selection. What is added to it with addChild() or addChildAt(), such as a
    /// background, opens with it and may reach beyond it.
    [[nodiscard]] List<T>& list() const { return *m_typedList; }

private:
    explicit PickerList(const std::shared_ptr<List<T>>& list) : PickerListBase(list), m_typedList(list) {}

    std::shared_ptr<List<T>> m_typedList;
};

} // namespace gearwick
