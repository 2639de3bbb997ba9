/*
 * Gives the whole cell to the picture: initialize() takes the caption off the display list, but
 * label() still holds it, so commitData() can go on setting its text.
 */
#include "view/components/core/PageItemRenderer.h"

#include "platform/controls/Label.h"
#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

void PageItemRenderer::initialize() {
    ListItemRenderer::initialize();
    removeChild(label());
}

void PageItemRenderer::commitData() {
    label()->setText(data().testText);
    if (data().texture)
        imageLoader()->setSource(data().texture);
}

void PageItemRenderer::layout() {
    imageLoader()->setSize(actualWidth(), actualHeight());
}

} // namespace gearwick
