/*
 * Lets a test play the host of an off-screen stage. Touch and key calls go into the stage's own
 * input processing, while step() moves the timers and then the stage on in equal slices. Callers
 * give stage points, which toPixels() converts for the touches and for reading the screenshot.
 * Taps and drags are put together from press, moveTo, release and step, so their timing is counted
 * in frames. After dropStage() there is no stage, and makeStage() has to run before input or
 * stepping resumes.
 */
#include "support/StageDriver.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/PerRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace gearwick::test {

namespace {

// At least 1, because step() divides by the result. The count is rounded and step() stretches the
// frames to fit: 0.04 s is 2.4 frames, so it becomes 2 frames of 0.02 s.
int framesIn(Seconds time) {
    return std::max(1, roundToInt(time / StageDriver::FRAME));
}

// Adds a parent before its children and leaves out `container` itself. find() relies on this order
// when it takes the last match as the topmost.
void collect(const Sprite& container, Sprite::Children& into) {
    for (const auto& child : container.children()) {
        into.push_back(child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            collect(*sprite, into);
    }
}

} // namespace

StageDriver::StageDriver(QSize screenSize) : m_stage(std::make_shared<Stage>(screenSize)) {}

StageDriver::~StageDriver() {
    dropStage();
}

void StageDriver::makeStage(QSize screenSize) {
    m_stage = std::make_shared<Stage>(screenSize);
}

void StageDriver::dropStage() {
    resetPerRunValues();
    m_stage.reset();
    // Whatever the children did as they went must not reach the next run.
    resetPerRunValues();
}

void StageDriver::step(Seconds time) {
    const int frames = framesIn(time);
    for (int frame = 0; frame < frames; ++frame) {
        timers().advance(time / frames);
        m_stage->advance(time / frames);
        if (m_drawsFrames)
            drawIfNeeded();
    }
}

bool StageDriver::drawIfNeeded() {
    m_stage->validate();
    if (!m_stage->needsRedraw())
        return false;
    m_stage->presentOffscreen();
    return true;
}

// Tests `done` before the deadline, so a condition that already holds costs no frame, and one that
// the last frame fulfils still counts.
bool StageDriver::stepUntil(const std::function<bool()>& done, Seconds timeout) {
    const QDeadlineTimer deadline(std::chrono::duration_cast<std::chrono::milliseconds>(timeout));
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(1ms);
        QCoreApplication::processEvents();
        step();
    }
    return true;
}

void StageDriver::press(QPointF point, int finger) {
    m_stage->processTouches({{finger, TouchPhase::Began, toPixels(point)}});
}

void StageDriver::moveTo(QPointF point, int finger) {
    m_stage->processTouches({{finger, TouchPhase::Moved, toPixels(point)}});
}

void StageDriver::release(QPointF point, int finger) {
    m_stage->processTouches({{finger, TouchPhase::Ended, toPixels(point)}});
}

void StageDriver::tap(QPointF point) {
    press(point);
    step();
    release(point);
    step();
}

void StageDriver::tap(const DisplayObject& object) {
    m_stage->validate();
    tap(centerOf(object));
}

void StageDriver::doubleTap(QPointF point) {
    tap(point);
    tap(point);
}

void StageDriver::drag(QPointF from, QPointF to, Seconds duration, Seconds hold) {
    const int frames = framesIn(duration);
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Time passes before each move, so the last move reaches `to` with no frame between it and
        // the release. That keeps the finger's speed up to the end.
        step();
        moveTo(from + (to - from) * frame / frames);
    }
    // The check matters because step(0s) would still run one frame, of zero length.
    if (hold > 0s)
        step(hold);
    release(to);
    step();
}

// Each finger sits half the distance from `center`: going from 100 to 200 moves them from 50 to
// 100 points away. A frame follows the press, each move and the release, so 0.2 s takes 12 moves
// but 14 frames.
void StageDriver::pinch(QPointF center, double fromDistance, double toDistance, Seconds duration) {
    const auto send = [&](TouchPhase phase, double distance) {
        const QPointF half(distance / 2, 0);
        m_stage->processTouches({{0, phase, toPixels(center - half)}, {1, phase, toPixels(center + half)}});
        step();
    };
    const int frames = framesIn(duration);
    send(TouchPhase::Began, fromDistance);
    for (int frame = 1; frame <= frames; ++frame)
        send(TouchPhase::Moved, std::lerp(fromDistance, toDistance, static_cast<double>(frame) / frames));
    send(TouchPhase::Ended, toDistance);
}

bool StageDriver::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool used = m_stage->keyboard().pressKey({.key = key, .modifiers = modifiers});
    step();
    return used;
}

void StageDriver::type(const QString& text) {
    // Going through UCS-4 makes a character outside the basic plane one key press, not two
    // surrogates. Qt's key codes for Latin letters are the upper-case ones, so "a" is sent as
    // Qt::Key_A with the text "a".
    for (const char32_t character : text.toUcs4())
        m_stage->keyboard().pressKey({static_cast<int>(QChar::toUpper(character)), QString::fromUcs4(&character, 1)});
    step();
}

Rgb StageDriver::colorAt(QPointF point) {
    const QPointF pixel = toPixels(point);
    return screenshot().pixel(truncateToInt(pixel.x()), truncateToInt(pixel.y())) & NO_TINT;
}

QPointF StageDriver::centerOf(const DisplayObject& object) {
    return object.boundsIn(nullptr).center();
}

bool StageDriver::isShown(const DisplayObject& object) {
    return object.isOnStage() && !object.isDisposed() && object.visible() && object.alpha() > 0 &&
           (!object.parent() || isShown(*object.parent()));
}

Sprite::Children StageDriver::descendants(const Sprite* top) const {
    m_stage->validate();
    Sprite::Children found;
    collect(top ? *top : *m_stage, found);
    // The native layer is added after the stage, so find() prefers its objects to those on the
    // stage.
    if (!top)
        collect(m_stage->nativeLayer(), found);
    return found;
}

QPointF StageDriver::toPixels(QPointF point) const {
    return m_stage->nativeLayer().globalToLocal(point);
}

} // namespace gearwick::test
