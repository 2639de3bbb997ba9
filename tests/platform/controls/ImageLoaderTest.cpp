/*
 * Loads pictures from textures, bytes and URLs into an ImageLoader and checks what is shown, how
 * much is redrawn and which events follow. A ready texture shows at once, while bytes and URLs
 * need device.settle() before COMPLETE or LOAD_ERROR can be counted. The redraw tests compare the
 * frame built up by partial redraws with a full screenshot, so a region chosen too small shows as
 * a difference. The later tests cover the limits: waiting time, texture memory and texture
 * creation per frame.
 */
#include "platform/controls/ImageLoader.h"

#include "ControlsFixture.h"
#include "platform/controls/TextureQueue.h"
#include "platform/display/Texture.h"
#include "platform/runtime/http/HttpSession.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "support/TestServer.h"

namespace gearwick::test {
namespace {

constexpr QRgb BLACK = 0xFF000000;
constexpr QRgb RED = 0xFFFF0000;

// Gives encoded bytes, which take the loader through decoding, unlike Texture::fromImage().
QByteArray png(QSize size, QRgb color = RED) {
    return encodePng(solidImage(size, color));
}

class ImageLoaderTest : public ControlsFixture {
protected:
    // Must stay above the two counters: members are initialised in order of declaration, and both
    // counters listen to the loader.
    const std::shared_ptr<ImageLoader> loader = stage().addNew<ImageLoader>();
    const int& completions = count(*loader, ImageLoader::COMPLETE);
    const int& errors = count(*loader, ImageLoader::LOAD_ERROR);
};

TEST_F(ImageLoaderTest, FitsThePictureByItsScaleMode) {
    loader->setSource(Texture::fromImage(solidImage({80, 40}, RED)));
    loader->setTextureScale(0.5);
    EXPECT_EQ(loader->actualSize(), QSizeF(40, 20));
    loader->setWidth(100);
    // Only the width is set, so the height follows the picture's 2:1 shape.
    EXPECT_EQ(loader->height(), 50);

    loader->setHeight(100);
    loader->setPosition(100, 100);
    // In a box of 100 by 100 at (100, 100), ShowAll gives 100 by 50 and starts at y = 100 + (100 -
    // 50) / 2 = 125. NoBorder fills the box and cuts off the rest. None keeps 40 by 20 and centres
    // it at (130, 140).
    const std::pair<ScaleMode, QRect> cases[] = {{ScaleMode::ShowAll, {100, 125, 100, 50}},
                                                 {ScaleMode::NoBorder, {100, 100, 100, 100}},
                                                 {ScaleMode::None, {130, 140, 40, 20}}};
    for (const auto& [mode, area] : cases) {
        loader->setScaleMode(mode);
        EXPECT_EQ(paintedArea(screenshot(), BLACK), area);
    }
    // Setting a texture directly never counts as a completed load.
    EXPECT_EQ(completions, 0);
}

TEST_F(ImageLoaderTest, AFadeRedrawsThePictureWhereItOverflowsAndNotItsEmptyMargins) {
    QImage picture = solidImage({120, 60}, 0);
    picture.fill(Qt::transparent);
    for (int y = 20; y < 40; ++y) {
        for (int x = 10; x < 50; ++x)
            picture.setPixel(x, y, RED);
    }
    loader->setSource(Texture::fromImage(picture));
    loader->setScaleMode(ScaleMode::None);
    // The unscaled picture is centred on the small box and so starts at (50, 80). Its red part
    // covers x from 60 to 99, wholly left of the box at 100, so a redraw limited to the box would
    // miss it.
    loader->setSize(20, 20);
    loader->setPosition(100, 100);
    ASSERT_TRUE(drawIfNeeded());

    loader->setAlpha(0.5);
    ASSERT_TRUE(drawIfNeeded());
    EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0));
    // The red part is 40 by 20, 800 of 7200 pixels; redrawing the clear margins as well would
    // exceed the limit of 3600.
    EXPECT_LT(stage().redrawnPixels(), 120 * 60 / 2);
}

TEST_F(ImageLoaderTest, AnAddedPictureRedrawsOnlyWhereItHasColourUnlessABrightnessGivesBlackOne) {
    QImage picture = solidImage({120, 60}, BLACK);
    for (int y = 20; y < 40; ++y) {
        for (int x = 10; x < 50; ++x)
            picture.setPixel(x, y, RED);
    }
    loader->setSource(Texture::fromImage(picture));
    loader->setSize(120, 60);
    loader->setPosition(100, 100);
    // Added black changes nothing on the screen, so only the 800 red pixels count, well below a
    // quarter of the picture.
    loader->setBlendMode(BlendMode::ADD);
    ASSERT_TRUE(drawIfNeeded());

    // Each change is drawn over the frame before, and must look as a whole frame does.
    const qint64 whole = qint64{120} * 60;
    // Each change builds on the one before, so the order matters. Taking a brightness back still
    // needs the whole picture, because the frame before had colour where the black is. The same
    // holds for a change of blend mode, since normal black covers what is behind it.
    const std::tuple<const char*, bool, std::function<void()>> changes[] = {
        {"fade it", false, [&] { loader->setAlpha(0.5); }},
        {"brighten it", true, [&] { loader->setBrightnessAdjustment(0.3); }},
        {"fade it while brightened", true, [&] { loader->setAlpha(0.7); }},
        {"take the brightness back", true, [&] { loader->setBrightnessAdjustment(0); }},
        {"brighten all", true, [&] { stage().setBrightnessAdjustment(-0.2); }},
        {"take that back", true, [&] { stage().setBrightnessAdjustment(0); }},
        {"blend it normally", true, [&] { loader->setBlendMode(BlendMode::NORMAL); }},
        {"add it again", true, [&] { loader->setBlendMode(BlendMode::ADD); }},
        {"fade it again", false, [&] { loader->setAlpha(0.2); }},
    };
    for (const auto& [name, wholePicture, change] : changes) {
        change();
        ASSERT_TRUE(drawIfNeeded()) << name;
        if (wholePicture)
            EXPECT_GE(stage().redrawnPixels(), whole) << name;
        else
            EXPECT_LT(stage().redrawnPixels(), whole / 4) << name;
        EXPECT_TRUE(imagesMatch(stage().offscreenFrame(), screenshot(), 0)) << name;
    }
}

TEST_F(ImageLoaderTest, DecodesBytesAndTintsThem) {
    // The tint is set before there is a picture and must still apply; white pixels take on exactly
    // the tint colour.
    loader->setColor(0x00FF00);
    loader->setSource(png({10, 10}, 0xFFFFFFFF));
    // Decoding does not finish inside setSource(), so nothing is loaded until the device settles.
    EXPECT_FALSE(loader->isLoaded());
    device.settle();
    EXPECT_TRUE(loader->isLoaded());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(colorAt({5, 5}), 0x00FF00);

    loader->setSource({});
    EXPECT_EQ(colorAt({5, 5}), 0x000000);
}

TEST_F(ImageLoaderTest, OnlyTheLatestSourceIsShownAndADisposedLoaderStops) {
    TestServer server;
    server.on("GET", "/old", {.body = png({1, 1})});
    server.on("GET", "/new", {.body = png({2, 2})});
    loader->setSource(server.url("/old"));
    // Replaces a request that is still under way; the old picture must neither appear nor count.
    loader->setSource(server.url("/new"));
    device.settle();
    // Setting the URL that is already shown does not complete a second time.
    loader->setSource(server.url("/new"));
    device.settle();
    EXPECT_EQ(loader->width(), 2);
    EXPECT_EQ(completions, 1);

    loader->setSource(server.url("/old"));
    loader->dispose();
    // A source set after dispose() is ignored, as is the request that was running.
    loader->setSource(png({3, 3}));
    device.settle();
    EXPECT_EQ(loader->texture(), nullptr);
}

TEST_F(ImageLoaderTest, EveryFailureIsReportedAndShowsNothing) {
    TestServer server;
    server.on("GET", "/text", {.body = "no picture"});
    const QString localFile = device.temporaryPath("local.png");
    ASSERT_TRUE(solidImage({5, 5}, RED).save(localFile));
    const ImageLoader::Source sources[] = {server.url("/missing"), server.url("/text"), "file://" + localFile,
                                           png({9, 9}).left(40)};
    for (const auto& source : sources) {
        // A copy of the number, since errors is a reference that goes on counting.
        const int before = errors;
        loader->setSource(source);
        device.settle();
        EXPECT_EQ(errors, before + 1);
        EXPECT_EQ(loader->texture(), nullptr);
    }
}

TEST_F(ImageLoaderTest, AUrlThatSendsNothingFailsAfterThirtySecondsAndHoldsUpNoOtherRequest) {
    TestServer server;
    server.on("GET", "/held", {.body = png({1, 1}), .held = true});
    server.on("GET", "/api", {.body = "answer"});
    // More than the connections that one host is given, all stalled.
    constexpr int STALLED = 8;
    std::vector<std::shared_ptr<ImageLoader>> loaders{loader};
    while (loaders.size() < STALLED)
        loaders.push_back(stage().addNew<ImageLoader>());
    for (const auto& each : loaders)
        each->setSource(server.url("/held"));
    // The answer must arrive while all eight loaders are still waiting, so stalled pictures may
    // not use up what other requests need.
    std::optional<HttpResponse> answer;
    runtime().http().send({server.url("/api")}, {lifetime(), [&](const HttpResponse& response) { answer = response; }});
    ASSERT_TRUE(device.pumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->body, "answer");

    // 29 and then 2 more seconds place the limit of thirty between the two checks. The errors
    // counted are those of the fixture's own loader only.
    device.advanceWithoutSettling(29s);
    EXPECT_EQ(errors, 0);
    device.advanceWithoutSettling(2s);
    EXPECT_TRUE(device.pumpUntil([&] { return errors == 1; }));
    EXPECT_EQ(loader->texture(), nullptr);
    server.release();
}

TEST_F(ImageLoaderTest, APictureIsShownOnlyWhileTheTexturesOfOutsidePicturesHaveRoomForIt) {
    constexpr qint64 PICTURE_BYTES = qint64{10} * 10 * 4;
    // Takes up all but 399 bytes of the budget, one less than the 400 that a picture of 10 by 10
    // needs at four bytes a pixel.
    std::optional<PictureMemory::Share> others =
        pictureMemory().forTexture(PictureMemory::TEXTURE_BUDGET - pictureMemory().textures() - PICTURE_BYTES + 1);
    ASSERT_TRUE(others);
    loader->setSource(png({10, 10}));
    device.settle();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(loader->texture(), nullptr);

    // Giving back a single byte leaves exactly 400, which must be enough.
    ASSERT_TRUE(others->resize(others->bytes() - 1));
    const qint64 before = pictureMemory().textures();
    loader->setSource(png({10, 10}, BLACK));
    device.settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pictureMemory().textures(), before + PICTURE_BYTES);
    // An interface texture of the app's own is not counted, and the picture it replaces is let go.
    loader->setSource(Texture::fromImage(solidImage({10, 10}, RED)));
    EXPECT_EQ(pictureMemory().textures(), before);
}

TEST_F(ImageLoaderTest, DelayedTexturesAreSpreadOverFrames) {
    loader->setDelayTextureCreation(true);
    loader->setSource(png({1, 1}));
    // Fills one frame's allowance by itself. It has to be queued before settle() decodes the
    // picture, so that the picture's texture comes second and waits for the next frame.
    TextureQueue::add(TextureQueue::BYTES_PER_FRAME, {lifetime(), [] {}});
    device.settle();
    step();
    EXPECT_EQ(completions, 0);
    step();
    EXPECT_EQ(completions, 1);
    // With the queue empty, no further frame may be asked for.
    EXPECT_TRUE(isAtRest());
}

} // namespace
} // namespace gearwick::test
