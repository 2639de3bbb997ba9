#pragma once

#include "model/brands/Brand.h"
#include "model/cars/CarsParser.h"
#include "model/core/Parser.h"

namespace gearwick {

/// Reads the makes of the catalogue, with their models.
class BrandsParser final : public Parser<Brand> {
public:
    std::shared_ptr<Brand> parseObject(const QJsonValue& value, const QString& key) const override;

private:
    CarsParser m_carsParser;
};

} // namespace gearwick
