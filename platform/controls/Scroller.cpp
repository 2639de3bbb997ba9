/*
 * Turns one finger's touch into the movement of two scroll axes, and shows the position they
 * report. The content lies in a viewport that is set in by the padding and may clip. A touch first
 * holds both axes, then drags those it has gone far enough along, and at its end releases them.
 * After each step followAxes() starts or stops the frame callback and applies the position. draw()
 * measures the content and gives the axes their ranges, so code that moves an axis to a wanted
 * place validates first.
 */
#include "platform/controls/Scroller.h"

#include "platform/controls/scrolling/ScrollAxis.h"
#include "platform/display/Stage.h"

namespace gearwick {

namespace {

/// How far, in stage points, a finger may wander and still tap.
constexpr double TAP_SLOP = 6;
/// A drag scrolls along an axis unless it goes more than this many times as far across it.
constexpr double MAX_SLANT = 2;

/// Whether a finger that has come this far, in stage points, begins to scroll the axis.
bool beginsDrag(const ScrollAxis& axis, ScrollPolicy policy, double along, double across) {
    // A way of (7, 20) does not start the horizontal axis, as 7 * 2 is less than 20; a way of (10,
    // 15) starts both axes if their policies allow it. An axis that is dragged already is left
    // out, so its grip is set once per drag.
    const bool scrolls = policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && axis.maxPosition() > 0);
    return scrolls && !axis.isDragged() && std::abs(along) > TAP_SLOP &&
           std::abs(along) * MAX_SLANT >= std::abs(across);
}

} // namespace

Scroller::Scroller()
    : m_viewport(addNew<Sprite>()), m_content(m_viewport->addNew<Sprite>()),
      m_horizontal(std::make_unique<ScrollAxis>()), m_vertical(std::make_unique<ScrollAxis>()) {
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
    addEventListener(REMOVED_FROM_STAGE, lifetime(), [this] {
        // Off the stage the rest of the touch cannot be followed, so it ends here without a throw.
        if (m_touchId)
            endTouch(std::nullopt);
    });
}

// Defined here because the header only declares ScrollAxis, and std::unique_ptr needs the complete
// type to delete it.
Scroller::~Scroller() = default;

QPointF Scroller::scrollPosition() const {
    return {m_horizontal->position(), m_vertical->position()};
}

QPointF Scroller::maxScrollPosition() const {
    return {m_horizontal->maxPosition(), m_vertical->maxPosition()};
}

void Scroller::scrollToPosition(QPointF position, Seconds duration) {
    // followAxes() sends SCROLL, and a listener may drop the last other reference.
    const auto keepAlive = sharedFrom(this);
    validate();
    // The finger loses its hold: its further moves are ignored until a new touch begins.
    m_touchId.reset();
    m_horizontal->scrollTo(position.x(), duration);
    m_vertical->scrollTo(position.y(), duration);
    followAxes();
}

bool Scroller::isScrolling() const {
    return m_animating || m_horizontal->isDragged() || m_vertical->isDragged();
}

void Scroller::setSnapToPages(bool snap) {
    m_horizontal->setSnapsToPages(snap);
}

int Scroller::horizontalPageIndex() const {
    return m_horizontal->pageIndex();
}

int Scroller::horizontalPageCount() const {
    return m_horizontal->pageCount();
}

void Scroller::setPadding(QMarginsF padding) {
    assign(m_padding, padding, Invalid::LAYOUT);
}

void Scroller::setClipContent(bool clip) {
    assign(m_clipContent, clip, Invalid::LAYOUT);
}

void Scroller::setHidesItemsOutOfView(bool hide) {
    assign(m_hidesItemsOutOfView, hide, Invalid::SCROLL);
}

DisplayObject* Scroller::hitTest(QPointF local, HitMode mode) {
    if (auto* inside = Control::hitTest(local, mode))
        return inside;
    return acceptsHits(mode) && touchRect().contains(local) ? this : nullptr;
}

void Scroller::draw() {
    if (isInvalid(Invalid::DATA) || isInvalid(Invalid::LAYOUT) || isInvalid(Invalid::SIZE))
        measureContent();
    // The area is in the content's coordinates and includes the padding. With a left padding of
    // 10, a width of 300 and a scroll position of 200, it reaches from 190 to 490.
    showContent(localBounds().translated(scrollPosition() - m_viewport->position()));
    // Listeners come last, since they may change anything.
    applyScrollPosition();
}

QSizeF Scroller::viewSize() const {
    // Padding larger than the scroller would otherwise give a negative size.
    return actualSize().shrunkBy(m_padding).expandedTo({0, 0});
}

void Scroller::resetScrollPosition() {
    m_touchId.reset();
    m_horizontal->scrollTo(0, 0s);
    m_vertical->scrollTo(0, 0s);
    // The axes have moved, but the content follows in the next draw(), which also sends SCROLL if
    // the position changed.
    invalidate(Invalid::SCROLL);
}

void Scroller::measureContent() {
    // A side that is not set counts as 0. With a width of 300, no height and a padding of 10 all
    // round, the layout gets 280 by 0; content of 280 by 500 then makes a measured size of 300 by
    // 520.
    const QSizeF given(explicitWidth().value_or(0), explicitHeight().value_or(0));
    const QSizeF contentSize = layoutContent(given.shrunkBy(m_padding).expandedTo({0, 0}));
    const QSizeF wanted = contentSize.grownBy(m_padding);
    setMeasuredSize(wanted.width(), wanted.height());

    // Read after setMeasuredSize(), since the view depends on the size that was just measured.
    const QSizeF view = viewSize();
    m_horizontal->setRange(contentSize.width(), view.width());
    m_vertical->setRange(contentSize.height(), view.height());
    m_viewport->setPosition(m_padding.left(), m_padding.top());
    m_viewport->setClipRect(m_clipContent ? std::optional(QRectF(QPointF(), view)) : std::nullopt);
}

void Scroller::handleTouch(const TouchEvent& event) {
    // One finger is followed at a time; others are ignored until it ends.
    if (!m_touchId) {
        if (const auto began = event.touchOn(*this, TouchPhase::Began); began && isEnabled())
            beginTouch(*began);
        return;
    }
    const auto touch = event.touchWithId(*m_touchId);
    const DisplayObject* claimant = stage().touchClaimant(*m_touchId);
    // A touch that is lost, cancelled or claimed by another object ends without a throw time,
    // unlike one that is lifted.
    if (!touch || touch->phase == TouchPhase::Cancelled || (claimant && claimant != this))
        endTouch(std::nullopt);
    else if (touch->phase == TouchPhase::Ended)
        endTouch(touch->timestamp);
    else if (touch->phase == TouchPhase::Moved)
        followTouch(*touch);
}

void Scroller::beginTouch(const Touch& touch) {
    // An owner may have moved the items since they were last measured.
    invalidate(Invalid::LAYOUT);
    validate();

    // Asked before hold() acts on the axes.
    const bool stopsGlide = m_horizontal->isRushing() || m_vertical->isRushing();
    m_touchId = touch.id;
    m_horizontal->hold();
    m_vertical->hold();
    // Claimed at once, without waiting for a drag, so that the finger that stops a glide does not
    // also tap what lies under it.
    if (stopsGlide && !stage().touchClaimant(touch.id))
        stage().claimTouch(touch.id, *this);
    followAxes();
}

void Scroller::followTouch(const Touch& touch) {
    const QPointF way = touch.position - touch.startPosition;
    // The content sets off from the edge of the slop, so that it does not jump.
    const QPointF grip = globalToLocal(touch.startPosition +
                                       QPointF(std::copysign(TAP_SLOP, way.x()), std::copysign(TAP_SLOP, way.y())));
    // Each axis decides anew at each move, so the second may join a drag later. For a start at x =
    // 100 and a finger at 91, the grip is 94 in an unscaled scroller, and the content sets off by
    // 3 rather than 9.
    if (beginsDrag(*m_horizontal, m_horizontalPolicy, way.x(), way.y()))
        m_horizontal->beginDrag(grip.x());
    if (beginsDrag(*m_vertical, m_verticalPolicy, way.y(), way.x()))
        m_vertical->beginDrag(grip.y());

    // Taken in the scroller's coordinates, like the grip; those of the content shift as it is
    // dragged.
    const QPointF finger = touch.locationIn(*this);
    if (m_horizontal->isDragged())
        m_horizontal->dragTo(finger.x(), touch.timestamp);
    if (m_vertical->isDragged())
        m_vertical->dragTo(finger.y(), touch.timestamp);
    if (isScrolling() && !stage().touchClaimant(touch.id))
        stage().claimTouch(touch.id, *this);
    followAxes();
}

void Scroller::endTouch(std::optional<Seconds> throwTime) {
    m_touchId.reset();
    m_horizontal->release(throwTime);
    m_vertical->release(throwTime);
    followAxes();
}

void Scroller::followAxes() {
    // m_animating still tells how things stood after the last call, so the callback is registered
    // once, when movement begins. Calls from within the callback let it run on until both axes
    // rest.
    const bool animated = m_horizontal->isAnimated() || m_vertical->isAnimated();
    if (!animated) {
        m_animation.cancel();
    } else if (!m_animating) {
        clock().everyFrame(m_animation.renew(), [this](Seconds elapsed) {
            m_horizontal->advance(elapsed);
            m_vertical->advance(elapsed);
            followAxes();
        });
    }
    m_animating = animated;
    // This has to come before applyScrollPosition(), which overwrites m_announcedPosition. The
    // redraw lets showContent() see the new area.
    if (scrollPosition() != m_announcedPosition)
        invalidate(Invalid::SCROLL);
    applyScrollPosition();
}

void Scroller::applyScrollPosition() {
    const QPointF position = scrollPosition();
    // The position is stored before SCROLL goes out, so a listener that leads back here without
    // moving the content ends at this return.
    if (std::exchange(m_announcedPosition, position) == position)
        return;
    // On whole pixels, pictures stay sharp and move as one with their captions.
    const double scale = hasStage() ? stage().contentScale() : 1;
    // At a scale of 2, a position of 10.3 becomes round(20.6) / 2 = 10.5, and the content goes to
    // -10.5. The axes keep the exact value, so rounding does not add up.
    m_content->setPosition(-std::round(position.x() * scale) / scale, -std::round(position.y() * scale) / scale);
    dispatchEvent(SCROLL);
}

} // namespace gearwick
