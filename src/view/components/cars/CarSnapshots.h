#pragma once

#include <QImage>

#include <vector>

namespace gearwick {

/// The pictures that are stored with a saved tuning. Those of the car are 1004 x 373 and transparent around it.
struct CarSnapshots {
    /// The car from seven fixed angles.
    std::vector<QImage> frames;
    /// The first angle again, without shadow and neon.
    QImage withoutNeon;
    /// The angle that the user was looking at; null for a car without a background.
    QImage currentFrame;
    /// The car's background at its own size; null without one, and when it could not be downloaded.
    QImage background;
};

} // namespace gearwick
