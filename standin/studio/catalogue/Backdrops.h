#pragma once

#include "standin/content/Catalogue.h"

namespace standin::studio {

/// The built-in backgrounds: a dark hall, a salt flat at dusk and a city at night.
std::vector<Background> backdrops();

} // namespace standin::studio
