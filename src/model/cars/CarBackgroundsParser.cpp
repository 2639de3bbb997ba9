/*
 * Turns an entry of the background list into a record that stands for its thumbnail at first.
 */
#include "model/cars/CarBackgroundsParser.h"

namespace gearwick {

std::shared_ptr<CarBackground> CarBackgroundsParser::parseObject(const QJsonValue& value,
                                                                 const QString& /*key*/) const {
    const QJsonObject entry = json::object(value);
    auto background = std::make_shared<CarBackground>();
    background->id = json::text(entry["_id"]);
    background->mainUrl = json::text(entry["imagePath"]);
    background->thumbnailUrl = json::text(entry["thumbnailPath"]);
    // The mere presence of a user marks the background as custom; who it is gets lost here.
    background->isCustom = json::isPresent(entry["user"]);
    return background;
}

} // namespace gearwick
