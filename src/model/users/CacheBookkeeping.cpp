/*
 * Keeps the picture cache small as the user moves from car to car. On a change of car, the folder
 * of the car just left is thinned to its factory parts and the user's downloads, and a size record
 * is made for it. deleteCacheOfEarlierCars() later works through those records and removes the
 * factory parts too, except for the last car and for cars flagged to be kept. The lists, flags and
 * records live in the key-value store under the car's id, and must agree with the folder paths on
 * disk.
 */
#include "model/users/CacheBookkeeping.h"

#include "model/cars/Car.h"
#include "model/core/StoreWrites.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/Part.h"
#include "platform/runtime/storage/FileSystem.h"
#include "platform/runtime/storage/KeyValueStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace gearwick {
namespace {

// One object with the two members named next. The three keys after them each hold an object with
// one member per car id.
constexpr auto PREVIOUS_CAR = "previousCarObject";
constexpr auto PREVIOUS_CAR_ID = "previousCarId";
constexpr auto PREVIOUS_CAR_PATH = "pathOfCar";
constexpr auto SIZE_RECORDS = "dicOfSizeObject";
constexpr auto DOWNLOADS = "dicOfArrOfCustDownloads";
constexpr auto KEEP_FLAGS = "dicOfSaveDefCar";

// Decided by the folder's name alone, whatever slot it lies in.
bool isFactoryPart(const QString& partFolder) {
    return PictureCache::fileNameOf(partFolder) == Part::DEFAULT_FOLDER;
}

// Parts lie two levels down, as car/slot/part. Two slots with two parts and one part give three
// paths.
QStringList partFoldersOf(const QString& carFolder) {
    QStringList partFolders;
    for (const QString& slotFolder : files().foldersIn(carFolder))
        partFolders += files().foldersIn(slotFolder);
    return partFolders;
}

QJsonObject toJson(const SizeRecord& record) {
    return {{"size", record.size},
            {"dateAndTime", record.dateAndTime},
            {"pathOfCarLocalFile", record.pathOfCarLocalFile},
            {"idOfCar", record.idOfCar}};
}

// A missing member reads as 0 or as empty text, so an incomplete record does not stop the reading.
SizeRecord toSizeRecord(const QJsonValue& value) {
    return {value["size"].toDouble(), value["dateAndTime"].toInteger(), value["pathOfCarLocalFile"].toString(),
            value["idOfCar"].toString()};
}

} // namespace

void CacheBookkeeping::changeCar(const Car& newCar) {
    // Has to be read before the next statement replaces it with the new car.
    const QJsonValue previous = m_store.value(PREVIOUS_CAR);
    m_store.setValue(PREVIOUS_CAR, QJsonObject{{PREVIOUS_CAR_ID, newCar.id}, {PREVIOUS_CAR_PATH, newCar.path}});
    StoreWrites::flush(m_store);

    const QString previousId = previous[PREVIOUS_CAR_ID].toString();
    // There is no previous id on the first run, and choosing the same car again must not thin out
    // the folder in use.
    if (previousId.isEmpty() || previousId == newCar.id)
        return;
    const QString folder = PictureCache::folder(previous[PREVIOUS_CAR_PATH].toString());
    if (!files().exists(folder))
        return;
    thinOut(folder, previousId);
    // Stored under the car's id, so leaving the same car again replaces its record and renews the
    // time.
    setSizeObject(
        {.dateAndTime = QDateTime::currentMSecsSinceEpoch(), .pathOfCarLocalFile = folder, .idOfCar = previousId},
        previousId);
}

// Downloads are matched by their whole path, so they must be registered in the same form in which
// foldersIn() lists them.
void CacheBookkeeping::thinOut(const QString& carFolder, const QString& idOfCar) {
    const QStringList downloads = downloadsOf(idOfCar);
    for (const QString& partFolder : partFoldersOf(carFolder)) {
        if (!isFactoryPart(partFolder) && !downloads.contains(partFolder))
            files().remove(partFolder);
    }
}

void CacheBookkeeping::deleteCacheOfEarlierCars() {
    const QString lastCarId = m_store.member(PREVIOUS_CAR, PREVIOUS_CAR_ID).toString();
    // The loop runs over a copy of the records, so the store can be rewritten on the way.
    for (const auto& [id, record] : dicOfSizeObjects()) {
        if (record.idOfCar != lastCarId)
            deleteCacheForSizeObject(record);
    }
}

void CacheBookkeeping::deleteCacheForSizeObject(SizeRecord record) {
    const QString& folder = record.pathOfCarLocalFile;
    // The path comes from the store, so it has to lie within the picture cache before anything
    // below it is removed.
    if (!PictureCache::contains(folder) || !files().exists(folder) || saveDefCar(record.idOfCar))
        return;
    for (const QString& partFolder : partFoldersOf(folder)) {
        // The reverse of thinOut(), which spares these folders. After both, the user's downloads
        // are what is left.
        if (isFactoryPart(partFolder))
            files().remove(partFolder);
    }
    // The record stays, with its time and path, and only its size is reset.
    record.size = 0;
    setSizeObject(record, record.idOfCar);
}

// Appends without looking for duplicates, so a folder registered twice is listed twice.
void CacheBookkeeping::setArrOfCustDownloads(const QStringList& folders, const QString& idOfCar) {
    write(DOWNLOADS, idOfCar, QJsonArray::fromStringList(downloadsOf(idOfCar) + folders));
}

bool CacheBookkeeping::existFolderInArrOfCustDownloads(const QString& folder, const QString& idOfCar) const {
    return downloadsOf(idOfCar).contains(folder);
}

// Finds the slot's parts on disk, so it must run before their folders are removed; a path whose
// folder is gone stays on the list. removeAll() also takes out repeated entries.
void CacheBookkeeping::deleteArrOfCustDownload(const QString& slotFolder, const QString& idOfCar) {
    QStringList downloads = downloadsOf(idOfCar);
    if (downloads.isEmpty())
        return;
    for (const QString& partFolder : files().foldersIn(slotFolder)) {
        if (!isFactoryPart(partFolder))
            downloads.removeAll(partFolder);
    }
    write(DOWNLOADS, idOfCar, QJsonArray::fromStringList(downloads));
}

// A car without a flag reads as false, so its factory parts may be removed.
bool CacheBookkeeping::saveDefCar(const QString& idOfCar) const {
    return m_store.member(KEEP_FLAGS, idOfCar).toBool();
}

void CacheBookkeeping::setSaveDefCar(bool keep, const QString& idOfCar) {
    write(KEEP_FLAGS, idOfCar, keep);
}

std::map<QString, SizeRecord> CacheBookkeeping::dicOfSizeObjects() const {
    const QJsonObject stored = m_store.value(SIZE_RECORDS).toObject();
    std::map<QString, SizeRecord> records;
    for (const QString& id : stored.keys())
        records[id] = toSizeRecord(stored[id]);
    return records;
}

void CacheBookkeeping::setSizeObject(const SizeRecord& record, const QString& idOfCar) {
    write(SIZE_RECORDS, idOfCar, toJson(record));
}

// A car that has no list yet gives an empty one.
QStringList CacheBookkeeping::downloadsOf(const QString& idOfCar) const {
    return m_store.member(DOWNLOADS, idOfCar).toVariant().toStringList();
}

// The setters for downloads, flags and size records all end here, so each change is followed by a
// flush.
void CacheBookkeeping::write(const QString& key, const QString& idOfCar, const QJsonValue& value) {
    m_store.setMember(key, idOfCar, value);
    StoreWrites::flush(m_store);
}

} // namespace gearwick
