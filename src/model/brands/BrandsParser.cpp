/*
 * Builds a brand from the make, logo and models of a catalogue entry, leaving the models to the
 * cars parser.
 */
#include "model/brands/BrandsParser.h"

namespace gearwick {

std::shared_ptr<Brand> BrandsParser::parseObject(const QJsonValue& value, const QString& /*key*/) const {
    const QJsonObject entry = json::object(value);
    auto brand = std::make_shared<Brand>();
    brand->name = json::text(entry["make"]);
    brand->imageURL = json::text(entry["logo"]);
    brand->cars = m_carsParser.parseObjects(entry["models"]);
    return brand;
}

} // namespace gearwick
