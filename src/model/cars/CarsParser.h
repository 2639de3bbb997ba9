#pragma once

#include "model/cars/Car.h"
#include "model/core/Parser.h"

#include <optional>

namespace gearwick {

/// Turns the service's description of a car, and its list of components, into a `Car`. Malformed input throws
/// `ParseError`.
class CarsParser final : public Parser<Car> {
public:
    /// A car of a catalogue list: general fields and colours only.
    std::shared_ptr<Car> parseObject(const QJsonValue& carJSON, const QString& key) const override;

    /// The whole car, with the factory selection or that of a saved or pending `tuning`. Without `components` it has
    /// no slots.
    std::shared_ptr<Car> parseObject(const QJsonValue& carJSON, const QString& key,
                                     const std::optional<QJsonValue>& components,
                                     const std::optional<QJsonValue>& tuning = std::nullopt) const;
};

} // namespace gearwick
