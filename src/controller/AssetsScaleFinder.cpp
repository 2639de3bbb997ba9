/*
 * Picks the content scale by comparing a screen size with a short table of landscape reference
 * screens.
 */
#include "controller/AssetsScaleFinder.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace gearwick {

int AssetsScaleFinder::getContentScale(int width, int height) {
    struct Reference {
        int width;
        int height;
        int scale;
    };
    static constexpr std::array<Reference, 5> REFERENCES{
        {{480, 320, 1}, {960, 640, 2}, {1024, 768, 2}, {1136, 640, 2}, {2048, 1536, 4}}};

    // Adds both differences: 1334 x 750 is 308 away from 1136 x 640 and 328 from 1024 x 768, so
    // the scale is 2. The earlier row wins a tie.
    const auto distanceTo = [=](const Reference& screen) {
        return std::abs(screen.width - width) + std::abs(screen.height - height);
    };
    return std::ranges::min(REFERENCES, {}, distanceTo).scale;
}

} // namespace gearwick
