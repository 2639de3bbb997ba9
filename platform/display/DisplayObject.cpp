/*
 * Holds an object's place, look and presence on the stage, and turns changes into requests for a
 * new frame. A new place or size drops the cached matrix and calls requestRedraw(), which names no
 * area, while a new look marks just the object's area through requestRedrawInPlace(); both do
 * nothing for an object that cannot be seen. Conversions between coordinate spaces multiply the
 * matrices on the way up the parents.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/runtime/UncaughtErrors.h"

#include <algorithm>
#include <cmath>

namespace gearwick {

void DisplayObject::setX(double x) {
    setGeometryValue(m_x, x);
}

void DisplayObject::setY(double y) {
    setGeometryValue(m_y, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivotX(double x) {
    setGeometryValue(m_pivotX, x);
}

void DisplayObject::setPivotY(double y) {
    setGeometryValue(m_pivotY, y);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::centerPivot() {
    // The position stays, so the object moves: with local bounds of 100 by 40 from the origin, the
    // point (50, 20) comes to lie where the old pivot was.
    const QPointF center = localBounds().center();
    setPivot(center.x(), center.y());
}

void DisplayObject::setScaleX(double scale) {
    setGeometryValue(m_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    setGeometryValue(m_scaleY, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
    setGeometryValue(m_rotation, radians);
}

double DisplayObject::width() const {
    return bounds().width();
}

double DisplayObject::height() const {
    return bounds().height();
}

void DisplayObject::setWidth(double width) {
    // The sign of the scale survives, so a mirrored object stays mirrored: with a local width of
    // 50 and a scale of -2, a width of 200 gives -4. An object without width has no fitting scale
    // and keeps its own.
    if (const double unscaled = localBounds().width(); unscaled > 0)
        setScaleX(std::copysign(std::max(width, 0.0) / unscaled, m_scaleX));
}

void DisplayObject::setHeight(double height) {
    if (const double unscaled = localBounds().height(); unscaled > 0)
        setScaleY(std::copysign(std::max(height, 0.0) / unscaled, m_scaleY));
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    const double clamped = std::clamp(alpha, 0.0, 1.0);
    // The test is on `alpha`, so infinity is refused as well instead of becoming 1.
    if (!std::isfinite(alpha) || clamped == m_alpha)
        return;
    // Before and after, as one of the two may be a state that nobody sees.
    requestRedrawInPlace();
    m_alpha = clamped;
    requestRedrawInPlace();
}

void DisplayObject::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    // Only one of the two calls can get past canBeSeen(): the first when hiding, the second when
    // showing.
    requestRedrawInPlace();
    m_visible = visible;
    requestRedrawInPlace();
}

void DisplayObject::setBlendMode(std::optional<BlendMode> mode) {
    if (mode == m_blendMode)
        return;
    // Before and after, as what the object can change depends on both.
    requestRedrawInPlace();
    m_blendMode = mode;
    requestRedrawInPlace();
}

void DisplayObject::setBrightnessAdjustment(double adjustment) {
    const double clamped = std::clamp(adjustment, -1.0, 1.0);
    if (!std::isfinite(adjustment) || clamped == m_brightnessAdjustment)
        return;
    requestRedrawInPlace();
    m_brightnessAdjustment = clamped;
    requestRedrawInPlace();
}

void DisplayObject::setGeometryValue(double& member, double value) {
    if (!std::isfinite(value) || value == member)
        return;
    member = value;
    // The descendants' matrices lead only to their own parents and stay valid.
    m_transform.reset();
    requestRedraw();
}

void DisplayObject::removeFromParent() {
    if (m_parent)
        m_parent->detach(*this);
}

const QTransform& DisplayObject::transform() const {
    if (!m_transform) {
        const double cosine = std::cos(m_rotation);
        const double sine = std::sin(m_rotation);
        const QPointF xAxis(m_scaleX * cosine, m_scaleX * sine);
        const QPointF yAxis(-m_scaleY * sine, m_scaleY * cosine);
        // Chosen so that the pivot lands on the position: at x 100, pivot 10 and scale 2 without
        // rotation, the origin is 80, and 10 maps to 80 + 20 = 100.
        const QPointF origin = position() - xAxis * m_pivotX - yAxis * m_pivotY;
        m_transform.emplace(xAxis.x(), xAxis.y(), yAxis.x(), yAxis.y(), origin.x(), origin.y());
    }
    return *m_transform;
}

QTransform DisplayObject::transformTo(const DisplayObject* space) const {
    // Going no further up than needed keeps the result exact, and defined below an ancestor of scale 0.
    const DisplayObject* shared = space;
    // Ends at the nearest ancestor common to both, which may be `space` itself, or at null when
    // they share none.
    while (shared && !liesIn(shared))
        shared = shared->m_parent;
    const QTransform up = transformUpTo(shared);
    // QTransform applies the left factor first: up to the shared ancestor, then down into `space`.
    return space == shared ? up : up * space->transformUpTo(shared).inverted();
}

QTransform DisplayObject::transformUpTo(const DisplayObject* ancestor) const {
    QTransform result;
    for (const DisplayObject* object = this; object && object != ancestor; object = object->m_parent)
        result *= object->transform();
    return result;
}

bool DisplayObject::liesIn(const DisplayObject* ancestor) const {
    return this == ancestor || (m_parent && m_parent->liesIn(ancestor));
}

QPointF DisplayObject::localToGlobal(QPointF local) const {
    return transformUpTo(nullptr).map(local);
}

QPointF DisplayObject::globalToLocal(QPointF global) const {
    return transformUpTo(nullptr).inverted().map(global);
}

QRectF DisplayObject::boundsIn(const DisplayObject* space) const {
    return transformTo(space).mapRect(localBounds());
}

DisplayObject* DisplayObject::hitTest(QPointF local, HitMode mode) {
    return acceptsHits(mode) && covers(localBounds(), local) ? this : nullptr;
}

bool DisplayObject::acceptsHits(HitMode mode) const {
    return !m_disposed && (mode == HitMode::IncludeHidden || (m_visible && m_touchable));
}

bool DisplayObject::covers(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

bool DisplayObject::canBeSeen() const {
    if (!m_onStage || !hasStage())
        return false;
    // Alpha multiplies down the tree, so a single 0 hides all below it.
    for (const DisplayObject* object = this; object; object = object->m_parent) {
        if (!object->m_visible || object->m_alpha == 0)
            return false;
    }
    return true;
}

void DisplayObject::requestRedraw() {
    if (canBeSeen())
        stage().markChanged();
}

void DisplayObject::requestRedrawInPlace() {
    if (canBeSeen())
        stage().markChanged(transformUpTo(nullptr).mapRect(drawnBounds()), *this);
}

void DisplayObject::dispose() {
    // The parent may hold the last reference, so this one keeps the object alive until disposal is
    // through.
    const auto self = sharedFrom(this);
    removeFromParent();
    disposeInPlace();
}

void DisplayObject::disposeInPlace() {
    // The flag is set first, so a call from within onDispose() comes straight back.
    if (std::exchange(m_disposed, true))
        return;
    onDispose();
    endLifetime();
    removeEventListeners();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return m_parent;
}

void DisplayObject::updateStagePresence() {
    // The parent's flag must be right already, so a tree is brought up to date from the top.
    const bool onStage = m_parent && m_parent->isOnStage();
    // What one listener throws must not leave the rest of the tree believing that it is somewhere else.
    if (std::exchange(m_onStage, onStage) != onStage)
        guarded([&] { dispatchEvent(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE); });
}

} // namespace gearwick
