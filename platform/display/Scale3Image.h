#pragma once

#include "platform/display/Scale9Image.h"

namespace gearwick {

/// A bar that takes any length by stretching its middle. Across, it scales as a whole, and its caps scale along, so
/// that a round end stays round.
class Scale3Image : public Scale9Image {
public:
    enum class Direction { Horizontal, Vertical };

    /// The first `firstRegion` texture points are one cap, the next `secondRegion` stretch, the rest is the other cap.
    Scale3Image(const std::shared_ptr<Texture>& texture, double firstRegion, double secondRegion,
                Direction direction = Direction::Horizontal);

protected:
    [[nodiscard]] double capScale() const override;

private:
    Direction m_direction;
};

} // namespace gearwick
