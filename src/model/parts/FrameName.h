#pragma once

#include <QString>

namespace gearwick {

/// What the name of a layer picture says: "body00012_-35_7.png" is frame 12 at the offset (-35, 7).
struct FrameName {
    /// Never fails: what is missing or no number reads as 0.
    static FrameName parse(const QString& fileName);

    int frameIndex = 0;
    int x = 0;
    int y = 0;
};

} // namespace gearwick
