/*
 * Puts a coloured ground behind a list cell's picture and caption, and gives the picture the
 * height that the caption and a gap leave over.
 */
#include "view/components/tuning/cells/ThumbnailItemRenderer.h"

#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/core/Style.h"

namespace gearwick {

void ThumbnailItemRenderer::initialize() {
    // Comes before the base class's own setup, which keeps the ground at the back.
    m_background = addNew<Quad>(0, 0, Color::PANEL);
    ListItemRenderer::initialize();
    label()->setAlpha(DIMMED_CAPTION_ALPHA);
}

void ThumbnailItemRenderer::layout() {
    constexpr double GAP_ABOVE_CAPTION = 5;
    ListItemRenderer::layout();
    m_background->setSize(actualWidth(), actualHeight());
    imageLoader()->setHeight(actualHeight() - LABEL_HEIGHT - GAP_ABOVE_CAPTION);
}

} // namespace gearwick
