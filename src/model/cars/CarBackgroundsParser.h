#pragma once

#include "model/cars/CarBackground.h"
#include "model/core/Parser.h"

namespace gearwick {

/// Reads the entries of the list of backgrounds.
class CarBackgroundsParser final : public Parser<CarBackground> {
public:
    std::shared_ptr<CarBackground> parseObject(const QJsonValue& value, const QString& key) const override;
};

} // namespace gearwick
