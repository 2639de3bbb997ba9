#pragma once

#include "model/cars/CarComponents.h"
#include "model/parts/Part.h"

#include <QJsonArray>

namespace gearwick {

class Car;

/// The material that a part starts with when nothing names one: wheels prefer bare metal, all else glossy paint. Null
/// for an empty list.
std::shared_ptr<PartMaterial> selectPossibleMaterial(const Part::Materials& materials, const QString& slotName = {});

/// The second half of parsing a car: adds the slots that `settings` list and selects the parts, materials, states and
/// colours that `entries` name, the factory selection or that of a tuning. Throws `ParseError`.
void applySelection(Car& car, const CarComponents& components, const QJsonValue& settings, const QJsonArray& entries);

} // namespace gearwick
