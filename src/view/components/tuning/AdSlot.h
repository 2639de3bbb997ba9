#pragma once

#include <memory>

namespace gearwick {

class AdsButton;
class Control;
class Sprite;

/// The place for an ad banner at the top of the tuning screen. The banner lies behind the car, and slides out of sight
/// as the drawer opens. Without a banner, nothing here has any effect.
class AdSlot {
public:
    [[nodiscard]] const std::shared_ptr<AdsButton>& banner() const { return m_banner; }
    /// Takes the place of the banner before, which is disposed.
    void setBanner(const std::shared_ptr<AdsButton>& banner, Control& screen, Sprite& carView);

    /// `opening` is how far the drawer is open, in points.
    void followDrawer(double opening);
    /// Keeps the banner out of a picture, or lets it back.
    void setConcealed(bool concealed);
    void removeHandler();

private:
    void updateVisibility();

    std::shared_ptr<AdsButton> m_banner;
    bool m_drawerOpen = false;
    bool m_concealed = false;
};

} // namespace gearwick
