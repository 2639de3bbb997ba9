#pragma once

#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "view/components/core/ExtentedButton.h"
#include "view/components/core/MultilingualButton.h"
#include "view/components/core/MultilingualCheck.h"

namespace gearwick {

class ShareMenuButton;

/// Makes the standard buttons and images from the interface textures. A round button is named after its texture.
class ButtonFactory {
public:
    static constexpr double PRESSED_ALPHA = 0.6;

    ButtonFactory() = delete;

    /// 75 wide and as high as its skin, which `color` tints.
    static std::shared_ptr<MultilingualButton> defaultButton(const QString& title, Rgb color);
    /// The same on a slimmer skin, without a pressed look.
    static std::shared_ptr<MultilingualButton> defaultButton2(const QString& title, Rgb color);
    /// A wide button with an arrow before its title.
    static std::shared_ptr<MultilingualButton> allCarsButton(const QString& title, Rgb color);
    static std::shared_ptr<MultilingualButton> cleanCacheButton(const QString& title, Rgb color);

    /// 30 across; 25 at the largest content scale, except on iOS.
    static std::shared_ptr<ExtentedButton> circleButton(const QString& textureName, double downAlpha = PRESSED_ALPHA);
    static std::shared_ptr<ShareMenuButton> menuOfShareButton(const QString& textureName);

    /// A check box with its label to the right.
    static std::shared_ptr<MultilingualCheck> check(const TextFormat& format);

    static std::shared_ptr<Image> imageByTexture(const QString& textureName);
    /// A tinted skin of the buttons' kind, which stretches between round ends.
    static std::shared_ptr<Scale3Image> barSkin(const QString& textureName, Rgb color);
    /// The rounded panel of pop-ups and alerts.
    static std::shared_ptr<Scale9Image> panelSkin();
    /// The dark frame with round inner corners that lies over the edges of a screen.
    static std::shared_ptr<Scale9Image> roundFrame();
};

} // namespace gearwick
