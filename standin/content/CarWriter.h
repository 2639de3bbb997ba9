#pragma once

#include "standin/content/Catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

namespace standin {

class ContentStore;

/// Writes the pictures, the description and the components list of one car.
class CarWriter {
public:
    CarWriter(ContentStore& store, const Car& car) : m_store(store), m_car(car) {}

    /// Returns the car's entry for the lists.
    QJsonObject write(const QString& make);

private:
    QJsonObject writeSummary(const QString& make);
    QJsonObject writePart(const Slot& slot, const Part& part);
    QJsonArray writeSubparts(const Part& part, const QString& folder);
    QJsonObject writeStates(const Part& part, const QString& folder);
    QJsonArray writeMasks();
    QJsonObject writeMaterials(const std::vector<Material>& materials, Packing packing, const QString& folder);
    QJsonObject fitting(const Slot& slot) const;
    QString partFolder(const QString& root, const Slot& slot, const Part& part) const;
    QString partId(const PartReference& part) const;

    ContentStore& m_store;
    const Car& m_car;
    qint64 m_layerBytes = 0;
};

} // namespace standin
