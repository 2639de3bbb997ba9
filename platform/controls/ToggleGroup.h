#pragma once

#include "platform/controls/Radio.h"

namespace gearwick {

/// Keeps at most one of its radios selected; none is at first. The radios do not keep the group alive.
class ToggleGroup : public EventDispatcher {
public:
    /// The selection has changed, by a tap or by the program.
    static constexpr EventType<> CHANGE = Control::CHANGE;

    /// A radio that is selected becomes the group's selection.
    void addItem(const std::shared_ptr<Radio>& radio);
    [[nodiscard]] int itemCount() const { return static_cast<int>(m_radios.size()); }

    /// In the order of addItem(); -1 for none, which any index out of range stands for.
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    /// Null for none.
    [[nodiscard]] std::shared_ptr<Radio> selectedItem() const { return itemAt(m_selectedIndex); }

private:
    [[nodiscard]] std::shared_ptr<Radio> itemAt(int index) const;
    void follow(int index, bool selected);

    std::vector<std::weak_ptr<Radio>> m_radios;
    int m_selectedIndex = -1;
};

} // namespace gearwick
