/*
 * Fills a part's cell with its caption and picture, and lets the caption stand out while the part
 * is selected and its slot is not excluded.
 */
#include "view/components/tuning/cells/PartItemRenderer.h"

#include "model/parts/Part.h"
#include "model/parts/PartSlot.h"
#include "platform/controls/Label.h"
#include "view/components/core/ImageLoaderWithStates.h"
#include "view/components/tuning/cells/PartCaption.h"

namespace gearwick {

void PartItemRenderer::commitData() {
    label()->setText(part() ? captionOf(*part()) : QString());
    imageLoader()->setPersistentImageProvider(part());
}

void PartItemRenderer::commitSelection() {
    const auto slot = part() ? part()->parentSlot.lock() : nullptr;
    // A part without a living slot counts as not excluded.
    const bool onCar = isSelected() && !(slot && slot->isExcluded);
    setBold(onCar);
    label()->setAlpha(onCar ? 1 : DIMMED_CAPTION_ALPHA);
}

} // namespace gearwick
