#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace gearwick {

class Car;

/// Writes down what is selected on a car, in the form that CarsParser reads back.
namespace TuningJson {

/// One entry for each selected part; the vinyls in their drawing order.
QJsonArray components(const Car& car);

/// The body of a save. `token` is that of the upload URLs.
QJsonObject saved(const Car& car, const QString& name, const QString& token);

/// The pending tuning, which has no name and no ride height.
QJsonObject pending(const Car& car);

} // namespace TuningJson
} // namespace gearwick
