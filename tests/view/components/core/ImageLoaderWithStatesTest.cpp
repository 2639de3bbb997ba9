/*
 * Drives image views through network, cache, failure, disposal and camera use, and checks their
 * reports, textures and pixels. A typical test serves pictures from `cdn` through a helper, gives
 * them to views on the stage and lets settle() or settledReports() finish the work. The handlers
 * set by addView() append words to the shared `reports`, which settledReports() joins and empties,
 * so an expectation covers only what came since the last emptying. Where a test calls cdn.stop(),
 * later loads have to do without the server.
 */
#include "view/components/core/ImageLoaderWithStates.h"

#include "model/brands/Brand.h"
#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/OpenLoadCap.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlot.h"
#include "platform/display/Texture.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/ModelPictureCdn.h"
#include "support/Pixels.h"
#include "support/RuntimeFixture.h"
#include "support/StageDriver.h"
#include "view/components/cars/CarTile.h"

namespace gearwick {
namespace {

using test::colorsMatch;
using test::imagesMatch;
using test::patternPicture;
using test::solidImage;
using View = std::shared_ptr<ImageLoaderWithStates>;

class ImageViews : public test::RuntimeFixture, public test::StageDriver {
protected:
    // 1200 x 800 screen pixels at content scale 2 make a stage of 600 x 400 points, the unit of
    // the positions in these tests.
    ImageViews() : StageDriver({1200, 800}) {
        stage().setContentScale(2);
        stage().start();
    }

    View addView() {
        auto view = stage().addNew<ImageLoaderWithStates>();
        view->completeHandler = {lifetime(), [this] { reports.append("complete"); }};
        view->errorHandler = {lifetime(), [this] { reports.append("error"); }};
        return view;
    }

    View show(const std::shared_ptr<PersistentImageProvider>& source) {
        auto view = addView();
        view->setPersistentImageProvider(source);
        return view;
    }

    std::shared_ptr<Brand> serveLogo(const QString& name, const QImage& picture) {
        cdn.on("GET", "/logos/" + name, {.body = encodePng(picture)});
        auto brand = std::make_shared<Brand>();
        brand->imageURL = cdn.url("/logos/" + name);
        return brand;
    }

    /// A layer picture of a part of `slot`.
    std::shared_ptr<PartMaterialImage> servePartLayer(const QString& name, const QImage& picture) {
        // The part is hung into `slot` and the material into the part before the image is added,
        // so a test can still change the slot, as with isEditable, after its layer is served.
        const auto part = std::make_shared<Part>();
        const auto material = std::make_shared<PartMaterial>();
        slot->addPossiblePart(part);
        part->addPossibleMaterial(material);
        return material->addImage(cdn.serveLayer(name, picture)->url, 1).front();
    }

    QString settledReports() {
        settle();
        return std::exchange(reports, {}).join(' ');
    }

    static QImage pixelsOf(const View& view) { return stage().drawToImage(*view, view->actualSize().toSize()); }

    test::PictureCdn cdn;
    QStringList reports;
    const std::shared_ptr<PartSlot> slot = std::make_shared<PartSlot>("body");
};

TEST_F(ImageViews, PicturesComeOutExactFromTheNetworkAndThenFromTheCache) {
    cdn.servePack();
    const auto logo = serveLogo("logo.png", patternPicture(4));
    const auto layer = cdn.serveLayer("b000_1_2.png", patternPicture(3));

    // The server stops after the first round, so the second has only the cache. `views` is ordered
    // so that its index is also the number of its pattern.
    for (const char* origin : {"network", "cache"}) {
        SCOPED_TRACE(origin);
        const auto frames = cdn.packFrames();
        const std::array views{show(frames[0]), show(frames[1]), show(frames[2]), show(layer), show(logo)};
        EXPECT_EQ(settledReports(), "complete complete complete complete complete");
        for (int index = 0; index < std::ssize(views); ++index)
            EXPECT_TRUE(imagesMatch(pixelsOf(views[index]), patternPicture(index), 0)) << index;
        cdn.stop();
    }
    // Three requests over both rounds: one for the pack behind three frames, one for the layer and
    // one for the logo.
    EXPECT_EQ(cdn.requestCount(), 3);
    // The cache file keeps the bytes as served, still scrambled.
    EXPECT_EQ(files().read(layer->localFile()), test::scrambledPng(patternPicture(3), "b000_1_2.png"));
}

TEST_F(ImageViews, ADownloadIsInItsCacheFileBeforeItIsShown) {
    const auto layer = cdn.serveLayer("b000_1_2.png", patternPicture(3));
    const auto view = addView();
    // Replaces the handler of addView(), so that the file is looked for at the very moment the
    // view reports completion.
    view->completeHandler = {lifetime(),
                             [&] { reports.append(files().exists(layer->localFile()) ? "cached" : "not cached"); }};
    view->setPersistentImageProvider(layer);
    EXPECT_EQ(settledReports(), "cached");
    EXPECT_TRUE(imagesMatch(pixelsOf(view), patternPicture(3), 0));
}

TEST_F(ImageViews, APackedFrameMovesToItsOffsetAndStaysThere) {
    cdn.servePack();
    for (const char* origin : {"network", "cache"}) {
        const auto view = addView();
        view->kx = view->ky = 0.5;
        view->ax = 100;
        view->ay = 20;
        view->setPersistentImageProvider(cdn.packFrames()[2]);
        // The second load must not add the offset again. The expected position is that of an
        // offset of (12, -3) at scale 0.5: 100 + 6 and 20 - 1.5.
        for (int load = 0; load < 2; ++load) {
            view->startLoading();
            EXPECT_EQ(settledReports(), "complete");
            EXPECT_EQ(view->position(), QPointF(106, 18.5)) << origin;
        }
    }
}

TEST_F(ImageViews, ATileChangesPicturePlaceAndTintInOneStep) {
    const auto view = addView();
    view->startManually = true;
    view->setPersistentImageProvider(cdn.serveLayer("a000.png", solidImage({8, 8}, 0xFFFFFFFF)));
    view->setPosition(10, 10);
    EXPECT_EQ(settledReports(), "");
    view->startLoading();
    settle();

    // Picture, place and tint wait for the load: the old white tile stays at (10, 10) until
    // settle(), then yellow times cyan gives green at (50, 50).
    view->setPersistentImageProvider(cdn.serveLayer("b000.png", solidImage({8, 8}, 0xFFFFFF00)));
    view->setPosition(50, 50);
    view->newColor = 0x00FFFF;
    view->newColor_b = true;
    view->startLoading();
    EXPECT_EQ(colorAt({14, 14}), 0xFFFFFFu);
    settle();
    EXPECT_EQ(colorAt({14, 14}), 0x000000u);
    EXPECT_EQ(colorAt({54, 54}), 0x00FF00u);

    // With this flag a new position applies at once, with no load needed.
    view->ignorePendingCoordinates = true;
    view->setY(70);
    EXPECT_EQ(colorAt({54, 74}), 0x00FF00u);
}

TEST_F(ImageViews, APlainPictureGoesAtOnceAndOnlyTheLastLoadAnswers) {
    const auto view = show(serveLogo("first.png", patternPicture(1)));
    EXPECT_EQ(settledReports(), "complete");

    // Unlike the tile above, a plain picture is dropped as soon as a new source is set. Of the
    // three loads started from here on, only the last may report.
    view->setPersistentImageProvider(serveLogo("second.png", patternPicture(2)));
    EXPECT_FALSE(view->texture());
    view->setSource(serveLogo("third.png", patternPicture(3))->imageURL);
    view->setPersistentImageProvider(serveLogo("fourth.png", patternPicture(4)));
    EXPECT_EQ(settledReports(), "complete");
    EXPECT_TRUE(imagesMatch(pixelsOf(view), patternPicture(4), 0));
}

TEST_F(ImageViews, ASourceIsLoadedAgainUnlessItsUrlIsOnShow) {
    const auto logo = serveLogo("logo.png", patternPicture(1));
    const auto view = show(logo);
    settle();
    view->setSource(logo->imageURL);
    // One report is left from the settle() above, which does not empty `reports`; the other
    // answers setSource().
    EXPECT_EQ(settledReports(), "complete complete");

    view->startLoading();
    // The report is read without settling, so startLoading() itself must have made it for the
    // picture on show.
    EXPECT_EQ(std::exchange(reports, {}).size(), 1);
    view->setPersistentImageProvider(serveLogo("other.png", patternPicture(2)));
    settle();
    view->setPersistentImageProvider(logo);
    settle();
    EXPECT_TRUE(imagesMatch(pixelsOf(view), patternPicture(1), 0));
}

TEST_F(ImageViews, FailuresEndInTheErrorHandlerAndADamagedFileIsFetchedAgain) {
    // Three ways to fail: a brand given no URL, a frame whose pack was never served, and a path
    // the server does not know.
    show(std::make_shared<Brand>());
    show(cdn.packFrames()[0]);
    addView()->setSource(cdn.url("/missing.png"));
    EXPECT_EQ(settledReports(), "error error error");

    const auto layer = cdn.serveLayer("a000.png", patternPicture(1));
    // The damaged file lies in the cache before the first load, which fails on it. The second can
    // only succeed by fetching the layer again.
    ASSERT_TRUE(files().write(layer->localFile(), "damaged"));
    const auto view = show(layer);
    EXPECT_EQ(settledReports(), "error");
    view->startLoading();
    EXPECT_EQ(settledReports(), "complete");
}

TEST_F(ImageViews, AFullDiskCostsOneAlertAndNoPicture) {
    int alerts = 0;
    BitmapDataUtil::globalWritingErrorHandler = {lifetime(), [&] { ++alerts; }};
    // No write succeeds from here on. Both pictures must still complete, and their failed writes
    // make one alert between them.
    failWritesAfter(0);
    cdn.servePack();
    show(cdn.packFrames()[1]);
    show(serveLogo("logo.png", patternPicture(1)));

    EXPECT_EQ(settledReports(), "complete complete");
    EXPECT_EQ(alerts, 1);
}

TEST_F(ImageViews, LeavingTheStageDisposesAViewUnlessItIsToBeKept) {
    cdn.servePack();
    const auto frames = cdn.packFrames();
    const auto fetching = show(frames[0]), owned = show(frames[1]), lent = show(frames[2]);
    owned->overrideDispose = true;
    // This view leaves while its load is under way, so it is disposed and never reports; the two
    // completions are those of `owned` and `lent`.
    fetching->removeFromParent();
    owned->removeFromParent();
    // The static switch changes only now, after the first two removals have gone by the default.
    ImageLoaderWithStates::disposeWhenRemovedFromStage = false;
    lent->removeFromParent();

    EXPECT_EQ(settledReports(), "complete complete");
    EXPECT_TRUE(fetching->isDisposed());
    EXPECT_TRUE(owned->texture() && lent->texture());
}

TEST_F(ImageViews, AHandlerMayDisposeEveryViewInTheMiddleOfALoad) {
    const auto layer = cdn.serveLayer("a000.png", patternPicture(1));
    const auto group = stage().addNew<Sprite>();
    int calls = 0;
    // More views than may load at once: 100 open a loader and 150 wait.
    for (int count = 0; count < 250; ++count) {
        const auto view = group->addNew<ImageLoaderWithStates>();
        view->completeHandler = {lifetime(), [&] {
                                     ++calls;
                                     // Leaving the stage disposes all the views, the one now
                                     // reporting included. The other 249 must then end unreported
                                     // and leave no loader open in the cap.
                                     group->removeFromParent();
                                 }};
        view->setPersistentImageProvider(layer);
    }
    EXPECT_EQ(OpenLoadCap::ofViews()->openedLoaderCount(), 100);

    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(OpenLoadCap::ofViews()->openedLoaderCount(), 0);
}

TEST_F(ImageViews, BitmapScaleShrinksTheTexture) {
    const auto logo = serveLogo("wide.png", solidImage({1004, 373}, 0xFF102030));
    const auto bySource = addView(), byUrl = addView();
    bySource->bitmapScale = byUrl->bitmapScale = 0.5;
    bySource->setPersistentImageProvider(logo);
    byUrl->setSource(logo->imageURL);
    settle();

    // Half of 373 is 186.5, which comes out as 186, by provider and by URL alike.
    EXPECT_EQ(bySource->texture()->pixelSize(), QSize(502, 186));
    EXPECT_EQ(byUrl->texture()->pixelSize(), QSize(502, 186));
}

TEST_F(ImageViews, APictureFarBeyondWhatItsViewShowsIsRefusedBeforeItTakesMemory) {
    constexpr qint64 MEBIBYTE = 1 << 20;
    // One bit a pixel in one flat colour makes a small file, yet at 32 bits a pixel its 64 million
    // pixels would need 256 million bytes.
    QImage huge(8000, 8000, QImage::Format_Mono);
    huge.fill(0);
    const QImage featured = solidImage({1020, 680}, 0xFF204060);
    const struct {
        std::shared_ptr<PersistentImageProvider> source;
        QSizeF size;
        const char* report;
    } cases[] = {
        {serveLogo("huge.png", huge), {150, 70}, "error"},
        {servePartLayer("a000_0_0.png", huge), {}, "error"},
        {serveLogo("featured.png", featured), {150, 70}, "complete"},
        {servePartLayer("b000_0_0.png", featured), {}, "complete"},
    };
    for (const auto& [source, size, report] : cases) {
        SCOPED_TRACE(source->remoteUrl().toStdString());
        pictureMemory().resetHighWater();
        const auto view = addView();
        // A default QSizeF counts as empty, so the views of the part layers are never given a
        // size.
        if (!size.isEmpty())
            view->setSize(size.width(), size.height());
        view->setPersistentImageProvider(source);
        EXPECT_EQ(settledReports(), report);
        // string_view compares the text; comparing two char pointers would compare addresses.
        EXPECT_EQ(view->texture() != nullptr, report == std::string_view("complete"));
        // Only the download counted, never the pixels of a refused picture.
        if (!view->texture()) {
            EXPECT_GT(pictureMemory().highWater(), 0) << "the download counts as its bytes arrive";
            EXPECT_LT(pictureMemory().highWater(), MEBIBYTE);
        }
        EXPECT_EQ(pictureMemory().held(), 0);
    }
}

TEST_F(ImageViews, ACarTileRefusesALayerFarBeyondTheCarsFrameBeforeItTakesMemory) {
    constexpr qint64 MEBIBYTE = 1 << 20;
    const struct {
        QSize size;
        bool isShown;
    } cases[] = {{{4096, 4096}, false}, {{2500, 2500}, false}, {{4016, 1492}, true}, {{1004, 373}, true}};
    // 4016 x 1492 is four times 1004 x 373 each way and passes. 2500 x 2500 is narrower but
    // taller, has slightly more pixels, 6.25 against 5.99 million, and is refused.
    for (const auto& [size, isShown] : cases) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        QImage picture(size, QImage::Format_Mono);
        picture.fill(0);
        const auto layer = servePartLayer(QString("a%1_0_0.png").arg(size.width()), picture);
        pictureMemory().resetHighWater();
        const auto tile = stage().addNew<CarTile>(0);
        tile->finishedHandler = {lifetime(), [this] { reports.append("finished"); }};
        ASSERT_TRUE(tile->setPicture(layer, NO_TINT));
        tile->startLoading();
        // A tile reports the end of a refused load too, so only the texture tells the outcomes
        // apart.
        EXPECT_EQ(settledReports(), "finished");
        ASSERT_EQ(tile->texture() != nullptr, isShown);
        if (isShown)
            EXPECT_EQ(tile->texture()->pixelSize(), size);
        else
            EXPECT_LT(pictureMemory().highWater(), MEBIBYTE) << "the pixels of a refused picture were taken";
        tile->dispose();
    }
}

TEST_F(ImageViews, AFinishedDownloadCountsInThePictureMemoryUntilItsDecodingTakesOver) {
    QImage noise(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x + y * 31) % 255));
    }
    const qint64 pngBytes = encodePng(noise).size();
    for (const bool isLayer : {false, true}) {
        SCOPED_TRACE(isLayer ? "a car's layer" : "a URL");
        // Uploads have yet to make room, so each decoding waits on its worker.
        std::optional<PictureMemory::Share> decoded =
            pictureMemory().forDecoding(PictureMemory::BUDGET - PictureMemory::DOWNLOAD_SHARE);
        const auto view = addView();
        if (isLayer)
            view->setPersistentImageProvider(servePartLayer(QString("n%1_0_0.png").arg(int(isLayer)), noise));
        else
            view->setSource(serveLogo("noise.png", noise)->imageURL);
        // Waits only until the download is over. Decoding is still held back, so the file's bytes
        // must show up on top of the share taken by the test.
        ASSERT_TRUE(pumpUntil([] { return runtime().http().openRequestCount() == 0; }));
        EXPECT_GE(pictureMemory().held() - decoded->bytes(), pngBytes) << "the bytes that wait went uncounted";

        decoded.reset();
        settle();
        ASSERT_NE(view->texture(), nullptr);
        EXPECT_EQ(view->texture()->pixelSize(), noise.size());
        EXPECT_EQ(pictureMemory().held(), 0);
    }
}

TEST_F(ImageViews, PicturesComeBackFromTheCacheAfterALostContext) {
    const auto tile = show(cdn.serveLayer("a000.png", patternPicture(1)));
    const auto logo = show(serveLogo("logo.png", patternPicture(2)));
    // Set after the provider has started the first load, so the restored context must bring back
    // the picture of a manual view too.
    tile->startManually = true;
    settle();
    // With the server gone, only the cache can supply the pictures.
    cdn.stop();

    stage().loseContext();
    stage().restoreContext();
    settle();
    EXPECT_TRUE(imagesMatch(pixelsOf(tile), patternPicture(1), 0));
    EXPECT_TRUE(imagesMatch(pixelsOf(logo), patternPicture(2), 0));
    EXPECT_FALSE(tile->forceReload);
}

TEST_F(ImageViews, ALowBrightnessDarkensThePicture) {
    const auto layer = cdn.serveLayer("a000.png", solidImage({8, 8}, 0xFFC8C8C8));
    const auto view = show(layer);
    // 0xC8 is 200. A brightness of 0.4 leaves 98 rather than 80, so it is not a plain factor; 0.9
    // and NaN leave the grey as it was.
    const std::pair<double, int> cases[] = {{0.4, 98}, {0.9, 200}, {0, 0}, {std::nan(""), 200}};
    for (const auto& [brightness, grey] : cases) {
        layer->setBrightness(brightness);
        view->startLoading();
        settle();
        EXPECT_TRUE(colorsMatch(0xFF000000 | colorAt({4, 4}), qRgb(grey, grey, grey))) << brightness;
    }
}

TEST_F(ImageViews, WithItsMaskATileIsHitOnlyWhereItIsFullyOpaque) {
    // All pixels but (10, 4) fall one step short of opaque. At scale 0.5 that one covers x from 5
    // to 5.5 and y from 2 to 2.5, which is why (5.4, 2.4) hits and (5.5, 2.4) misses once the mask
    // is loaded.
    QImage picture = solidImage({20, 20}, 0xFE000000);
    picture.setPixel(10, 4, 0xFF000000);
    const auto view = show(servePartLayer("a000.png", picture));
    view->setTextureScale(0.5);
    settle();
    const auto isHitAt = [&](QPointF point) { return &stage().objectAt(point) == view.get(); };
    EXPECT_FALSE(isHitAt({5, 2})) << "its slot is not editable";
    slot->isEditable = true;
    // Without a mask the nearly opaque pixels count as well.
    EXPECT_TRUE(isHitAt({7, 7}));

    QString calls;
    view->loadBitmapData({lifetime(), [&] { calls += "first"; }});
    // Asked while the first request is still running, the second is dropped with its handler.
    view->loadBitmapData({lifetime(), [&] { calls += "second"; }});
    settle();
    EXPECT_EQ(calls, "first");
    EXPECT_TRUE(isHitAt({5.4, 2.4}));
    EXPECT_FALSE(isHitAt({5.5, 2.4}) || isHitAt({7, 7}) || isHitAt({10, 10}));
    view->setVisible(false);
    EXPECT_FALSE(isHitAt({5, 2}));

    view->setPersistentImageProvider(servePartLayer("b000.png", picture));
    EXPECT_FALSE(view->hasHitMask()) << "the mask was that of the old picture";
    settle();
    // unloadBitmapData() follows before the mask is ready, so this handler must not run.
    view->loadBitmapData({lifetime(), [&] { ADD_FAILURE(); }});
    view->unloadBitmapData();
    settle();
    EXPECT_FALSE(view->hasHitMask());
}

TEST_F(ImageViews, ATwoStatePictureShowsTheHalfOfItsState) {
    const auto view = addView();
    view->hasStates = true;
    view->setSelected(true);
    // Three pixels do not halve evenly: each state shows one, red or green, and blue belongs to
    // neither.
    view->setPersistentImageProvider(serveLogo("pair.png", test::imageOf({{0xFFFF0000}, {0xFF00FF00}, {0xFF0000FF}})));
    settle();
    EXPECT_TRUE(imagesMatch(pixelsOf(view), solidImage({1, 1}, 0xFF00FF00)));

    // The other half shows without settling, since the picture is already loaded.
    view->setSelected(false);
    EXPECT_TRUE(imagesMatch(pixelsOf(view), solidImage({1, 1}, 0xFFFF0000)));
}

TEST_F(ImageViews, TheCameraPreviewCoversTheCarViewUntilItIsStopped) {
    const auto carView = stage().addNew<Control>();
    carView->setSize(600, 400);
    const auto view = addView();
    view->startCamera(*carView);
    EXPECT_TRUE(view->stopCamera(true).isNull()) << "the device has no camera";

    // 192 x 108 is wider in shape than 600 x 400. Fitted inside, it would be 337.5 points high and
    // leave bars; the checks near two corners show that it covers the view.
    camera->view = solidImage({192, 108}, 0xFF336699);
    view->startCamera(*carView);
    view->startCamera(*carView);
    advance(0.1s);
    EXPECT_EQ(stage().nativeLayer().numChildren(), 1);
    EXPECT_EQ(colorAt({1, 1}), 0x336699u);
    EXPECT_EQ(colorAt({598, 398}), 0x336699u);
    EXPECT_EQ(view->stopCamera(true), camera->view);
    EXPECT_FALSE(view->visible() || camera->running);

    view->startCamera(*carView);
    // Disposing without stopCamera() has to stop the device and clear the native layer as well.
    view->dispose();
    EXPECT_EQ(stage().nativeLayer().numChildren(), 0);
    EXPECT_FALSE(camera->running);
}

} // namespace
} // namespace gearwick
