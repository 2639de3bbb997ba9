/*
 * Runs the proxies for brands, wheel brands and backgrounds against scripted HTTP answers. A test
 * writes the JSON for a path, calls a proxy, and compares the names of the notifications that
 * outcome() returns; the payload then comes from the model's last body of that notification, or
 * from the static Disk::brandList for wheels. Failures are scripted the same way, by a wrong body,
 * a wrong status, a held answer or a stopped server. Request counts and targets show what was
 * really sent.
 */
#include "../ScriptedService.h"
#include "model/brands/Brand.h"
#include "model/brands/BrandsProxy.h"
#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/cars/CarBackgroundsProxy.h"
#include "model/core/Constants.h"
#include "model/disks/Disk.h"
#include "model/disks/DiskBrand.h"
#include "model/disks/DiskBrandsProxy.h"
#include "platform/runtime/pictures/PictureCodec.h"

namespace gearwick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CatalogueProxiesTest : public ScriptedService {
protected:
    // The list of brands is answered for each test, but the list of recent cars is not: a test
    // that wants loadBrands() to succeed must script cars/embed/recent itself.
    CatalogueProxiesTest() {
        answer("GET", "cars/embed",
               R"([{"make":"Alder","logo":"http://h/a.png","models":[{"_id":"a"}]},{"make":"B"}])");
        photo.fill(Qt::blue);
    }

    static CarBackgroundsProxy& backgrounds() { return proxy<CarBackgroundsProxy>(); }

    QStringList loadBrands() {
        proxy<BrandsProxy>().loadBrands();
        return outcome();
    }

    QImage photo{16, 9, PICTURE_FORMAT};
};

// Works on any container of pointers to records with an id and keeps their order, so one
// comparison checks both the content and the sorting.
template <class Records>
QStringList idsOf(const Records& records) {
    QStringList ids;
    for (const auto& record : records)
        ids += record->id;
    return ids;
}

TEST_F(CatalogueProxiesTest, TheNewestOfThreeCarsIsFeaturedInTheMiddle) {
    answer("GET", "cars/embed/recent",
           R"([{"_id":"a","images":{"main":"m.png","slides":["s.png"]}},{"_id":"b"},{"_id":"c"},{"_id":"d"}])");
    EXPECT_THAT(loadBrands(), ElementsAre("BrandsLoaded"));
    const auto [brands, featured] = model->lastBody(Notifications::BRANDS_LOADED);
    ASSERT_EQ(brands.size(), 2U);
    EXPECT_EQ(brands[0]->name, "Alder");
    EXPECT_THAT(idsOf(brands[0]->cars), ElementsAre("a"));
    // The first three of the four recent cars are used and the first moves to the middle: a, b, c,
    // d becomes b, a, c, and d is dropped. The picture of a is its slide, not its main image.
    ASSERT_THAT(idsOf(featured), ElementsAre("b", "a", "c"));
    EXPECT_EQ(featured[1]->imageURL, "s.png");

    // Two recent cars are too few for the row of three, so it stays empty while the brands still
    // load.
    answer("GET", "cars/embed/recent", R"([{"_id":"a"},{"_id":"b"}])");
    EXPECT_THAT(loadBrands(), ElementsAre("BrandsLoaded"));
    EXPECT_THAT(model->lastBody(Notifications::BRANDS_LOADED).featuredCars, IsEmpty());

    // With the server stopped, a load still succeeds on what was received before.
    server.stop();
    EXPECT_THAT(loadBrands(), ElementsAre("BrandsLoaded"));
}

TEST_F(CatalogueProxiesTest, EveryListFailsOnceOnAnAnswerOfTheWrongShape) {
    EXPECT_THAT(loadBrands(), ElementsAre("BrandsLoadingFailed")) << "There is no list of recent cars";
    // The bodies go from text that is no JSON, through JSON of the wrong kind, to a list whose
    // record has members of the wrong types. Each has to end in a failure notification rather than
    // a partly filled list.
    for (const char* body : {"<html>", "", "null", "{}", "[7]", R"([{"make":[],"_id":[],"name":1,"logo":1}])"}) {
        SCOPED_TRACE(body);
        answer("GET", "*", body);
        // Both logs are emptied in each round, so the counts of 1 below belong to this body and to
        // loadBrands() alone; the other two lists are loaded after the counts are checked.
        server.clearRequests();
        model->shownErrors.clear();
        EXPECT_THAT(loadBrands(), ElementsAre("BrandsLoadingFailed"));
        EXPECT_EQ(model->shownErrors.size(), 1) << "The home screen says why it stays empty";
        EXPECT_EQ(server.requestCount(), 1);
        proxy<DiskBrandsProxy>().loadDiskBrands();
        EXPECT_THAT(outcome(), ElementsAre("DiskBrandsLoadingFailed"));
        backgrounds().loadBackgrounds({}, true);
        EXPECT_THAT(outcome(), ElementsAre("CarBackgroundsLoadingFailed"));
    }
    EXPECT_THAT(*Disk::brandList, IsEmpty());
}

TEST_F(CatalogueProxiesTest, WheelBrandsFollowTheEntryForAll) {
    Constants::replaceSettings({{"BACKGROUNDS_URL", "//data.example/bkg/"}});
    answer("GET", "manufacturers",
           R"([{"_id":"1","name":"One","logo":"//data.example/1.png"},{"_id":"2","name":"No logo"},
               {"_id":"3","name":"Three","logo":"http://media.example/3.png"}])");
    proxy<DiskBrandsProxy>().loadDiskBrands();
    EXPECT_THAT(outcome(), ElementsAre("DiskBrandsLoaded"));
    const auto& brands = *Disk::brandList;
    // The entry for all brands is put in front with the id 0. The brand without a logo keeps its
    // place, but its record has an empty id, so the indexes of the later ones do not shift.
    ASSERT_THAT(idsOf(brands), ElementsAre("0", "1", "", "3"));
    EXPECT_TRUE(brands[0]->isAllBrands);
    // An address that starts with // is completed with https, while one that names http is left as
    // it is.
    EXPECT_EQ(brands[1]->imageUrl, "https://data.example/1.png");
    EXPECT_EQ(brands[3]->imageUrl, "http://media.example/3.png");
}

TEST_F(CatalogueProxiesTest, TheUsersBackgroundsComeFirstAndAreCachedUntilARefresh) {
    answer("GET", "backgrounds",
           R"([{"_id":"a","user":null},{"_id":"own","user":"u1","imagePath":"//h/m"},{"_id":"b"}])");
    backgrounds().loadBackgrounds("u1");
    EXPECT_THAT(outcome(), ElementsAre("CarBackgroundsLoaded"));
    EXPECT_EQ(lastRequest().field("userId"), "u1");
    const auto list = model->lastBody(Notifications::CAR_BACKGROUNDS_LOADED);
    // The user's own entry moves from second place to the front; a and b keep the service's order.
    ASSERT_THAT(idsOf(list), ElementsAre("own", "a", "b"));
    EXPECT_EQ(list[0]->mainUrl, "//h/m");

    backgrounds().loadBackgrounds({});
    // The notification is taken without waiting for the network, so this list must come from the
    // cache. The next call passes true to ask the service again, and its target has no userId
    // because no user was given.
    EXPECT_THAT(model->takeNotifications(), ElementsAre("CarBackgroundsLoaded"));
    backgrounds().loadBackgrounds({}, true);
    settle();
    EXPECT_EQ(lastRequest().target, "/api/v1/backgrounds");
}

TEST_F(CatalogueProxiesTest, APhotoIsUploadedAsAFormWithTheSessionsCookie) {
    // An ordinary request first brings in the session cookie. The upload must then send token=t
    // alone, without the Path attribute, which only tells the client where the cookie applies.
    answer("POST", "accounts", {.headers = {{"Set-Cookie", "token=t; Path=/"}}});
    client().postPath("accounts", {}, {});
    settle();
    answer("POST", "backgrounds", "{}");
    backgrounds().upload(photo);
    EXPECT_THAT(outcome(), ElementsAre("CarBackgroundUploaded"));

    const TestServer::Request request = lastRequest();
    EXPECT_EQ(request.header("Cookie"), "token=t");
    EXPECT_THAT(request.header("Content-Type").toStdString(),
                testing::MatchesRegex("multipart/form-data; boundary=[a-y]{32}"));
    QStringList parts;
    for (const FormPart& part : request.parts)
        parts +=
            part.name + '=' + (part.fileName.isEmpty() ? QString(part.data) : part.fileName + ';' + part.contentType);
    ASSERT_THAT(parts, ElementsAre("files[]=photo.jpeg", "Filename=photo.jpeg", "files[]=photo.jpeg;image/jpeg",
                                   "Upload=Submit Query"));
    // JPEG is lossy, so the size is compared and not the pixels. Index 2 is the part that carries
    // the file.
    EXPECT_EQ(decodePicture(request.parts[2].data).size(), photo.size());
}

TEST_F(CatalogueProxiesTest, ARefusedUploadFailsAndACancelledOneIsSilent) {
    // The second answer reads like a confirmation; only its status says otherwise.
    const std::pair<int, QByteArray> refusals[] = {{413, "Too large"}, {500, "{}"}};
    for (const auto& [status, body] : refusals) {
        answer("POST", "backgrounds", {status, body});
        backgrounds().upload(photo);
        EXPECT_THAT(outcome(), ElementsAre("CarBackgroundUploadingFailed")) << body.constData();
        EXPECT_EQ(model->lastBody(Notifications::CAR_BACKGROUND_UPLOADING_FAILED), QString(body));
    }

    // This cancellation comes before the event loop has run again; the one below comes when the
    // server already has the request and holds its answer. Neither may report a failure.
    backgrounds().upload(photo);
    backgrounds().cancelUploading();
    EXPECT_THAT(outcome(), IsEmpty());

    answer("POST", "backgrounds", {.held = true});
    const int earlierRequests = server.requestCount();
    backgrounds().upload(photo);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == earlierRequests + 1; }));
    backgrounds().cancelUploading();
    server.release();
    EXPECT_THAT(outcome(), IsEmpty());
}

TEST_F(CatalogueProxiesTest, AnIdCannotRedirectADeletion) {
    CarBackground background;
    background.id = "../accounts?all";
    backgrounds().deleteBackground(background);
    EXPECT_THAT(outcome(), ElementsAre("CarBackgroundDeletionFailed"));
    // The slash and the question mark are percent-encoded, so the id stays a single path segment
    // and cannot start a query. Dots need no encoding, which is why ids made of nothing else are
    // handled separately below.
    EXPECT_EQ(lastRequest().target, "/api/v1/backgrounds/..%2Faccounts%3Fall");
    // These would name the collection or the root of the service.
    const int earlierRequests = server.requestCount();
    for (const char* id : {"", ".", ".."}) {
        background.id = id;
        backgrounds().deleteBackground(background);
        EXPECT_THAT(outcome(), ElementsAre("CarBackgroundDeletionFailed")) << id;
    }
    EXPECT_EQ(server.requestCount(), earlierRequests);

    // An answer without a body counts as success here, as 204 says there is none.
    answer("DELETE", "backgrounds/own", {.status = 204});
    background.id = "own";
    backgrounds().deleteBackground(background);
    EXPECT_THAT(outcome(), ElementsAre("CarBackgroundDeleted"));
}

} // namespace
} // namespace gearwick::test
