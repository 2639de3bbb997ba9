#pragma once

#include "platform/display/Scale9Image.h"

namespace gearwick {

/// A bar that takes any length by stretching its middle while its caps keep theirs. Across, it stretches as a whole.
class Scale3Image : public Scale9Image {
public:
    enum class Direction { Horizontal, Vertical };

    /// The first `firstRegion` texture points are one cap, the next `secondRegion` stretch, the rest is the other cap.
    Scale3Image(std::shared_ptr<Texture> texture, double firstRegion, double secondRegion,
                Direction direction = Direction::Horizontal);
};

} // namespace gearwick
