#pragma once

#include "platform/controls/Button.h"

namespace gearwick {

/// A check box: a left-aligned button that a tap selects and deselects. It sends CHANGE whenever isSelected() changes,
/// also when the program sets it.
class Check : public Button {
public:
    Check();

    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    /// Shown in place of the default icon while the check is selected.
    void setSelectedIcon(std::shared_ptr<DisplayObject> icon);

protected:
    void trigger() override;
    [[nodiscard]] std::shared_ptr<DisplayObject> currentIcon() const override;

    /// What a tap makes of isSelected().
    [[nodiscard]] virtual bool selectedAfterTap() const { return !m_selected; }

private:
    std::shared_ptr<DisplayObject> m_selectedIcon;
    bool m_selected = false;
};

} // namespace gearwick
