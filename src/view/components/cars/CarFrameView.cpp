/*
 * Keeps the parts of one car frame in layers by index, made with their first child and disposed
 * with their last. The layer of the MASKS slot is not painted itself: render() gathers the layers
 * it applies to into runs, and renderRun() paints a run as a group with the mask laid over it.
 */
#include "view/components/cars/CarFrameView.h"

#include "model/parts/Part.h"
#include "model/parts/PartSlot.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <QScopedValueRollback>

namespace gearwick {

void CarFrameView::addChildAtLayer(const std::shared_ptr<DisplayObject>& child, int layerIndex,
                                   const std::shared_ptr<PartSlot>& partSlot) {
    // Only the call that makes a layer uses `partSlot`; later children at that index join it under
    // the name it has.
    const auto [entry, isNew] = m_layers.try_emplace(layerIndex);
    auto& layer = entry->second;
    if (isNew) {
        layer = std::make_shared<PixelMaskDisplayObject>(partSlot ? partSlot->name() : QString(), layerIndex);
        // The place in m_layers is also the child index, so the two keep one order.
        addChildAt(layer, static_cast<int>(std::distance(m_layers.begin(), entry)));
        if (layer->partSlotName == SlotName::MASKS) {
            m_maskLayer = layer;
            m_partSlotMask = partSlot;
        }
    }
    layer->addChild(child);
}

void CarFrameView::removeChildFromLayer(const std::shared_ptr<DisplayObject>& child, int layerIndex) {
    const auto layer = getLayer(layerIndex);
    if (!layer)
        return;
    layer->removeChild(child);
    if (layer->numChildren() > 0)
        return;

    // The local pointer keeps the layer alive past the erase, for dispose() and the comparison.
    m_layers.erase(layerIndex);
    layer->dispose();
    if (layer == m_maskLayer) {
        m_maskLayer.reset();
        m_partSlotMask.reset();
    }
}

std::shared_ptr<PixelMaskDisplayObject> CarFrameView::getLayer(int layerIndex) const {
    const auto found = m_layers.find(layerIndex);
    return found == m_layers.end() ? nullptr : found->second;
}

QImage CarFrameView::copyToBitmap(QSize pixelSize, const QTransform& toPixels) {
    // The cut at the origin is off for this drawing alone; the guard puts the old value back
    // however the method is left.
    const QScopedValueRollback uncut(m_cutsRunsAtOrigin, false);
    return stage().drawToImage(*this, pixelSize, toPixels);
}

void CarFrameView::render(Painter& painter) {
    std::vector<PixelMaskDisplayObject*> run;
    for (const auto& [index, layer] : m_layers) {
        // The mask layer is passed over rather than hidden, so that a change in it still asks for a new frame.
        if (layer->partSlotName == SlotName::MASKS)
            continue;
        if (isMasked(*layer)) {
            run.push_back(layer.get());
            continue;
        }
        painter.draw(*layer);
        renderRun(painter, run);
        run.clear();
    }
    // A run that reaches the last layer has no unmasked one after it to end it.
    renderRun(painter, run);
}

// The mask slot and the mask layer are set and reset together, so a true result means that
// renderRun() has a mask to draw.
bool CarFrameView::isMasked(const PixelMaskDisplayObject& layer) const {
    return m_partSlotMask && m_partSlotMask->selectedPart &&
           m_partSlotMask->selectedPart->maskForSlots.contains(layer.partSlotName);
}

void CarFrameView::renderRun(Painter& painter, Run run) const {
    if (run.empty())
        return;
    QRectF area;
    for (const PixelMaskDisplayObject* layer : run)
        area |= layer->bounds();
    // The bottom right corner stays put: an area from (-20, -5) to (100, 80) becomes (0, 0) to
    // (100, 80). One wholly left of or above the origin turns out empty and is skipped.
    if (m_cutsRunsAtOrigin)
        area.setTopLeft({std::max(area.left(), 0.0), std::max(area.top(), 0.0)});
    if (area.isEmpty())
        return;

    // The group keeps the mask to this run, away from what is already painted.
    painter.drawGroup(area, [&](Painter& sheet) {
        for (PixelMaskDisplayObject* layer : run)
            sheet.draw(*layer);
        sheet.drawAsMask(*m_maskLayer, BlendMode::MASK_INVERTED);
    });
}

} // namespace gearwick
