#pragma once

namespace gearwick {

/// Chooses how many pixels make a point.
struct AssetsScaleFinder {
    /// 1, 2 or 4: the scale of the reference screen that is nearest to this size in pixels.
    [[nodiscard]] static int getContentScale(int width, int height);
};

} // namespace gearwick
