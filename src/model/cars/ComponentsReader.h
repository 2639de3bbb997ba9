#pragma once

#include "model/cars/CarComponents.h"

#include <QJsonArray>

namespace gearwick {

class Car;

/// The first half of parsing a car: builds its slots, parts, materials and pictures from the service's component and
/// mask records, and sets `car.frontBumperX`. `imagesPath` is the car's folder on the image CDN. Throws `ParseError`.
CarComponents readComponents(Car& car, const QString& imagesPath, const QJsonArray& components,
                             const QJsonArray& masks);

} // namespace gearwick
