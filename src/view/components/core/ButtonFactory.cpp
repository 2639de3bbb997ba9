/*
 * Assembles buttons from tinted or plain skins and a title format, with textures looked up by name
 * in the asset manager. Bar buttons go through barButton(), and through pressableBarButton() if
 * they have a pressed look; round ones go through makeRound(). Each call creates new display
 * objects, so a caller can change its button or image without touching another's.
 */
#include "view/components/core/ButtonFactory.h"

#include "model/core/Device.h"
#include "view/ShareMenuButton.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/core/Style.h"

namespace gearwick {

namespace {

constexpr double DEFAULT_WIDTH = 75;
constexpr double TITLE_SIZE = 9;

std::shared_ptr<MultilingualButton> barButton(const QString& title, const TextFormat& format, const QString& texture,
                                              Rgb color, double width) {
    auto button = std::make_shared<MultilingualButton>(format);
    const auto skin = ButtonFactory::barSkin(texture, color);
    button->setLabel(title);
    // The height comes from the skin, so a bar button is stretched in width only.
    button->setSize(width, skin->height());
    button->setDefaultSkin(skin);
    return button;
}

std::shared_ptr<MultilingualButton> pressableBarButton(const QString& title, const TextFormat& format,
                                                       const QString& texture, Rgb color, double width) {
    auto button = barButton(title, format, texture, color, width);
    // The pressed look needs a skin of its own, because the alpha is set on the image and would
    // fade the normal state too.
    const auto pressed = ButtonFactory::barSkin(texture, color);
    pressed->setAlpha(ButtonFactory::PRESSED_ALPHA);
    button->setDownSkin(pressed);
    return button;
}

/// The factory's titles are bold in their formats; the buttons draw them in the regular weight all the same.
TextFormat defaultTitleFormat() {
    return {Font::ARIAL, TITLE_SIZE, Color::WHITE, HorizontalAlign::Center, true};
}

// Gives a round button its name, skins and size but no label format, so that both kinds of round
// button can share it.
void makeRound(ExtentedButton& button, const QString& textureName, double downAlpha) {
    constexpr int HIT_AREA_PADDING = 5;
    // On iOS the diameter is 30 at any scale factor. Elsewhere a factor of 2 gives 30 and a factor
    // of 3 gives 25.
    const double diameter = Device::isIos() || assetManager().scaleFactor() <= 2 ? 30 : 25;
    const auto pressed = ButtonFactory::imageByTexture(textureName);
    pressed->setAlpha(downAlpha);

    button.setName(textureName);
    button.setDefaultSkin(ButtonFactory::imageByTexture(textureName));
    button.setDownSkin(pressed);
    button.setHitAreaPadding(HIT_AREA_PADDING);
    button.setSize(diameter, diameter);
}

} // namespace

std::shared_ptr<MultilingualButton> ButtonFactory::defaultButton(const QString& title, Rgb color) {
    return pressableBarButton(title, defaultTitleFormat(), "button", color, DEFAULT_WIDTH);
}

std::shared_ptr<MultilingualButton> ButtonFactory::defaultButton2(const QString& title, Rgb color) {
    return barButton(title, defaultTitleFormat(), "button2", color, DEFAULT_WIDTH);
}

std::shared_ptr<MultilingualButton> ButtonFactory::allCarsButton(const QString& title, Rgb color) {
    constexpr double WIDTH = 162;
    constexpr double ARROW_X = 13;
    constexpr double TITLE_X = 30;
    constexpr Rgb TITLE_COLOR = 0xC1C3C3;

    auto button = pressableBarButton(title, {Font::ARIAL, TITLE_SIZE, TITLE_COLOR, HorizontalAlign::Left, true},
                                     "buttonH30", color, WIDTH);
    const auto arrow = imageByTexture("arrowIcon");
    button->setDefaultIcon(arrow);
    // Centres the arrow vertically: in a button 30 high, an arrow 10 high stands at 10. The button
    // already has its skin's height here.
    button->setIconPosition(QPointF(ARROW_X, (button->height() - arrow->height()) / 2));
    // The title is left-aligned and moved to 30, which leaves 17 for the arrow that starts at 13.
    button->setLabelOffset({TITLE_X, 0});
    return button;
}

std::shared_ptr<MultilingualButton> ButtonFactory::cleanCacheButton(const QString& title, Rgb color) {
    constexpr double WIDTH = 60;
    // The title is set smaller than the other bar buttons' and aligned to the right end of the
    // narrow bar.
    return pressableBarButton(title, {Font::ARIAL, 6, Color::WHITE, HorizontalAlign::Right, true}, "clean_cache", color,
                              WIDTH);
}

std::shared_ptr<ExtentedButton> ButtonFactory::circleButton(const QString& textureName, double downAlpha) {
    auto button = std::make_shared<ExtentedButton>();
    makeRound(*button, textureName, downAlpha);
    // Only this kind gets a label format; menuOfShareButton() leaves the label as it is.
    button->setLabelFormat({Font::ARIAL, 11, Color::CIRCLE_BUTTON_TEXT, HorizontalAlign::Center, true});
    return button;
}

std::shared_ptr<ShareMenuButton> ButtonFactory::menuOfShareButton(const QString& textureName) {
    auto button = std::make_shared<ShareMenuButton>();
    makeRound(*button, textureName, PRESSED_ALPHA);
    return button;
}

std::shared_ptr<MultilingualCheck> ButtonFactory::check(const TextFormat& format) {
    constexpr double LABEL_GAP = 5;
    auto check = std::make_shared<MultilingualCheck>(format);
    // The default icon shows the unchecked state, and the selected icon takes its place when the
    // box is checked.
    check->setDefaultIcon(imageByTexture("check"));
    check->setSelectedIcon(imageByTexture("checkSelected"));
    check->setGap(LABEL_GAP);
    return check;
}

std::shared_ptr<Image> ButtonFactory::imageByTexture(const QString& textureName) {
    return std::make_shared<Image>(assetManager().getTexture(textureName));
}

std::shared_ptr<Scale3Image> ButtonFactory::barSkin(const QString& textureName, Rgb color) {
    constexpr double LEFT_CAP = 14;
    constexpr double MIDDLE = 15;
    // The first 14 units of the texture keep their width, the next 15 stretch, and the rest forms
    // the right end. A new texture must therefore have its plain part between 14 and 29.
    auto skin = std::make_shared<Scale3Image>(assetManager().getTexture(textureName), LEFT_CAP, MIDDLE);
    skin->setColor(color);
    return skin;
}

std::shared_ptr<Scale9Image> ButtonFactory::panelSkin() {
    // The stretching centre runs from 24 to 35 across and from 22 to 29 down. The corners outside
    // it keep their size, so they stay round however large the panel gets.
    constexpr QRectF CENTER{24, 22, 11, 7};
    return std::make_shared<Scale9Image>(assetManager().getTexture("popUpBackground"), CENTER);
}

std::shared_ptr<Scale9Image> ButtonFactory::roundFrame() {
    // Here the centre runs from 23 to 38 across and from 23 to 30 down; these numbers belong to
    // this texture and must change with it.
    constexpr QRectF CENTER{23, 23, 15, 7};
    return std::make_shared<Scale9Image>(assetManager().getTexture("roundFrame"), CENTER);
}

} // namespace gearwick
