/*
 * Fetches the catalogue with two requests in sequence: first the makes, then the recent cars, from
 * which the featured ones are picked. BRANDS_LOADED goes out only when both answers could be read,
 * and carries both results. A failure of either request ends in `fail`.
 */
#include "model/brands/BrandsProxy.h"

#include "model/Notifications.h"
#include "model/brands/BrandsParser.h"
#include "model/core/http/HttpClient.h"

namespace gearwick {
namespace {

using Cars = std::vector<std::shared_ptr<Car>>;

// Builds a separate car so that the featured picture can stand in `imageURL`. Only these five
// fields are carried over; the rest keep their defaults.
std::shared_ptr<Car> asFeatured(const Car& recent) {
    auto car = std::make_shared<Car>();
    car->id = recent.id;
    car->imageURL = recent.featuredImageUrl;
    car->model = recent.model;
    car->name = recent.name;
    car->year = recent.year;
    return car;
}

/// The three newest cars, with the very newest in the middle.
Cars featuredAmong(const Cars& recent) {
    if (recent.size() < 3)
        return {};
    // Relies on the list coming newest first: A, B, C, D gives B, A, C.
    return {asFeatured(*recent[1]), asFeatured(*recent[0]), asFeatured(*recent[2])};
}

} // namespace

void BrandsProxy::loadBrands() {
    const auto onAnswer = [this](const HttpResult& result) {
        BrandsParser::Records brands;
        if (readList(result, [&](const QJsonArray& entries) { brands = BrandsParser().parseObjects(entries); }))
            loadFeaturedCars(brands);
        else
            fail(result);
    };
    httpClient().getPathCached("cars", {}, HttpCachePolicy::INTERNET_FIRST, {lifetime(), onAnswer});
}

void BrandsProxy::loadFeaturedCars(const std::vector<std::shared_ptr<Brand>>& brands) {
    // The makes are captured by value because they have to outlast this call until the second
    // answer arrives.
    const auto onAnswer = [this, brands](const HttpResult& result) {
        Cars recent;
        if (readList(result, [&](const QJsonArray& entries) { recent = CarsParser().parseObjects(entries); }))
            sendNotification(Notifications::BRANDS_LOADED, {brands, featuredAmong(recent)});
        else
            fail(result);
    };
    httpClient().getPathCached("recent", {}, HttpCachePolicy::INTERNET_FIRST, {lifetime(), onAnswer});
}

void BrandsProxy::fail(const HttpResult& result) {
    sendNotification(Notifications::BRANDS_LOADING_FAILED);
    // Without a word the home screen would stay empty.
    reportUnreadableAnswer(result);
}

} // namespace gearwick
