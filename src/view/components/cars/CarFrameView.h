#pragma once

#include "view/components/core/PixelMaskDisplayObject.h"

#include <QImage>

#include <map>
#include <span>

namespace gearwick {

class PartSlot;

/// One camera frame of a car: a stack of layers that is drawn by layer index, whatever order the tiles came in.
///
/// A layer made for the masks slot is not drawn. It cuts holes into the layers of the slots that the selected mask
/// names. Neighbouring masked layers form a run, which is cut as one picture and lands above the layer that follows it.
/// The frame holds no textures for that: the painter lends it a sheet while it draws.
class CarFrameView final : public Sprite {
public:
    /// Puts a tile on top of a layer, which is made for `partSlot` if the frame has none at that index.
    void addChildAtLayer(const std::shared_ptr<DisplayObject>& child, int layerIndex,
                         const std::shared_ptr<PartSlot>& partSlot = nullptr);
    /// Takes a tile off its layer. A layer goes with its last tile.
    void removeChildFromLayer(const std::shared_ptr<DisplayObject>& child, int layerIndex);
    /// Null when there is no such layer.
    [[nodiscard]] std::shared_ptr<PixelMaskDisplayObject> getLayer(int layerIndex) const;

    /// A transparent picture of this frame alone, shown or not. `toPixels` maps the frame's coordinates to it. Unlike
    /// on the screen, masked layers do not end at the frame's origin, which lies elsewhere for each screen size.
    [[nodiscard]] QImage copyToBitmap(QSize pixelSize, const QTransform& toPixels);

    void render(Painter& painter) override;

private:
    using Run = std::span<PixelMaskDisplayObject* const>;

    [[nodiscard]] bool isMasked(const PixelMaskDisplayObject& layer) const;
    void renderRun(Painter& painter, Run run) const;

    std::map<int, std::shared_ptr<PixelMaskDisplayObject>> m_layers;
    std::shared_ptr<PixelMaskDisplayObject> m_maskLayer;
    std::shared_ptr<PartSlot> m_partSlotMask;
    bool m_cutsRunsAtOrigin = true;
};

} // namespace gearwick
