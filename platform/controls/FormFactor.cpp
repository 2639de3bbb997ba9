#include "platform/controls/FormFactor.h"

#include "platform/display/Stage.h"

namespace gearwick {

namespace {

// Pixels alone cannot tell, since many phones have more of them than a tablet. Their screens are longer, though.
constexpr double MAX_TABLET_ASPECT = 1.6;
constexpr int MIN_TABLET_SIDE = 720;

} // namespace

bool isTablet() {
    const QSize screen = stage().screenSize();
    const int shorter = std::min(screen.width(), screen.height());
    const int longer = std::max(screen.width(), screen.height());
    return shorter >= MIN_TABLET_SIDE && longer <= shorter * MAX_TABLET_ASPECT;
}

bool isPhone() {
    return !isTablet();
}

} // namespace gearwick
