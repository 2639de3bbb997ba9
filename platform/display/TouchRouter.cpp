/*
 * Finger inputs become TOUCH events here in two stages. process() records changes in m_fingers,
 * and deliverChanges() sends them to the receivers on each changed finger's path, then drops the
 * fingers that are over and rests the others. withdraw() is the second way out: it sends Cancelled
 * at once to receivers that leave a path. Handlers may call claim() or cancelAll() in the middle
 * of either, so receivers are held by shared pointers and the fingers are looked at afresh for
 * each receiver.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"
#include "platform/runtime/UncaughtErrors.h"

#include <QLineF>

#include <algorithm>

namespace gearwick {

namespace {

/// How long a tap may last, and how soon the next must follow to count on.
constexpr Seconds TAP_TIME = 0.3s;
/// How far, in points, a tap may move or lie from the one before.
constexpr double TAP_DISTANCE = 25;

bool isNear(QPointF a, QPointF b) {
    return QLineF(a, b).length() <= TAP_DISTANCE;
}

void rest(Touch& touch) {
    touch.phase = TouchPhase::Stationary;
    touch.previousPosition = touch.position;
}

void tell(DisplayObject& receiver, const TouchEvent& event) {
    guarded([&] { receiver.dispatchEvent(DisplayObject::TOUCH, event); });
}

} // namespace

void TouchRouter::process(const std::vector<TouchInput>& inputs, const QTransform& toPoints) {
    // Changes of different fingers gather into one event. If finger 1 moves, finger 2 moves and
    // finger 1 ends, the first event carries both moves and the second the end.
    for (const TouchInput& input : inputs) {
        // Two changes of one finger are two events.
        if (const Finger* finger = find(input.id); finger && finger->touch.phase != TouchPhase::Stationary)
            deliverChanges();
        // Receivers that left the stage hear Cancelled before the new input is recorded, and no
        // longer get the change itself.
        withdraw(input.id, [](const DisplayObject& receiver) { return !receiver.isOnStage(); });

        const QPointF position = toPoints.map(input.pixel);
        if (input.phase == TouchPhase::Began)
            begin(input.id, position);
        else if (input.phase == TouchPhase::Cancelled)
            cancel(input.id);
        else if (Finger* finger = find(input.id))
            change(*finger, input.phase, position);
    }
    deliverChanges();
}

void TouchRouter::cancelAll() {
    // The loop runs over a copy because cancel() erases from m_fingers. A touch that is already
    // over is passed by: its end is still being delivered, and a receiver that has heard Ended
    // must not hear Cancelled too.
    for (const Touch& touch : snapshot().touches) {
        if (!touch.isOver())
            cancel(touch.id);
    }
}

void TouchRouter::claim(int id, const DisplayObject& claimant) {
    Finger* finger = find(id);
    if (!finger || !finger->touch.isTouching(claimant))
        return;
    const auto& path = finger->touch.path;
    // The check above guarantees a match, so `place` can be dereferenced. The path runs from the
    // innermost object outwards: if B claims a path of A, B, C, then A is cancelled, and B and C
    // go on receiving.
    const auto place = std::ranges::find(path, &claimant, [](const auto& step) { return step.lock().get(); });
    finger->claimant = *place;
    // This is a copy because withdraw() empties and refills the path while it asks about each
    // receiver.
    const Touch inside{.path = {path.begin(), place}};
    withdraw(id, [&](const DisplayObject& receiver) { return inside.isTouching(receiver); });
}

DisplayObject* TouchRouter::claimant(int id) const {
    const auto found = std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
    return found == m_fingers.end() ? nullptr : found->claimant.lock().get();
}

TouchRouter::Finger* TouchRouter::find(int id) {
    const auto found = std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
    return found == m_fingers.end() ? nullptr : &*found;
}

void TouchRouter::begin(int id, QPointF position) {
    // The system may have swallowed the end of this finger's last touch.
    cancel(id);

    Touch touch{.id = id,
                .position = position,
                .previousPosition = position,
                .startPosition = position,
                .tapCount = tapCountAt(position),
                .timestamp = timers().now()};
    // The path is settled here for the whole touch. Later moves do not search the stage again;
    // receivers can only leave.
    for (DisplayObject* receiver = &m_stage.objectAt(position); receiver; receiver = receiver->parent())
        touch.path.push_back(sharedFrom(receiver));
    // A new touch uses up the last tap, after tapCountAt() has read it above. If this touch turns
    // into a drag, the next tap counts from 1 again.
    m_lastTap.reset();
    m_fingers.push_back({touch, touch.timestamp, {}});
}

void TouchRouter::change(Finger& finger, TouchPhase phase, QPointF position) {
    Touch& touch = finger.touch;
    // An end at an unchanged position still goes through; only a move that goes nowhere is
    // dropped, so it wakes no receiver.
    if (phase == TouchPhase::Stationary || (phase == TouchPhase::Moved && position == touch.position))
        return;
    touch.phase = phase;
    touch.position = position;
    touch.timestamp = timers().now();

    // A tap needs the finger to be alone, so two fingers lifted in one batch make none. The time
    // runs from beganAt because the timestamp has just been overwritten.
    const bool isTap = phase == TouchPhase::Ended && m_fingers.size() == 1 &&
                       touch.timestamp - finger.beganAt <= TAP_TIME && isNear(position, touch.startPosition);
    if (isTap)
        m_lastTap = Tap{position, touch.timestamp, touch.tapCount};
}

void TouchRouter::cancel(int id) {
    // The receivers are told first, since withdraw() finds them through the finger that the next
    // line erases.
    withdraw(id, [](const DisplayObject&) { return true; });
    std::erase_if(m_fingers, [id](const Finger& finger) { return finger.touch.id == id; });
}

int TouchRouter::tapCountAt(QPointF position) const {
    // A tap that ended 0.2 s ago and 10 points away with count 1 makes this one 2; after 0.4 s it
    // would be 1.
    const bool follows =
        m_lastTap && timers().now() - m_lastTap->endedAt <= TAP_TIME && isNear(position, m_lastTap->position);
    return follows ? m_lastTap->count + 1 : 1;
}

void TouchRouter::deliverChanges() {
    for (const auto& receiver : receiversOfChanges()) {
        // An earlier receiver may have claimed or cancelled the touch.
        if (hasChangeFor(*receiver))
            tell(*receiver, snapshot());
    }
    // Fingers that are over stay until all receivers have been told, so that each snapshot still
    // shows the end.
    std::erase_if(m_fingers, [](const Finger& finger) { return finger.touch.isOver(); });
    for (Finger& finger : m_fingers)
        rest(finger.touch);
}

TouchRouter::Receivers TouchRouter::receiversOfChanges() const {
    Receivers receivers;
    for (const Finger& finger : m_fingers) {
        if (finger.touch.phase == TouchPhase::Stationary)
            continue;
        // An ancestor that two fingers share moves behind the descendants of both.
        for (const auto& step : finger.touch.path) {
            if (const auto receiver = step.lock()) {
                // With paths A, R and B, R, the list grows to A, R, B, and then R moves to the
                // end: A, B, R.
                std::erase(receivers, receiver);
                receivers.push_back(receiver);
            }
        }
    }
    return receivers;
}

bool TouchRouter::hasChangeFor(const DisplayObject& receiver) const {
    return std::ranges::any_of(m_fingers, [&](const Finger& finger) {
        return finger.touch.phase != TouchPhase::Stationary && finger.touch.isTouching(receiver);
    });
}

TouchEvent TouchRouter::snapshot() const {
    TouchEvent event;
    for (const Finger& finger : m_fingers)
        event.touches.push_back(finger.touch);
    return event;
}

void TouchRouter::withdraw(int id, const std::function<bool(const DisplayObject&)>& leaves) {
    Finger* finger = find(id);
    if (!finger)
        return;
    // The snapshot comes before the path is cut, so the leaving receivers still find themselves in
    // the event. All other touches are shown at rest, because their pending changes are delivered
    // separately.
    TouchEvent event = snapshot();
    for (Touch& touch : event.touches) {
        rest(touch);
        if (touch.id == id)
            touch.phase = TouchPhase::Cancelled;
    }

    Receivers leaving;
    for (const auto& step : std::exchange(finger->touch.path, {})) {
        if (const auto receiver = step.lock(); receiver && leaves(*receiver))
            leaving.push_back(receiver);
        else
            finger->touch.path.push_back(step);
    }
    // `finger` must not be used from here on: a handler may erase from m_fingers and leave it
    // dangling.
    for (const auto& receiver : leaving)
        tell(*receiver, event);
}

} // namespace gearwick
