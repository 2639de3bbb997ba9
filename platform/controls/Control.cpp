/*
 * Gathers change flags in m_pending and hands them to one draw() pass as m_drawing, whether
 * validate() is called directly or the control waits its turn in ValidationQueue. Parts are built
 * by a single initialize() before the first pass. Each side of the size is either explicit or
 * asked of measure() anew, so a size can change without a flag; validate() therefore compares it
 * with m_drawnSize.
 */
#include "platform/controls/Control.h"

#include "platform/controls/ValidationQueue.h"

#include <QScopeGuard>

namespace gearwick {

namespace {

/// A length in the parent's coordinates as one in the control's own.
double unscaled(double length, double scale) {
    // The sign of a mirrored scale is dropped: 100 at scale -2 gives 50. At scale 0 the length is
    // taken as it is, and negative results become 0.
    return std::max(0.0, scale == 0 ? length : length / std::abs(scale));
}

} // namespace

Control::Control() {
    addEventListener(ADDED_TO_STAGE, lifetime(), [this] {
        initializeOnce();
        // Flags raised off the stage were not queued, so a control that comes back already
        // initialised needs this.
        enqueue();
    });
}

void Control::invalidate(InvalidationFlag flag) {
    m_pending.add(flag);
    enqueue();
}

bool Control::isInvalid(InvalidationFlag flag) const {
    return (m_drawing ? *m_drawing : m_pending).contains(flag);
}

void Control::validate() {
    // Code run by draw() or by listeners may drop the last other reference.
    const auto keepAlive = sharedFrom(this);
    initializeOnce();
    if (!isInitialized() || isDisposed() || m_drawing || m_pending.empty())
        return;

    {
        // Emptying m_pending first means that an invalidate() within draw() counts for a later
        // pass.
        m_drawing = std::exchange(m_pending, {});
        const auto endDrawing = qScopeGuard([this] { m_drawing.reset(); });
        if (actualSize() != m_drawnSize)
            m_drawing->add(Invalid::SIZE);
        draw();
    }
    // Measured after draw(), so a setMeasuredSize() made there counts too. m_drawing is reset by
    // now, which lets a listener validate again.
    if (const QSizeF size = actualSize(); std::exchange(m_drawnSize, size) != size)
        dispatchEvent(RESIZE);
}

void Control::setWidth(double width) {
    if (std::isfinite(width))
        setExplicitSide(m_explicitWidth, unscaled(width, scaleX()));
}

void Control::setHeight(double height) {
    if (std::isfinite(height))
        setExplicitSide(m_explicitHeight, unscaled(height, scaleY()));
}

double Control::actualWidth() const {
    return m_explicitWidth ? *m_explicitWidth : std::min(measure().width(), m_maxWidth);
}

double Control::actualHeight() const {
    return m_explicitHeight ? *m_explicitHeight : measure().height();
}

void Control::setMaxWidth(double width) {
    // Infinity passes and means no limit.
    if (!std::isnan(width) && assign(m_maxWidth, std::max(0.0, width), Invalid::SIZE))
        requestRedraw();
}

void Control::setEnabled(bool enabled) {
    assign(m_enabled, enabled, Invalid::STATE);
}

QRectF Control::touchRect() const {
    if (m_touchRect)
        return *m_touchRect;
    QRectF rect(QPointF(), actualSize().expandedTo(m_minTouchSize));
    // A 20x10 control with a least size of 40x40 is touched from (-10, -15) to (30, 25).
    rect.moveCenter(localBounds().center());
    return rect;
}

DisplayObject* Control::hitTest(QPointF local, HitMode mode) {
    if (!m_hitsAsWhole)
        return Sprite::hitTest(local, mode);
    const bool clippedOff = clipRect() && !clipRect()->contains(local);
    return acceptsHits(mode) && !clippedOff && touchRect().contains(local) ? this : nullptr;
}

bool Control::setMeasuredSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    // Behind an explicit side a new measurement is stored but changes nothing, so the result can
    // be false.
    const QSizeF before = actualSize();
    m_measuredSize = QSizeF(width, height).expandedTo({0, 0});
    if (actualSize() == before)
        return false;
    if (m_drawing)
        m_drawing->add(Invalid::SIZE);
    else
        invalidate(Invalid::SIZE);
    return true;
}

void Control::initializeOnce() {
    if (m_phase != Phase::New || isDisposed())
        return;
    // If this throws, the control is never drawn: draw() may rely on every part being there.
    m_phase = Phase::Initializing;
    // The phase has already moved on, so a validate() from within does not start this again.
    initialize();
    m_phase = Phase::Ready;
    dispatchEvent(INITIALIZE);
    enqueue();
}

void Control::enqueue() {
    if (isOnStage() && !m_pending.empty() && !std::exchange(m_queued, true))
        ValidationQueue::add(*this);
}

void Control::setExplicitSide(std::optional<double>& side, std::optional<double> length) {
    if (assign(side, length, Invalid::SIZE))
        requestRedraw();
}

void validateAll(DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object))
        control->validate();
    if (const auto* container = dynamic_cast<const Sprite*>(&object)) {
        // A copy, because validating a child may alter the list.
        for (const auto& child : Sprite::Children(container->children()))
            validateAll(*child);
    }
}

} // namespace gearwick
