/*
 * Checks which file in the picture cache belongs to a picture's URL. The fixture builds one source
 * of each kind from the same URL tail and gathers their paths relative to the cache root. Ordinary
 * tails must give exact paths, while tails with dots and slashes must still end up below the root.
 */
#include "model/core/images/PictureCache.h"

#include "model/brands/Brand.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/core/Constants.h"
#include "model/disks/DiskBrand.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterialImage.h"
#include "support/RuntimeFixture.h"

#include <QDir>

namespace gearwick {
namespace {

class CachePaths : public test::RuntimeFixture {
protected:
    /// The cache files, relative to the picture cache, of every kind of source whose URL ends in `tail`.
    QStringList filesFor(const QString& tail) const {
        Car car;
        // The car gets the tail both as its id and as the end of its URL, which is why the logo's
        // expected name holds it twice.
        car.id = tail;
        car.imageURL = "http://pics/" + tail;
        Brand brand;
        brand.imageURL = car.imageURL;
        DiskBrand diskBrand;
        diskBrand.imageUrl = constants().PARTS_MEDIA_URL + tail;
        CarBackground background;
        background.mainUrl = constants().BACKGROUNDS_URL + tail;
        // This part's URL lies outside the known media addresses, so its expected path keeps the
        // scheme and host as folders.
        Part foreign;
        foreign.imageUrl = car.imageURL;

        QStringList relative;
        // The order here is the order of the expected list in the test of ordinary names.
        for (const QString& file :
             {car.localFile(), brand.localFile(), diskBrand.localFile(), background.copyWithShowMainUrl()->localFile(),
              foreign.localFile(), PartMaterialImage(constants().IMAGES_URL + tail).localFile(),
              PartMaterialImage::nameOfFrameFileByGWKurl(constants().IMAGES_URL + tail + "/0_10.gwk", 10)})
            relative.append(root.relativeFilePath(file));
        return relative;
    }

    const QDir root{temporaryPath("cache/Cars")};
};

TEST_F(CachePaths, OrdinaryNamesAreKept) {
    EXPECT_EQ(filesFor("a b%20.png"),
              (QStringList{"Logos/a b%20.pnga b%20.png", "Brands/a b%20.png", "a b%20.png", "Backgrounds/a b%20.png",
                           "http:/pics/a b%20.png", "a b%20.png", "a b%20.png/0_10_10.png"}));
    // The leading "Cars/" is dropped because the root is already that folder, and "%20" is not
    // decoded.
    EXPECT_EQ(PictureCache::folder("Cars/My%20Car/", {"disks", "r 17"}), root.filePath("My%20Car/disks/r 17"));
}

TEST_F(CachePaths, HostileNamesStayInsideAndNeverNameTheirParent) {
    for (const QString name : {"", ".", "..", "/", "../../../pendingTuning.json", "a/../../..", "/etc/passwd"}) {
        for (const QString& file : filesFor(name))
            EXPECT_TRUE(PictureCache::contains(root.filePath(file))) << file.toStdString();

        // The path is cleaned first, since "root/.." would otherwise pass the prefix test. The
        // added slash rules out the root itself and neighbours whose names merely begin alike.
        const QString car = QDir::cleanPath(PictureCache::folder("Cars/" + name + '/'));
        EXPECT_TRUE(car.startsWith(root.path() + '/')) << car.toStdString();
        const QString slot = QDir::cleanPath(PictureCache::folder("Cars/coupe/", {name}));
        EXPECT_TRUE(slot.startsWith(root.filePath("coupe/"))) << slot.toStdString();
    }
    // Shows that `contains` can say no, without which the checks in the loop would prove nothing.
    EXPECT_FALSE(PictureCache::contains(root.filePath("../httpCache")));
}

} // namespace
} // namespace gearwick
