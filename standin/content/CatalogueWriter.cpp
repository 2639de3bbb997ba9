#include "standin/content/CatalogueWriter.h"

#include "standin/content/CarWriter.h"
#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/content/Pictures.h"

#include <QJsonDocument>

#include <algorithm>

namespace standin {

namespace {

QByteArray toJson(const QJsonArray& list) {
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

} // namespace

void CatalogueWriter::addBrand(const Brand& brand) {
    const QString logo = "media/brands/" + brand.id + ".png";
    m_store.put(logo, encodePng(brand.logo));
    const std::lock_guard lock(m_mutex);
    m_brands.push_back({brand.id, brand.name, paths::url(logo)});
}

void CatalogueWriter::addWheelBrand(const WheelBrand& brand) {
    const QString logo = "media/wheel-brands/" + brand.id + ".png";
    m_store.put(logo, encodePng(brand.logo));
    const std::lock_guard lock(m_mutex);
    m_wheelBrands.append(QJsonObject{{"_id", brand.id}, {"name", brand.name}, {"logo", paths::url(logo)}});
}

void CatalogueWriter::addBackground(const Background& background) {
    const QString picture = "bkg/" + background.id + ".jpg";
    const QString thumbnail = "bkg/" + background.id + "-thumbnail.jpg";
    m_store.put(picture, encodeJpeg(background.picture));
    m_store.put(thumbnail, encodeJpeg(background.thumbnail.isNull() ? backgroundThumbnail(background.picture)
                                                                    : background.thumbnail));
    const std::lock_guard lock(m_mutex);
    m_backgrounds.append(QJsonObject{{"_id", background.id},
                                     {"imagePath", paths::protocolRelativeUrl(picture)},
                                     {"thumbnailPath", paths::protocolRelativeUrl(thumbnail)},
                                     {"user", QJsonValue()}});
}

void CatalogueWriter::addCar(const Car& car) {
    const QJsonObject summary = CarWriter(m_store, car).write(brandName(car.brand));
    const std::lock_guard lock(m_mutex);
    m_cars[{car.order, car.id}] = {car.brand, summary};
}

void CatalogueWriter::addSharedThumbnails(const QImage& body, const QImage& windows) {
    m_store.put("cars/body_big.png", encodePng(body));
    m_store.put("cars/windows_big.png", encodePng(windows));
}

void CatalogueWriter::finish() {
    const std::lock_guard lock(m_mutex);
    std::map<QString, QJsonArray> modelsByBrand;
    QJsonArray featured;
    for (const auto& [place, car] : m_cars) {
        modelsByBrand[car.brand].append(car.summary);
        if (car.summary["featured"].toBool())
            featured.append(car.summary);
    }
    QJsonArray brands;
    for (const ListedBrand& brand : m_brands)
        brands.append(QJsonObject{{"make", brand.name}, {"logo", brand.logoUrl}, {"models", modelsByBrand[brand.id]}});

    m_store.put(paths::BRANDS, toJson(brands));
    m_store.put(paths::FEATURED_CARS, toJson(featured));
    m_store.put(paths::WHEEL_BRANDS, toJson(m_wheelBrands));
    m_store.put(paths::BACKGROUNDS, toJson(m_backgrounds));
}

QString CatalogueWriter::brandName(const QString& id) {
    const std::lock_guard lock(m_mutex);
    const auto brand = std::ranges::find(m_brands, id, &ListedBrand::id);
    if (brand == m_brands.end())
        throw std::runtime_error("no such brand: " + id.toStdString());
    return brand->name;
}

} // namespace standin
