/*
 * Fills a garage tile from its tuning; the picture's clip is taken from the loader's bounds only
 * after the base layout has run, so it follows each new layout.
 */
#include "view/components/tunings/TuningItemRenderer.h"

#include "model/tunings/Tuning.h"
#include "platform/controls/Label.h"
#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

TuningItemRenderer::TuningItemRenderer() {
    setHitsAsWhole(true);
}

void TuningItemRenderer::commitData() {
    if (!data())
        return;
    label()->setText(data()->name);
    if (!data()->imageURL.isEmpty())
        imageLoader()->setSource(data()->imageURL);
}

void TuningItemRenderer::layout() {
    ListItemRenderer::layout();
    imageLoader()->setClipRect(imageLoader()->localBounds());
}

} // namespace gearwick
