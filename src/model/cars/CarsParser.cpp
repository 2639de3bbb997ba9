/*
 * Builds a `Car` from the service's JSON in stages that rely on each other. The general fields
 * come first, since they hold the ride height limits, the frame step and the feature flags that
 * later stages read; the palette follows, so that the selection can find its colours there. A
 * tuning replaces the ride height and the list of selected components, while slots, masks and
 * settings still come from the car's own description.
 */
#include "model/cars/CarsParser.h"

#include "model/cars/CarSelection.h"
#include "model/cars/ComponentsReader.h"
#include "model/core/Constants.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartColor.h"
#include "platform/runtime/Numbers.h"

#include <QUrl>

namespace gearwick {

namespace {

/// The car's folder as it stands in URLs and in the cache, with a closing "/".
QString encodedFolderOf(const QJsonObject& description) {
    // These characters stay unescaped, so a "/" in the folder name still separates folders, while
    // a space is encoded: "my car" becomes "my%20car/".
    const QByteArray keptAsTheyAre = "!*'();/?:@&=+$,#";
    return QString::fromLatin1(QUrl::toPercentEncoding(json::text(description["folderName"]), keptAsTheyAre)) + '/';
}

void readGeneralFields(Car& car, const QJsonObject& description) {
    car.id = json::text(description["_id"]);
    car.name = json::text(description["make"]);
    car.model = json::text(description["model"]);
    car.year = json::integer(description["year"]);
    car.displayName = json::text(description["displayName"]);
    car.carchooserOrder = json::integer(description["carchooserOrder"]);
    car.suspension = json::integer(description["suspension"]);
    car.maxSuspension = json::integer(description["maxSuspension"]);
    car.minSuspension = json::integer(description["minSuspension"]);
    car.isFeatured = json::isPresent(description["featured"]);
    car.path = PictureCache::ROOT + encodedFolderOf(description);
    // Has to be set before the components are read, because the reader passes it on with every
    // picture file.
    car.stepOfFrameIndex = Car::stepOfFrameIndex_global;

    const QJsonObject features = json::object(description["features"]);
    car.carFeaturesNew = json::flag(features["new"]);
    car.carFeaturesFull = json::flag(features["full"]);

    // A car may come without images, but if it has them, the slides are required. An empty list of
    // slides gives an empty address.
    if (json::isPresent(description["images"])) {
        const QJsonObject images = json::object(description["images"]);
        car.imageURL = json::text(images["main"]);
        car.featuredImageUrl = json::texts(json::required(images["slides"], "the slides of a car")).value(0);
    }
}

void readColors(Car& car, const QJsonValue& factoryColors) {
    if (!json::isPresent(factoryColors))
        return;
    // The custom colour leads the palette. A car without factory colours returns above and does
    // not get it.
    car.addPossiblePartColor(PartColor::customColor());
    for (const QJsonValue entry : json::list(factoryColors)) {
        const QJsonObject record = json::object(entry);
        const auto color =
            PartColor::withValue(PartColor::asPaint(PartColor::valueFromText(json::text(record["value"]))));
        color->name = json::text(record["name"]);
        car.addPossiblePartColor(color);
    }
}

/// A tuning stores the ride height negated.
void readSuspension(Car& car, const QJsonObject& tuning) {
    // Zero leaves the ride height of the description in place.
    const double stored = json::number(tuning["suspension"]);
    if (stored == 0)
        return;
    car.suspension = truncateToInt(-stored);

    // The editor's screw runs over the mirror image of the car's range, and whatever it can set has to come back.
    const int mirrored = truncateToInt(stored);
    // Example with a range of -20 to 40: a stored 35 gives -35, which stays although it lies below
    // -20, because 35 is within the range. A stored 50 gives -50; since 50 is outside, the height
    // is clamped to -20.
    const bool isWithinScrew = car.minSuspension <= mirrored && mirrored <= car.maxSuspension;
    if (!isWithinScrew)
        car.suspension = std::max(std::min(car.suspension, car.maxSuspension), car.minSuspension);
}

} // namespace

std::shared_ptr<Car> CarsParser::parseObject(const QJsonValue& carJSON, const QString& key) const {
    return parseObject(carJSON, key, std::nullopt);
}

std::shared_ptr<Car> CarsParser::parseObject(const QJsonValue& carJSON, const QString& /*key*/,
                                             const std::optional<QJsonValue>& components,
                                             const std::optional<QJsonValue>& tuning) const {
    const QJsonObject description = json::object(json::required(carJSON, "the car's description"));
    // Without a tuning the description doubles as the selection, as its own `components` list
    // names the factory parts.
    const QJsonObject selection = tuning ? json::object(json::required(*tuning, "the tuning")) : description;

    auto car = std::make_shared<Car>();
    readGeneralFields(*car, description);
    if (tuning)
        readSuspension(*car, selection);
    readColors(*car, description["factoryColors"]);
    if (!components)
        return car;

    // The parts must exist before `applySelection` looks them up by id. This also sets the car's
    // bumper position.
    const CarComponents parts =
        readComponents(*car, constants().IMAGES_URL + encodedFolderOf(description),
                       json::list(json::required(*components, "the components")), json::list(description["masks"]));
    applySelection(*car, parts, description["settings"], json::list(selection["components"]));
    return car;
}

} // namespace gearwick
