/*
 * Converts between a suspension value and the height of a screw, and lets a finger drag that
 * height. heightForSuspension() serves the owner, who sets the height; a drag sets it here and
 * bubbles the value from suspensionForHeight(). Both conversions depend on the bounds given to
 * setMinMaxSuspension().
 */
#include "view/components/tuning/panels/TuningSuspensionControl.h"

#include "platform/display/Image.h"
#include "platform/display/Scale3Image.h"
#include "platform/runtime/Numbers.h"
#include "view/components/core/InterfaceTextures.h"

namespace gearwick {

namespace {

constexpr double TRAVEL = TuningSuspensionControl::MAX_HEIGHT - TuningSuspensionControl::MIN_HEIGHT;
constexpr int MIDDLE_HEIGHT = (TuningSuspensionControl::MAX_HEIGHT + TuningSuspensionControl::MIN_HEIGHT) / 2;
constexpr double SCREW_HEAD = 13;
constexpr double SCREW_SHAFT = 14;
/// The turns of the spring keep clear of the screw's two ends.
constexpr double SPRING_TOP = 10;
constexpr double SPRING_BOTTOM = 8;
constexpr double SPRING_X = 1;
constexpr double REACH = 9;

} // namespace

TuningSuspensionControl::TuningSuspensionControl()
    : m_screw(addNew<Scale3Image>(assetManager().getTexture("suspensionScrew"), SCREW_HEAD, SCREW_SHAFT,
                                  Scale3Image::Direction::Vertical)) {
    for (auto& line : m_lines)
        line = addNew<Image>(assetManager().getTexture("suspensionLine"));
    setMeasuredSize(m_screw->width(), MIDDLE_HEIGHT);
    setHitsAsWhole(true);
    addEventListener(TOUCH, lifetime(), [this](const TouchEvent& event) { handleTouch(event); });
}

void TuningSuspensionControl::setMinMaxSuspension(int min, int max) {
    // Swapped on purpose, so range() is negative for a normal car: -15 and 15 give 15 for the
    // shortest screw, -15 for the tallest and a range of -30.
    m_minSuspension = max;
    m_maxSuspension = min;
}

int TuningSuspensionControl::heightForSuspension(int suspension) const {
    if (range() == 0)
        return MIDDLE_HEIGHT;
    // With those bounds, suspension 15 gives share 0 and height 36, 0 gives 68, and -15 gives 100.
    // Values outside the bounds are clamped.
    const double share = (static_cast<double>(suspension) - m_minSuspension) / range();
    return std::clamp(truncateToInt(share * TRAVEL + MIN_HEIGHT), MIN_HEIGHT, MAX_HEIGHT);
}

int TuningSuspensionControl::suspensionForHeight(int height) const {
    // With the same bounds, height 36 gives -30 - 0 + 15 = -15, the negation of 15.
    return truncateToInt(range() - (height - MIN_HEIGHT) / TRAVEL * range() - m_maxSuspension);
}

QRectF TuningSuspensionControl::touchRect() const {
    return QRectF(0, 0, m_screw->width(), actualHeight()) + (QMarginsF() + REACH);
}

void TuningSuspensionControl::draw() {
    m_screw->setHeight(actualHeight());
    // At height 68 each of the four turns gets (68 - 18) / 4 = 12.5, truncated to 12.
    const double step =
        std::trunc((actualHeight() - SPRING_TOP - SPRING_BOTTOM) / static_cast<double>(std::size(m_lines)));
    double top = SPRING_TOP;
    for (const auto& line : m_lines) {
        line->setPosition(SPRING_X, std::trunc(top + (step - line->height()) / 2));
        top += step;
    }
}

void TuningSuspensionControl::handleTouch(const TouchEvent& event) {
    if (const auto began = event.touchOn(*this, TouchPhase::Began))
        m_drag = Drag{began->id, truncateToInt(height())};
    const auto touch = m_drag ? event.touchWithId(m_drag->touchId) : std::nullopt;
    // The drag also ends when an event no longer contains its touch or the control has become
    // untouchable.
    if (!touch || touch->isOver() || !touchable())
        m_drag.reset();
    else if (touch->phase == TouchPhase::Moved)
        dragTo(m_drag->startHeight + truncateToInt(touch->startPosition.y() - touch->position.y()));
}

void TuningSuspensionControl::dragTo(int wantedHeight) {
    const int newHeight = range() == 0 ? MIDDLE_HEIGHT : std::clamp(wantedHeight, MIN_HEIGHT, MAX_HEIGHT);
    // Must come before setHeight(), as it needs the old height to keep the bottom edge: y 20 and
    // height 68 become y 8 and height 80.
    setY(y() + height() - newHeight);
    setHeight(newHeight);
    bubbleEvent(SUSPENSION_CHANGED, {suspensionForHeight(newHeight)});
}

} // namespace gearwick
