#pragma once

#include "standin/content/Catalogue.h"

#include <map>

namespace standin::studio {

struct Fitting {
    const Part* part = nullptr;
    QRgb color = 0;
    QString material = {}; ///< Empty for the part's first.
    QString state = {};
};

/// What a car wears, by slot type.
using Outfit = std::map<QString, Fitting>;

Outfit factoryOutfit(const Car& car, QRgb color);

/// Stacks and tints the layers of one frame as the app does, on a transparent layer canvas.
QImage composite(const Car& car, const Outfit& outfit, int frame);

} // namespace standin::studio
