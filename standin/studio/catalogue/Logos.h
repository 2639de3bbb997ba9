#pragma once

#include "standin/content/Catalogue.h"

/// The invented makers of cars and wheels.
namespace standin::studio {

std::vector<Brand> carBrands();
std::vector<WheelBrand> wheelBrands();

} // namespace standin::studio
