#pragma once

#include "model/cars/CarComponents.h"

#include <QJsonArray>

namespace gearwick {

class Car;
struct PartColor;

/// The menu name of a component type; empty for a type that the application does not know.
QString displayNameForComponentType(const QString& type);

/// Gives the slots their layers and flags from a car description's settings and adds them to the car, the masks slot
/// last. All but the vinyl slot follow `bodyColor`, when there is one. Throws `ParseError`.
void applySlotSettings(Car& car, const CarComponents& components, const QJsonArray& settings,
                       const std::shared_ptr<PartColor>& bodyColor);

} // namespace gearwick
