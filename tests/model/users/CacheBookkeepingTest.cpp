/*
 * Checks which cached pictures survive when the user changes cars or clears the cache. Pictures
 * are written as plain files below the car folders, cars are then loaded by id and path, and the
 * files that remain are compared. Factory parts, wanted downloads and kept cars are treated
 * differently from parts that were merely viewed.
 */
#include "model/users/CacheBookkeeping.h"

#include "model/cars/Car.h"
#include "model/users/UsersProxy.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/ModelFixture.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace gearwick::test {
namespace {

using testing::UnorderedElementsAre;

class CacheBookkeepingTest : public ModelFixture {
protected:
    CacheBookkeepingTest() { startModel({}); }

    static CacheBookkeeping& books() { return proxy<UsersProxy>().bookkeeping(); }
    [[nodiscard]] QString inCache(const QString& path) const { return temporaryPath("cache/Cars/" + path); }

    void cachePictures(const QStringList& paths) const {
        for (const QString& path : paths)
            ASSERT_TRUE(files().write(inCache(path), "picture"));
    }

    // Returns paths relative to the car folder, in whatever order the directory is walked, so they
    // are compared without regard to order.
    [[nodiscard]] QStringList cachedPictures() const {
        QStringList found;
        for (QDirIterator file(inCache({}), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            found += file.next().mid(inCache({}).size());
        return found;
    }

    // Without a path the car gets "Cars/" plus its id. A test passes its own path to try unusual
    // ones.
    static void load(const QString& id, const std::optional<QString>& path = {}) {
        Car car;
        car.id = id;
        car.path = path.value_or("Cars/" + id + '/');
        books().changeCar(car);
    }
};

TEST_F(CacheBookkeepingTest, TheCarLeftBehindKeepsFactoryPartsAndDownloads) {
    cachePictures({"A/hood/default/x", "A/hood/seen/x", "A/hood/wanted/x", "A/hood/loose", "B/hood/seen/x"});
    books().setArrOfCustDownloads({inCache("A/hood/wanted")}, "A");
    load("A");
    // Loading the same car again leaves nothing behind, so the five files stay.
    load("A");
    EXPECT_EQ(cachedPictures().size(), 5);

    // The model is restarted between the cars, so A can only be known as the previous car if that
    // was stored.
    startModel({});
    load("B");
    // Only "seen" is gone from A. The file "loose" lies directly in the slot folder and belongs to
    // no part.
    EXPECT_THAT(cachedPictures(),
                UnorderedElementsAre("A/hood/default/x", "A/hood/wanted/x", "A/hood/loose", "B/hood/seen/x"));
    EXPECT_EQ(books().dicOfSizeObjects().at("A").pathOfCarLocalFile, inCache("A"));
}

TEST_F(CacheBookkeepingTest, CleaningSparesTheLastCarKeptCarsAndDownloads) {
    cachePictures({"A/hood/default/x", "B/hood/default/x", "B/hood/wanted/x", "C/hood/default/x"});
    books().setArrOfCustDownloads({inCache("B/hood/wanted")}, "B");
    books().setSaveDefCar(true, "C");
    // A comes last and is therefore the current car. B has been left and loses its factory part,
    // but keeps its wanted download.
    for (const char* id : {"A", "B", "C", "A"})
        load(id);
    proxy<UsersProxy>().deleteAllCache();
    EXPECT_THAT(cachedPictures(), UnorderedElementsAre("A/hood/default/x", "B/hood/wanted/x", "C/hood/default/x"));
    // The toast begins with U+0421, a Cyrillic letter that looks like a Latin C, so an ordinary
    // literal would not be equal.
    EXPECT_EQ(model->toasts, QStringList{QChar(0x421) + QString("ache deleted")});
}

TEST_F(CacheBookkeepingTest, NoPathDeletesOutsideItsOwnCar) {
    const QStringList bystanders{inCache("Other/hood/default/x"), temporaryPath("cache/httpCache/a/x"),
                                 temporaryPath("storage/a/default/x")};
    for (const QString& file : bystanders)
        ASSERT_TRUE(files().write(file, "precious"));

    // These paths name the car folder itself or lead out of it. For example, "Cars/../../storage/"
    // climbs from the cache to the storage folder beside it.
    for (const QString path : {"", "Cars/", "Cars//", "Cars/./", "Cars/../", "Cars/../../storage/", "Cars/Other/../"}) {
        load("hostile", path);
        // Loading another car makes the first one the car left behind, which is when its folder is
        // cleaned.
        load("next");
    }
    // The same limit has to hold for a folder that comes from the stored records and not from a
    // loaded car.
    books().setSizeObject({.pathOfCarLocalFile = temporaryPath("storage"), .idOfCar = "forged"}, "forged");
    proxy<UsersProxy>().deleteAllCache();
    for (const QString& file : bystanders)
        EXPECT_TRUE(files().exists(file)) << qPrintable(file);
}

} // namespace
} // namespace gearwick::test
