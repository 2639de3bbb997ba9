#pragma once

#include <QJsonValue>
#include <QStringList>

#include <map>

namespace gearwick {

class Car;
class KeyValueStore;

/// What is remembered of a car that the user has left for another.
struct SizeRecord {
    /// In bytes. Sizes are not measured, so it is always 0.
    double size = 0;
    /// When the car was left, in milliseconds since 1970.
    qint64 dateAndTime = 0;
    /// The absolute path of the car's folder.
    QString pathOfCarLocalFile;
    QString idOfCar;
};

/// Decides which pictures stay in the cache, and keeps what that takes in a store. Only the car loaded last keeps all
/// of its pictures; the others keep their factory parts and what the user downloaded.
class CacheBookkeeping {
public:
    explicit CacheBookkeeping(KeyValueStore& store) : m_store(store) {}

    /// Notes `newCar` as the car loaded last, and thins out the pictures of the one before it.
    void changeCar(const Car& newCar);
    /// Deletes the factory parts of every recorded car but the one loaded last.
    void deleteCacheOfEarlierCars();
    /// Deletes the factory parts of one car, unless they are to be kept.
    void deleteCacheForSizeObject(SizeRecord record);

    /// Adds part folders, by absolute path, to those that the user downloaded.
    void setArrOfCustDownloads(const QStringList& folders, const QString& idOfCar);
    [[nodiscard]] bool existFolderInArrOfCustDownloads(const QString& folder, const QString& idOfCar) const;
    /// Takes the part folders in `slotFolder` off that list.
    void deleteArrOfCustDownload(const QString& slotFolder, const QString& idOfCar);

    /// Whether the user wants the car's factory parts kept.
    [[nodiscard]] bool saveDefCar(const QString& idOfCar) const;
    void setSaveDefCar(bool keep, const QString& idOfCar);

    /// By car id.
    [[nodiscard]] std::map<QString, SizeRecord> dicOfSizeObjects() const;
    void setSizeObject(const SizeRecord& record, const QString& idOfCar);

private:
    void thinOut(const QString& carFolder, const QString& idOfCar);
    [[nodiscard]] QStringList downloadsOf(const QString& idOfCar) const;
    void write(const QString& key, const QString& idOfCar, const QJsonValue& value);

    KeyValueStore& m_store;
};

} // namespace gearwick
