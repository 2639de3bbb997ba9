#pragma once

#include "model/core/images/XelBitmapDataLoader.h"
#include "view/components/cars/CarSnapshots.h"

#include <deque>

namespace gearwick {

class CarTiles;
class CarView;
class Image;
class SnapShotFramesContainer;

/// Takes the pictures of a saved tuning, one after another, while a still picture stands in for the car view. They are
/// drawn off screen at the layers' own resolution, so neither the screen nor the zoom shows in them.
class SnapshotCapture {
public:
    static constexpr QSize PICTURE_SIZE{1004, 373};
    /// The camera frames of CarSnapshots::frames.
    static constexpr std::array FRAME_INDICES{0, 4, 12, 20, 24, 38, 46};

    SnapshotCapture(CarView& view, SnapShotFramesContainer& frames, const CarTiles& tiles);

    /// Does nothing during a capture.
    void start(Callback<void(const CarSnapshots&)> completed);
    /// No call follows.
    void cancel();

private:
    void planSteps();
    void scheduleNextStep();
    void freezeView();
    void thawView();
    [[nodiscard]] QImage capture(int frameIndex) const;
    [[nodiscard]] QImage captureWithoutNeon(int frameIndex) const;
    void fetchBackground();
    void complete();

    CarView& m_view;
    SnapShotFramesContainer& m_frames;
    const CarTiles& m_tiles;
    Callback<void(const CarSnapshots&)> m_completed;
    std::deque<std::function<void()>> m_steps;
    /// There while a capture runs.
    std::optional<CarSnapshots> m_result;
    std::optional<QString> m_backgroundUrl;
    std::shared_ptr<Image> m_freezePicture;
    XelBitmapDataLoader m_backgroundLoader;
    Scope m_capture;
};

} // namespace gearwick
