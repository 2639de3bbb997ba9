#include "platform/display/Scale3Image.h"

#include <limits>

namespace gearwick {

namespace {

/// The stretching part reaches across the whole texture, however large that is.
constexpr double ACROSS = std::numeric_limits<double>::max();

} // namespace

Scale3Image::Scale3Image(std::shared_ptr<Texture> texture, double firstRegion, double secondRegion, Direction direction)
    : Scale9Image(std::move(texture), direction == Direction::Horizontal
                                          ? QRectF(firstRegion, 0, secondRegion, ACROSS)
                                          : QRectF(0, firstRegion, ACROSS, secondRegion)) {}

} // namespace gearwick
