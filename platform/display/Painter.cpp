/*
 * Carries the state with which display objects are drawn and turns their drawing into quads for
 * the renderer. For each child, drawBlended() renders with a copy that has the child's matrix,
 * alpha, brightness and blend mode worked in. Rectangles, textures and group sheets all end in
 * addQuad(), which maps the corners to pixels. A DrawingCut, if there is one, splits the scene at
 * given objects and is shared by the copies, so that the order of drawing decides which quads
 * pass.
 */
#include "platform/display/Painter.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/display/gl/Renderer.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace gearwick {

namespace {

/// An offset, in pixels, too small to change any channel of an 8-bit picture.
constexpr double INVISIBLE_OFFSET = 1.0 / 512;

bool isWhole(double value) {
    return std::abs(value - std::round(value)) < INVISIBLE_OFFSET;
}

bool isSamePlace(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < INVISIBLE_OFFSET;
}

/// Whether each texel lands on exactly one pixel, so that the costly sampling between texels would change nothing.
bool landsOnPixels(const std::array<QPointF, 4>& corners, const QRectF& texels) {
    // If the other two corners sit at the same offset, there is no scaling or turning: texels from
    // (2, 3) drawn at (10, 20) give (8, 17).
    const QPointF offset = corners[0] - texels.topLeft();
    return isWhole(offset.x()) && isWhole(offset.y()) && isSamePlace(corners[1] - offset, texels.topRight()) &&
           isSamePlace(corners[2] - offset, texels.bottomLeft());
}

/// The pixels of `limit` whose centres lie in `area`, which may be of any size.
QRect pixelsWithin(const QRectF& area, const QRect& limit) {
    // Cutting first keeps the rounding within the range of int. An area from 10.4 to 20.6 gives
    // pixels 10 to 20, whose centres run from 10.5 to 20.5.
    const QRectF cut = area.intersected(limit);
    const QPoint topLeft(roundToInt(cut.left()), roundToInt(cut.top()));
    return QRect(topLeft, QSize(roundToInt(cut.right()) - topLeft.x(), roundToInt(cut.bottom()) - topLeft.y())) & limit;
}

} // namespace

Painter::Painter(Renderer& renderer, const RenderTarget& target, const QTransform& toPixels, const QRect& clip)
    : m_renderer(renderer), m_target(target), m_toPixels(toPixels), m_clip(clip & target.rect()) {}

Painter::Painter(Renderer& renderer, const RenderTarget& target, const QTransform& toPixels, const QRect& clip,
                 DrawingCut& cut)
    : Painter(renderer, target, toPixels, clip) {
    m_cut = &cut;
}

void Painter::draw(DisplayObject& child) {
    passCut(child);
    if (child.visible())
        drawBlended(child, child.blendMode().value_or(m_blendMode));
}

void Painter::drawAsMask(DisplayObject& child, BlendMode mode) {
    passCut(child);
    // A mask works even when it is not visible, and its own blend mode is not asked.
    drawBlended(child, mode);
}

void Painter::passCut(const DisplayObject& child) {
    // Before any test of what is shown, so that the cut falls in the same place whether the object shows or not.
    if (m_cut && !m_cut->reached && std::ranges::find(m_cut->objects, &child) != m_cut->objects.end())
        m_cut->reached = true;
}

bool Painter::isOnDrawnSide() const {
    // The side From draws once the cut is reached, the other until then.
    return !m_cut || m_cut->reached == (m_cut->side == DrawingCut::Side::From);
}

void Painter::drawBlended(DisplayObject& child, BlendMode mode) {
    if (child.alpha() == 0 || child.isDisposed() || m_clip.isEmpty())
        return;
    // A copy, so that none of the child's state passes to its siblings. Alphas multiply, 0.5 in
    // 0.5 making 0.25, while brightness adds up.
    Painter inner = *this;
    inner.m_toPixels = child.transform() * m_toPixels;
    inner.m_alpha *= child.alpha();
    inner.m_brightness += child.brightnessAdjustment();
    inner.m_blendMode = mode;
    child.render(inner);
}

void Painter::fillRect(const QRectF& rect, Rgb color) {
    if (reaches(rect))
        addQuad(rect, nullptr, {}, color);
}

void Painter::drawTexture(const Texture& texture, const QRectF& rect, const QRectF& source, Rgb tint) {
    // Where the destination keeps what it has under a transparent source, fully transparent pixels change nothing,
    // and a software renderer would still spend time on each of them.
    if (!m_blendMode.keepsUnderTransparent() || source.isEmpty())
        return drawTexturePart(texture, rect, source, tint);
    const QRectF visible = source & texture.visibleRect();
    if (visible.isEmpty())
        return;
    // The rectangle shrinks with the source: if 100 units are drawn 200 wide and only 10 to 60 are
    // visible, the quad starts 20 further right and is 100 wide. The source is not empty here, so
    // nothing is divided by zero.
    const double toRectX = rect.width() / source.width();
    const double toRectY = rect.height() / source.height();
    drawTexturePart(texture,
                    {rect.x() + (visible.x() - source.x()) * toRectX, rect.y() + (visible.y() - source.y()) * toRectY,
                     visible.width() * toRectX, visible.height() * toRectY},
                    visible, tint);
}

void Painter::drawTexturePart(const Texture& texture, const QRectF& rect, const QRectF& source, Rgb tint) {
    auto pixels = reaches(rect) ? texture.resident() : nullptr;
    if (!pixels)
        return;
    // A texture 50 wide with 100 pixels across has a factor of 2, so a source from 10 starts at
    // texel 20.
    const auto toTexels =
        QTransform::fromScale(pixels->size().width() / texture.width(), pixels->size().height() / texture.height());
    addQuad(rect, std::move(pixels), toTexels.mapRect(source), tint);
}

double Painter::pixelScale() const {
    // The root of the change in area, so 2 by 8 gives 4; turning and mirroring do not count.
    return std::sqrt(std::abs(m_toPixels.determinant()));
}

QPointF Painter::snapToPixel(QPointF local) const {
    if (!m_toPixels.isInvertible())
        return local;
    const QPointF pixel = m_toPixels.map(local);
    return m_toPixels.inverted().map(QPointF(roundToInt(pixel.x()), roundToInt(pixel.y())));
}

void Painter::clipTo(const QRectF& rect) {
    // The clip can only shrink. Under a rotation it becomes the upright box around the rectangle.
    m_clip = pixelsWithin(m_toPixels.mapRect(rect), m_clip);
}

void Painter::drawGroup(const QRectF& area, const std::function<void(Painter&)>& paint) {
    const QRect box = pixelsWithin(m_toPixels.mapRect(area), m_clip);
    if (box.isEmpty())
        return;
    m_renderer.withSheet(box.size(), [&](const RenderTarget& sheet) {
        const QRect used(QPoint(), box.size());
        // The group's alpha, brightness and blend mode are left out here and applied once, with
        // the finished sheet.
        Painter onSheet(m_renderer, sheet, m_toPixels * QTransform::fromTranslate(-box.x(), -box.y()), used);
        onSheet.m_cut = m_cut;
        const bool reachedBefore = m_cut && m_cut->reached;
        m_renderer.clear(sheet, used);
        paint(onSheet);
        if (m_cut && m_cut->reached != reachedBefore)
            m_cut->inGroup = true;

        Painter inPixels = *this;
        // `box` is in pixels already, so the matrix must not apply again.
        inPixels.m_toPixels = {};
        inPixels.addQuad(box, sheet.texture, used, NO_TINT);
    });
}

bool Painter::reaches(const QRectF& rect) const {
    return m_toPixels.mapRect(rect).intersects(m_clip);
}

void Painter::addQuad(const QRectF& rect, std::shared_ptr<GpuTexture> texture, const QRectF& texels, Rgb color) {
    if (!isOnDrawnSide())
        return;
    const std::array corners{m_toPixels.map(rect.topLeft()), m_toPixels.map(rect.topRight()),
                             m_toPixels.map(rect.bottomLeft()), m_toPixels.map(rect.bottomRight())};
    // Worked out before the call below, which moves the texture away.
    const bool smooth = texture && !landsOnPixels(corners, texels);
    m_renderer.addQuad({.target = m_target,
                        .clip = m_clip,
                        .texture = std::move(texture),
                        .smooth = smooth,
                        .color = color & NO_TINT,
                        .alpha = static_cast<float>(m_alpha),
                        .brightness = static_cast<float>(m_brightness),
                        .blendMode = m_blendMode},
                       corners, texels);
}

} // namespace gearwick
