#pragma once

#include "platform/display/Stage.h"

#include <functional>

namespace gearwick::test {

/// Stands in for the host: it makes an off-screen stage, steps both clocks, and sends input through the real hit
/// testing. Positions are in stage points. Frames are drawn only on request, which keeps tests quick.
class StageDriver {
public:
    static constexpr Seconds FRAME{1.0 / 60};

    /// The stage is left as a host leaves it: at content scale 1 and not started.
    explicit StageDriver(QSize screenSize);
    StageDriver(const StageDriver&) = delete;
    StageDriver& operator=(const StageDriver&) = delete;
    /// Ends the run: resets the PerRun values, then destroys the stage.
    virtual ~StageDriver();

    /// Lets `time` pass, a frame at a time.
    void step(Seconds time = FRAME);
    /// Whether step() draws the frames that are due, as a host would; off at first.
    void setDrawsFrames(bool draws) { m_drawsFrames = draws; }
    /// Draws a frame if one is due, and tells whether it was.
    bool drawIfNeeded();
    /// Serves Qt's event loop and steps frames until `done`, for work on other threads or the network. The clocks run
    /// no faster than a frame a millisecond. False when `timeout` of real time passes first.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, Seconds timeout = 20s);

    /// One finger's changes; no time passes.
    void press(QPointF point, int finger = 0);
    void moveTo(QPointF point, int finger = 0);
    void release(QPointF point, int finger = 0);

    /// Press, a frame, release, a frame. Two in a row on one spot are a double tap.
    void tap(QPointF point);
    /// Taps the middle of `object`, which reaches whatever is on top there.
    void tap(const DisplayObject& object);
    void doubleTap(QPointF point);
    /// Moves a finger evenly and lets go at full speed; a `hold` before letting go keeps a list from being thrown.
    void drag(QPointF from, QPointF to, Seconds duration = 0.2s, Seconds hold = 0s);
    /// Moves two fingers, side by side about `center`, from one distance to another.
    void pinch(QPointF center, double fromDistance, double toDistance, Seconds duration = 0.2s);

    /// Presses a key and steps a frame. Returns whether the key was used.
    bool pressKey(int key, Qt::KeyboardModifiers modifiers = {});
    bool pressBack() { return pressKey(Qt::Key_Back); }
    /// Presses a key for each character, then steps a frame.
    void type(const QString& text);

    /// What the user would see, in screen pixels.
    [[nodiscard]] QImage screenshot() { return m_stage->screenshot(); }
    /// The colour on the screen at a stage point.
    [[nodiscard]] Rgb colorAt(QPointF point);

    /// The middle of `object` in stage points.
    [[nodiscard]] static QPointF centerOf(const DisplayObject& object);
    /// Whether `object` is on the stage and neither it nor an ancestor is hidden or fully transparent.
    [[nodiscard]] static bool isShown(const DisplayObject& object);

    /// Every `T` on the stage or the native layer, or below `top`, that `matches`, in drawing order.
    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> findAll(const std::function<bool(const T&)>& matches = {},
                                                          const Sprite* top = nullptr) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : descendants(top)) {
            if (auto candidate = std::dynamic_pointer_cast<T>(object); candidate && (!matches || matches(*candidate)))
                found.push_back(std::move(candidate));
        }
        return found;
    }
    /// The topmost of findAll(), or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> find(const std::function<bool(const T&)>& matches = {},
                                          const Sprite* top = nullptr) const {
        const auto found = findAll<T>(matches, top);
        return found.empty() ? nullptr : found.back();
    }

protected:
    /// For a driver that holds one run after another.
    void dropStage();
    void makeStage(QSize screenSize);

private:
    [[nodiscard]] Sprite::Children descendants(const Sprite* top) const;
    [[nodiscard]] QPointF toPixels(QPointF point) const;

    std::shared_ptr<Stage> m_stage;
    bool m_drawsFrames = false;
};

} // namespace gearwick::test
