/*
 * Opens a menu of two networks over the share button and reports which one was chosen. The menu is
 * built anew at each opening and added to the button's parent, not to the button, so its position
 * is copied and its removal is explicit. Children are added from back to front: cover, strip, then
 * buttons. m_menu is both the owner of the menu and the flag that it is open.
 */
#include "view/ShareMenuButton.h"

#include "platform/runtime/Numbers.h"
#include "view/components/core/ButtonFactory.h"

namespace gearwick {

namespace {

/// How far the menu's invisible cover reaches to each side: off any screen.
constexpr double OFFSET_TO_SIDE = 3000;
constexpr double STRIP_ALPHA = 0.6;
// These two are shares of the button's width.
constexpr double STRIP_LENGTH = 2.5;
constexpr double NETWORK_BUTTON_INSET = 0.132;

} // namespace

void ShareMenuButton::openMenu() {
    if (m_menu || !parent())
        return;
    m_menu = parent()->addNew<Sprite>();
    m_menu->setPosition(position());

    const auto cover = m_menu->addNew<Quad>(2 * OFFSET_TO_SIDE, 2 * OFFSET_TO_SIDE);
    cover->centerPivot();
    cover->setAlpha(0);

    const auto strip = ButtonFactory::imageByTexture("bgOfShareMenu");
    strip->setY(width() / 2);
    strip->setSize(width(), STRIP_LENGTH * width());
    strip->setAlpha(STRIP_ALPHA);
    m_menu->addChild(strip);

    const auto closer = ButtonFactory::circleButton("shareButton");
    closer->addEventListener(TRIGGERED, lifetime(), [this] { closeMenu(); });
    m_menu->addChild(closer);

    addNetworkButton("faceBookButton", 1, FACEBOOK_CHOSEN);
    addNetworkButton("vkButton", 2, VK_CHOSEN);
}

void ShareMenuButton::closeMenu() {
    if (const auto menu = std::exchange(m_menu, nullptr))
        menu->dispose();
}

void ShareMenuButton::onDispose() {
    // The menu belongs to the parent and would stay on the screen after the button is gone.
    closeMenu();
    ExtentedButton::onDispose();
}

void ShareMenuButton::addNetworkButton(const QString& textureName, int row, EventType<> chosen) {
    // Rows are one button width apart. With a width of 100 the inset is 13, so row 1 starts at y
    // 113 with a size of 74, and row 2 ends at 287, inside the strip that runs from 50 to 300.
    const int inset = truncateToInt(NETWORK_BUTTON_INSET * width());
    const auto button = ButtonFactory::circleButton(textureName);
    button->setPosition(inset, row * width() + inset);
    button->setSize(width() - 2 * inset, width() - 2 * inset);
    button->addEventListener(TRIGGERED, lifetime(), [this, chosen] {
        closeMenu();
        dispatchEvent(chosen);
    });
    m_menu->addChild(button);
}

} // namespace gearwick
