#pragma once

#include "standin/content/Catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <map>
#include <mutex>

namespace standin {

class ContentStore;

/// Turns catalogue records into the documents and pictures that the service hands out.
/// The `add` calls may come from several threads at once; they throw `std::runtime_error` when a write fails.
class CatalogueWriter {
public:
    explicit CatalogueWriter(ContentStore& store) : m_store(store) {}

    /// Brands, wheel brands and backgrounds are listed in the order of adding.
    void addBrand(const Brand& brand);
    void addWheelBrand(const WheelBrand& brand);
    void addBackground(const Background& background);
    /// The car's brand must have been added.
    void addCar(const Car& car);
    /// The thumbnails that the bodies and the windows of all cars share.
    void addSharedThumbnails(const QImage& body, const QImage& windows);

    /// Writes the lists. The writer's owner calls it after the last `add`.
    void finish();

private:
    struct ListedBrand {
        QString id;
        QString name;
        QString logoUrl;
    };
    struct ListedCar {
        QString brand;
        QJsonObject summary;
    };

    QString brandName(const QString& id);

    ContentStore& m_store;
    std::mutex m_mutex;
    std::vector<ListedBrand> m_brands;
    std::map<std::pair<int, QString>, ListedCar> m_cars; ///< By order, then id.
    QJsonArray m_wheelBrands;
    QJsonArray m_backgrounds;
};

} // namespace standin
