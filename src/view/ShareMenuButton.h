#pragma once

#include "view/components/core/ExtentedButton.h"

namespace gearwick {

/// The round share button. Its menu, a Facebook and a VK button, hangs below it and blocks the rest of the screen.
class ShareMenuButton : public ExtentedButton {
public:
    /// Sent when the user has chosen a network; the menu is closed by then.
    static constexpr EventType<> FACEBOOK_CHOSEN{"faceBookChosen"};
    static constexpr EventType<> VK_CHOSEN{"vkChosen"};

    /// Does nothing while the menu is open, or the button has no parent.
    void openMenu();
    void closeMenu();
    /// Whether the menu is open.
    [[nodiscard]] bool open_b() const { return m_menu != nullptr; }

protected:
    void onDispose() override;

private:
    void addNetworkButton(const QString& textureName, int row, EventType<> chosen);

    std::shared_ptr<Sprite> m_menu;
};

} // namespace gearwick
