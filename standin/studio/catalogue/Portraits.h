#pragma once

#include "standin/content/Catalogue.h"

/// The pictures that stand for a car and its parts in lists, composed from the car's own layers.
namespace standin::studio {

/// Gives the car its list picture and featured picture, and each part its thumbnail.
void addPortraits(Car& car);

/// The part in a bright colour on a silver car, from its best angle and close up.
QImage thumbnail(const Car& car, const Slot& slot, const Part& part);

/// The picture of the body tab, which every car shares: a plain car that is none of the models.
QImage anyBodyThumbnail();

} // namespace standin::studio
