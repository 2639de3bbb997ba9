#pragma once

#include "platform/runtime/Clock.h"

#include <deque>

namespace gearwick {

/// How content moves along one direction: under a finger, in a glide, and on the spring that brings it to an end or to
/// a page. Every motion is worked out exactly, so it runs the same at any frame rate.
class ScrollAxis {
public:
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] double maxPosition() const { return m_max; }
    /// Content at rest is moved into the new range.
    void setRange(double contentLength, double viewLength);

    void setSnapsToPages(bool snaps) { m_snapsToPages = snaps; }
    [[nodiscard]] int pageIndex() const { return pageAt(m_position); }
    [[nodiscard]] int pageCount() const;

    [[nodiscard]] bool isDragged() const { return m_motion == Motion::Dragged; }
    /// Whether advance() has anything to do.
    [[nodiscard]] bool isAnimated() const { return m_motion > Motion::Dragged; }
    /// Whether the content was thrown and is still too fast to aim a finger at.
    [[nodiscard]] bool isRushing() const;

    /// A finger has come down, which stops the content where it is.
    void hold();
    /// From now on the content follows the finger, which is at `finger` in the direction of the axis.
    void beginDrag(double finger);
    void dragTo(double finger, Seconds time);
    /// The finger has gone, and the content finds a place to rest. It sets off at the speed that the finger had at
    /// `throwTime`; a touch that was cancelled has none and throws nothing.
    void release(std::optional<Seconds> throwTime);

    /// Goes to the nearest position in range, at once or easing out.
    void scrollTo(double position, Seconds duration);
    void advance(Seconds elapsed);

private:
    enum class Motion { Resting, Held, Dragged, Gliding, Springing, Easing };
    struct Sample {
        double position;
        Seconds time;
    };

    [[nodiscard]] double inRange(double position) const { return std::clamp(position, 0.0, m_max); }
    [[nodiscard]] int pageAt(double position) const;
    [[nodiscard]] double releaseVelocity(Seconds time) const;
    void springToPage();
    void springTo(double target);
    void restAt(double position);
    void glide(double seconds);
    void spring(double seconds);
    void easeOn(Seconds elapsed);

    Motion m_motion = Motion::Resting;
    double m_position = 0;
    /// In lengths a second.
    double m_velocity = 0;
    double m_target = 0;
    double m_max = 0;
    double m_viewLength = 0;
    bool m_snapsToPages = false;

    /// The finger's place plus the position that it pulls towards, which stays the same throughout a drag.
    double m_grip = 0;
    std::deque<Sample> m_samples;

    double m_easeStart = 0;
    Seconds m_easeTime{};
    Seconds m_easeDuration{};
};

} // namespace gearwick
