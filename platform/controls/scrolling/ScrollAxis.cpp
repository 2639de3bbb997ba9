#include "platform/controls/scrolling/ScrollAxis.h"

#include "platform/display/Easing.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

/// The share of the finger's way that the content follows beyond an end.
constexpr double ELASTICITY = 0.35;
/// A glide covers its speed times this many seconds.
constexpr double GLIDE_TIME = 0.4;
/// The spring's stiffness, per second. It is critically damped, so it never swings back.
constexpr double SPRING_RATE = 16;
/// The finger's speed is its mean over this much time before it lets go.
constexpr Seconds SPEED_WINDOW = 0.1s;

constexpr double MAX_SPEED = 5000;
/// From this speed on, a throw turns the page, and a finger that comes down is only meant to stop it.
constexpr double FLICK_SPEED = 120;
constexpr double REST_SPEED = 8;
/// Less than anyone can see. Content that is only this much too long does not scroll either.
constexpr double REST_DISTANCE = 0.25;

} // namespace

void ScrollAxis::setRange(double contentLength, double viewLength) {
    const int page = pageIndex();
    const bool resized = std::exchange(m_viewLength, viewLength) != viewLength;
    m_max = contentLength - viewLength > REST_DISTANCE ? contentLength - viewLength : 0;
    m_target = inRange(m_target);
    if (m_motion == Motion::Resting)
        m_position = inRange(m_snapsToPages && resized ? page * viewLength : m_position);
}

int ScrollAxis::pageCount() const {
    return m_viewLength > 0 ? truncateToInt(std::ceil((m_max - REST_DISTANCE) / m_viewLength)) + 1 : 1;
}

bool ScrollAxis::isRushing() const {
    return isAnimated() && std::abs(m_velocity) >= FLICK_SPEED;
}

void ScrollAxis::hold() {
    m_motion = Motion::Held;
    m_velocity = 0;
}

void ScrollAxis::beginDrag(double finger) {
    const double end = inRange(m_position);
    m_grip = finger + end + (m_position - end) / ELASTICITY;
    m_motion = Motion::Dragged;
    m_samples.clear();
}

void ScrollAxis::dragTo(double finger, Seconds time) {
    const double pulledTo = m_grip - finger;
    const double end = inRange(pulledTo);
    m_position = end + (pulledTo - end) * ELASTICITY;

    m_samples.push_back({m_position, time});
    while (m_samples.front().time < time - SPEED_WINDOW)
        m_samples.pop_front();
}

void ScrollAxis::release(std::optional<Seconds> throwTime) {
    if (m_motion != Motion::Held && m_motion != Motion::Dragged)
        return;
    m_velocity = isDragged() && throwTime ? releaseVelocity(*throwTime) : 0;
    if (m_snapsToPages)
        springToPage();
    else if (m_position != inRange(m_position))
        springTo(inRange(m_position));
    else if (std::abs(m_velocity) > REST_SPEED)
        m_motion = Motion::Gliding;
    else
        restAt(m_position);
}

void ScrollAxis::scrollTo(double position, Seconds duration) {
    const double target = inRange(std::isnan(position) ? m_position : position);
    if (duration <= 0s || target == m_position) {
        restAt(target);
        return;
    }
    m_motion = Motion::Easing;
    m_velocity = 0;
    m_target = target;
    m_easeStart = m_position;
    m_easeTime = 0s;
    m_easeDuration = duration;
}

void ScrollAxis::advance(Seconds elapsed) {
    if (m_motion == Motion::Gliding)
        glide(elapsed.count());
    else if (m_motion == Motion::Springing)
        spring(elapsed.count());
    else if (m_motion == Motion::Easing)
        easeOn(elapsed);
}

int ScrollAxis::pageAt(double position) const {
    return m_viewLength > 0 ? std::clamp(roundToInt(position / m_viewLength), 0, pageCount() - 1) : 0;
}

double ScrollAxis::releaseVelocity(Seconds time) const {
    const auto first =
        std::ranges::find_if(m_samples, [&](const Sample& sample) { return sample.time >= time - SPEED_WINDOW; });
    if (first == m_samples.end() || first->time >= time)
        return 0;
    return std::clamp((m_position - first->position) / (time - first->time).count(), -MAX_SPEED, MAX_SPEED);
}

void ScrollAxis::springToPage() {
    // Half a page of lead makes the nearest page the next one in the direction of the flick.
    const double lead = std::abs(m_velocity) >= FLICK_SPEED ? std::copysign(m_viewLength / 2, m_velocity) : 0;
    const double target = inRange(pageAt(m_position + lead) * m_viewLength);
    // Any faster, and the content would shoot past the page.
    const double fastest = SPRING_RATE * std::abs(target - m_position);
    m_velocity = std::clamp(m_velocity, -fastest, fastest);
    springTo(target);
}

void ScrollAxis::springTo(double target) {
    m_motion = Motion::Springing;
    m_target = target;
    spring(0);
}

void ScrollAxis::restAt(double position) {
    m_motion = Motion::Resting;
    m_position = position;
    m_velocity = 0;
}

void ScrollAxis::glide(double seconds) {
    const double reached = m_position + m_velocity * GLIDE_TIME * (1 - std::exp(-seconds / GLIDE_TIME));
    const double stop = inRange(reached);
    // The speed falls in step with the way that has been covered.
    if (m_position == inRange(m_position))
        m_velocity -= (stop - m_position) / GLIDE_TIME;
    m_position = stop;
    if (stop != reached)
        springTo(stop);
    else if (std::abs(m_velocity) <= REST_SPEED)
        restAt(stop);
}

void ScrollAxis::spring(double seconds) {
    const double offset = m_position - m_target;
    const double drift = m_velocity + SPRING_RATE * offset;
    const double decay = std::exp(-SPRING_RATE * seconds);
    m_position = m_target + (offset + drift * seconds) * decay;
    m_velocity = (m_velocity - SPRING_RATE * drift * seconds) * decay;
    if (std::abs(m_position - m_target) <= REST_DISTANCE && std::abs(m_velocity) <= REST_SPEED)
        restAt(m_target);
}

void ScrollAxis::easeOn(Seconds elapsed) {
    constexpr Seconds ROUNDING_SLACK = 1us;
    m_easeTime += elapsed;
    if (m_easeTime + ROUNDING_SLACK >= m_easeDuration)
        restAt(m_target);
    else
        m_position = std::lerp(m_easeStart, m_target, ease(Easing::EaseOut, m_easeTime / m_easeDuration));
}

} // namespace gearwick
