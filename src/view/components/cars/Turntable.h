#pragma once

#include "platform/runtime/Clock.h"

namespace gearwick {

class SnapShotFramesContainer;

/// Eases the car toward a target angle and picks the camera frame to show. Angles are counted in frames and run on over
/// any number of turns. It uses the frame clock only while it moves.
class Turntable {
public:
    /// `frameChanged` is told whenever currentFrame() has been set. Its lifetime is that of the turntable's owner.
    Turntable(SnapShotFramesContainer& frames, Callback<void()> frameChanged);

    /// Shows the present angle, from now on with every `frameStep`-th frame. After that, call it when frames have
    /// been added, for one of them may be nearer.
    void start(int frameStep);
    [[nodiscard]] bool isStarted() const { return m_lastIndex.has_value(); }

    [[nodiscard]] double target() const { return m_target; }
    void setTarget(double target);
    void rotateToFrame(int index);
    /// Shows the frame of an angle, until the next display frame shows the present angle again. With `redraw`, the
    /// frame is announced even if it was the last one.
    void showIndex(int index, bool redraw);
    [[nodiscard]] int currentFrame() const { return m_currentFrame; }

    /// In camera mode every frame view stays hidden, and the frame changes in larger steps and less often.
    void setCameraMode(bool on);

private:
    void tick();
    void show(bool redraw = false);
    void show(int index, bool redraw);
    void setFrameVisible(bool visible);

    SnapShotFramesContainer& m_frames;
    Callback<void()> m_frameChanged;
    double m_rotation = 0;
    double m_target = 0;
    int m_frameStep = 1;
    int m_currentFrame = 0;
    std::optional<int> m_lastIndex;
    bool m_isTurning = false;
    bool m_cameraMode = false;
    bool m_isThrottled = false;
    Scope m_ticks;
    Scope m_throttle;
};

} // namespace gearwick
