#include "model/disks/DiskBrandsParser.h"

#include "model/core/Constants.h"

#include <QUrl>

namespace gearwick {
namespace {

/// Logos on the image data host, which also holds the backgrounds, come without a scheme.
QString withScheme(const QString& logo) {
    const QString imageHost = "//" + QUrl(constants().BACKGROUNDS_URL).authority() + '/';
    return logo.startsWith(imageHost) ? "https:" + logo : logo;
}

} // namespace

std::shared_ptr<DiskBrand> DiskBrandsParser::parseObject(const QJsonValue& value, const QString& /*key*/) const {
    const QJsonObject entry = json::object(value);
    auto brand = std::make_shared<DiskBrand>();
    if (json::isPresent(entry["logo"]) && json::isPresent(entry["name"])) {
        brand->id = json::text(entry["_id"]);
        brand->name = json::text(entry["name"]);
        brand->imageUrl = withScheme(json::text(entry["logo"]));
    }
    return brand;
}

} // namespace gearwick
