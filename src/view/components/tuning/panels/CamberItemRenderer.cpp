/*
 * Builds a cell with two finished looks, one for each selection state, and switches between them
 * by visibility. Both are made once from the option when the cell is initialized, so a change of
 * selection creates nothing. The option has to be set before that.
 */
#include "view/components/tuning/panels/CamberItemRenderer.h"

#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/InterfaceTextures.h"
#include "view/components/tuning/panels/DiskOption.h"
#include "view/components/tuning/panels/PanelStyle.h"

namespace gearwick {

namespace {

constexpr QSizeF PICTURE_SIZE{19, 18};
constexpr double TITLE_SIZE = 5.5;

} // namespace

void CamberItemRenderer::initialize() {
    // Added before all else, so that it lies behind the base class's content and both looks.
    addNew<Quad>(actualWidth(), actualHeight(), Color::WHITE);
    ListItemRenderer::initialize();
    // The looks draw their own title and picture, so the inherited ones are hidden.
    label()->setVisible(false);
    imageLoader()->setVisible(false);
    setName(item().id);

    m_normalLook = addNew<Sprite>();
    addPicture(*m_normalLook, item().iconUp);
    addTitle(*m_normalLook, PanelStyle::TEXT_COLOR);

    m_selectedLook = addNew<Sprite>();
    addPicture(*m_selectedLook, item().iconDown);
    // Precedes the title, which would otherwise be covered.
    addPicture(*m_selectedLook, item().selectedBackground);
    addTitle(*m_selectedLook, Color::WHITE);
}

void CamberItemRenderer::commitSelection() {
    m_normalLook->setVisible(!isSelected());
    m_selectedLook->setVisible(isSelected());
}

void CamberItemRenderer::addPicture(Sprite& look, const QString& textureName) {
    // Arrows have no selected background and percentages have no icons, so an empty name means
    // nothing to draw.
    if (textureName.isEmpty())
        return;
    const auto picture = look.addNew<Image>(assetManager().getTexture(textureName));
    picture->setSize(PICTURE_SIZE.width(), PICTURE_SIZE.height());
    center(*picture);
}

void CamberItemRenderer::addTitle(Sprite& look, Rgb color) {
    if (item().title.isEmpty())
        return;
    const TextFormat format{Font::ARIAL, TITLE_SIZE, color, HorizontalAlign::Center, true};
    // The title "F20" is shown as "F20%".
    center(*look.addNew<Label>(item().title + '%', format));
}

void CamberItemRenderer::center(DisplayObject& object) const {
    object.setPosition((actualWidth() - object.width()) / 2, (actualHeight() - object.height()) / 2);
}

} // namespace gearwick
