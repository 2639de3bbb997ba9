/*
 * Tests the helpers that descramble, save, watermark and download pictures. Each test makes its
 * own small pictures and compares bytes, pixels or answers exactly. The write test sets a handler
 * and an error state that are shared by all of `BitmapDataUtil`, so its steps depend on their
 * order.
 */
#include "model/core/images/BitmapDataUtil.h"
#include "model/core/images/ImageWatermarker.h"
#include "model/core/images/XelBitmapDataLoader.h"
#include "platform/runtime/pictures/PictureCodec.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/ModelPictureCdn.h"
#include "support/RuntimeFixture.h"

namespace gearwick {
namespace {

using PictureTools = test::RuntimeFixture;

TEST_F(PictureTools, DescramblingIsKeyedByTheFileNameOrElseByTheUrl) {
    const QImage picture = test::patternPicture(1);
    const auto descrambled = [&](const QString& url, const QString& fileName) {
        // Descrambling works in place, so every call starts from freshly scrambled bytes.
        QByteArray bytes = test::scrambledPng(picture, "ä%20.png");
        BitmapDataUtil::decryptImageBytes(bytes, url, fileName);
        return bytes;
    };
    EXPECT_EQ(descrambled("http://cdn/a/ä%20.png", ""), encodePng(picture));
    EXPECT_EQ(descrambled("ä%20.png", ""), encodePng(picture));
    // A given file name wins over the URL: here it rescues a wrong URL, and in the next check a
    // wrong name spoils a matching one.
    EXPECT_EQ(descrambled("http://cdn/other.png", "ä%20.png"), encodePng(picture));
    EXPECT_TRUE(decodePicture(descrambled("http://cdn/ä%20.png", "other.png")).isNull());
}

TEST_F(PictureTools, OneFailedWriteIsReportedOnceAndStopsWritingUntilItIsCleared) {
    int reports = 0;
    BitmapDataUtil::globalWritingErrorHandler = {lifetime(), [&] { ++reports; }};
    const QString file = temporaryPath("cache/Cars/a.png");
    ASSERT_TRUE(BitmapDataUtil::saveImageBytes("picture", file));

    // The target lies below a regular file, so its folder cannot be made and the write fails.
    EXPECT_FALSE(BitmapDataUtil::saveImageBytes("picture", file + "/below a file"));
    // This path was writable a moment ago. The write is refused only because of the earlier error,
    // so the old content stays and no second report is made.
    EXPECT_FALSE(BitmapDataUtil::saveImageBytes("skipped", file));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(files().read(file), "picture");

    BitmapDataUtil::clearWritingError();
    EXPECT_TRUE(BitmapDataUtil::saveImageBytes("written", file));
}

TEST_F(PictureTools, TheWatermarkIsMultipliedIntoTheCorner) {
    QImage watermark(8, 4, PICTURE_FORMAT);
    // Multiplying by this colour keeps red and blue (100 * 255 / 255 = 100) and turns green to 0,
    // so a stamped pixel differs in green alone.
    watermark.fill(QColor(255, 0, 255));
    const auto expectStampAt = [&](QRect stamp, double scale, int paddingX, int paddingY) {
        QImage picture(60, 40, PICTURE_FORMAT);
        picture.fill(QColor(100, 200, 50));
        ImageWatermarker::addWatermark(picture, watermark, scale, paddingX, paddingY);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y), qRgb(100, stamp.contains(x, y) ? 0 : 200, 50)) << x << ", " << y;
        }
    };
    // Halved, the stamp is 4 by 2 and ends at x = 50, y = 30, so zero padding leaves a gap of 10
    // pixels on both sides.
    expectStampAt({46, 28, 4, 2}, 0.5, 0, 0);
    // A given padding replaces that gap: 60 - 27 - 8 = 25 and 40 - 12 - 4 = 24.
    expectStampAt({25, 24, 8, 4}, 1, 27, 12);
}

TEST_F(PictureTools, APlainDownloadAnswersOnceUnlessItIsCancelled) {
    test::TestServer server;
    server.on("GET", "/good", {.body = encodePng(test::patternPicture(1))});
    server.on("GET", "/garbage", {.body = "no picture"});
    // One bit per pixel keeps this large picture at about 2 MB in memory.
    QImage beyondAnyScreen(4097, 4096, QImage::Format_Mono);
    beyondAnyScreen.fill(0);
    server.on("GET", "/oversized", {.body = encodePng(beyondAnyScreen)});
    XelBitmapDataLoader loader;
    std::vector<std::pair<QImage, QString>> answers;
    const XelBitmapDataLoader::Handler note{
        lifetime(), [&](const QImage& picture, const QString& url) { answers.emplace_back(picture, url); }};

    for (const QString path : {"/good", "/garbage", "/oversized", "/missing"}) {
        loader.download(server.url(path), note);
        // Each download is finished before the next begins, so the answers come in the order of
        // the paths.
        settle();
    }
    loader.download(server.url("/good"), note);
    // Cancelled before the event loop runs, so the list below has four answers and not five.
    // Failures do answer, with a null picture and their URL.
    loader.cancel();
    settle();

    EXPECT_EQ(answers, (decltype(answers){{test::patternPicture(1), server.url("/good")},
                                          {{}, server.url("/garbage")},
                                          {{}, server.url("/oversized")},
                                          {{}, server.url("/missing")}}));
}

} // namespace
} // namespace gearwick
