#pragma once

#include "view/components/core/ImageLoaderWithStates.h"

namespace gearwick {

/// The scene behind a car. It keeps its proportions, moves up and down with the car and always covers the view.
class CarBackdrop final : public ImageLoaderWithStates {
public:
    CarBackdrop();

    /// Covers a view of that size, with its middle as near to `carY` as that allows.
    void cover(QSizeF viewSize, double carY);
};

} // namespace gearwick
