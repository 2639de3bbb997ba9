#include "view/components/cars/CarBackdrop.h"

#include <algorithm>

namespace gearwick {

namespace {

/// How far the picture reaches beyond the top and the bottom: as far as the car rises when a menu opens below it.
constexpr double OVERHANG = 50;

} // namespace

CarBackdrop::CarBackdrop() {
    overrideDispose = true;
    setScaleMode(ScaleMode::NoBorder);
    setTouchable(false);
    setPivotY(OVERHANG);
}

void CarBackdrop::cover(QSizeF viewSize, double carY) {
    setSize(viewSize.width(), viewSize.height() + 2 * OVERHANG);
    setY(std::clamp(carY - viewSize.height() / 2, -OVERHANG, OVERHANG));
}

} // namespace gearwick
