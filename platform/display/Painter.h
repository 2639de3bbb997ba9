#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Rgb.h"

#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

namespace gearwick {

class DisplayObject;
class GpuTexture;
class Renderer;
class Texture;
struct RenderTarget;

/// Splits a drawing in two at the first of `objects` that it comes to, hidden or not, in the order of drawing: one
/// side draws only what comes before, the other only that object and what follows. Drawn over the first side's
/// pixels, the second gives the whole drawing, so the first can be kept while only the objects change.
struct DrawingCut {
    enum class Side { Before, From };

    std::vector<const DisplayObject*> objects;
    Side side = Side::Before;
    bool reached = false;
    /// Whether the cut fell inside a group, which has to be drawn whole on one side; such a cut is of no use.
    bool inGroup = false;
};

/// What DisplayObject::render() draws with. It carries the transform, alpha, blend mode, brightness and clip that the
/// object inherits, so all coordinates are the object's own.
class Painter {
public:
    /// Paints onto `target`, whose pixels `toPixels` maps to, and only onto its pixels in `clip`.
    Painter(Renderer& renderer, const RenderTarget& target, const QTransform& toPixels, const QRect& clip);
    /// Draws only the side of `cut` that it names; the cut is shared with the painters of the children.
    Painter(Renderer& renderer, const RenderTarget& target, const QTransform& toPixels, const QRect& clip,
            DrawingCut& cut);

    /// Draws a child with its transform, alpha, blend mode and brightness; a hidden one is skipped.
    void draw(DisplayObject& child);
    /// The same even if the child is hidden, blended by `mode`.
    void drawAsMask(DisplayObject& child, BlendMode mode);

    void fillRect(const QRectF& rect, Rgb color);
    /// Stretches the part `source`, in texture points, over `rect`.
    void drawTexture(const Texture& texture, const QRectF& rect, const QRectF& source, Rgb tint = NO_TINT);
    /// Whether what is drawn now leaves the pixels under its fully transparent parts as they are.
    [[nodiscard]] bool keepsUnderTransparent() const { return m_blendMode.keepsUnderTransparent(); }

    /// How many of the target's pixels one unit of the object covers.
    [[nodiscard]] double pixelScale() const;
    /// The point nearest to `local` that falls on a corner of the target's pixels. Text drawn from there is sharp.
    [[nodiscard]] QPointF snapToPixel(QPointF local) const;

    /// Cuts off, for the rest of this render(), whatever lies outside the upright box around `rect`.
    void clipTo(const QRectF& rect);

    /// Runs `paint` on a transparent sheet that covers `area`, then draws the sheet, so that blend modes within it act
    /// on the group alone. The sheet is borrowed and has the pixels of the target, whatever the zoom; the cost goes
    /// with the area.
    ///
    ///     painter.drawGroup(wheels->bounds(), [&](Painter& sheet) {
    ///         sheet.draw(*wheels);
    ///         sheet.drawAsMask(*arches, BlendMode::MASK_INVERTED);
    ///     });
    void drawGroup(const QRectF& area, const std::function<void(Painter&)>& paint);

private:
    void drawTexturePart(const Texture& texture, const QRectF& rect, const QRectF& source, Rgb tint);
    void drawBlended(DisplayObject& child, BlendMode mode);
    void passCut(const DisplayObject& child);
    [[nodiscard]] bool isOnDrawnSide() const;
    [[nodiscard]] bool reaches(const QRectF& rect) const;
    void addQuad(const QRectF& rect, std::shared_ptr<GpuTexture> texture, const QRectF& texels, Rgb color);

    Renderer& m_renderer;
    const RenderTarget& m_target;
    QTransform m_toPixels;
    QRect m_clip;
    double m_alpha = 1;
    double m_brightness = 0;
    BlendMode m_blendMode = BlendMode::NORMAL;
    DrawingCut* m_cut = nullptr;
};

} // namespace gearwick
