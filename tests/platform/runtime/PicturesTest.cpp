/*
 * Checks the picture codecs, the picking of photos, decoding in the background and the memory
 * budget for decoded pictures. Test pictures are drawn and encoded here, and some are then damaged
 * or given a false size in their header. Background decodings answer through callbacks that write
 * to locals, so a test has to pump events with settle() or pumpUntil() before it looks at them.
 * pictureMemory() is shared by the tests, which is why the high water mark is reset before it is
 * measured.
 */
#include "platform/runtime/pictures/PictureDecoding.h"
#include "platform/runtime/pictures/PictureMemory.h"
#include "platform/runtime/storage/FileSystem.h"
#include "support/RuntimeFixture.h"

#include <QDeadlineTimer>
#include <QPainter>

namespace gearwick::test {
namespace {

using PicturesTest = RuntimeFixture;

/// Every alpha, with colours that differ from channel to channel.
QImage gradient() {
    QImage picture(256, 5, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(255 - x, y * 60, 200, x));
    }
    return picture;
}

/// 32 by 16 pixels, blue but for a red top left quarter, with an EXIF orientation.
QByteArray photo(int orientation) {
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The painter is a temporary, so painting has ended before the picture is encoded.
    QPainter(&picture).fillRect(0, 0, 16, 8, Qt::red);
    QByteArray exif = QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00");
    // The sum is one byte array, the orientation followed by six zeros. In photo() it goes in at
    // offset 2, straight after the JPEG's two-byte start marker.
    exif += static_cast<char>(orientation) + QByteArray(6, '\0');
    return encodeJpeg(picture, 95).insert(2, exif);
}

TEST(PictureCodecTest, EveryKindOfPngDecodesAsQtDecodesIt) {
    for (const auto format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8,
                              QImage::Format_Grayscale8, QImage::Format_Mono}) {
        const QByteArray bytes = encodePng(gradient().convertToFormat(format));
        // The trailer must not disturb the decoder, while Qt gets the bytes without it as the
        // reference.
        EXPECT_EQ(decodePicture(bytes + "a trailer"), QImage::fromData(bytes).convertToFormat(PICTURE_FORMAT))
            << format;
    }
}

TEST(PictureCodecTest, DecodesAGif) {
    const QImage picture = decodePicture(
        QByteArray::fromHex("474946383961 0100 0100 80 00 00 ff0000 000000 2c 00000000 0100 0100 00 02 02 4401 00 3b"));
    ASSERT_EQ(picture.size(), QSize(1, 1));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::red));
}

TEST(PictureCodecTest, APictureThatIsCutShortOrOfAnotherKindIsNoPicture) {
    const QByteArray png = encodePng(gradient());
    // Only the checksum of the end chunk, which carries nothing, may be missing.
    constexpr int END_CHECKSUM_BYTES = 4;
    // The longest copy tried lacks five bytes, one more than the checksum, and so has a damaged
    // end chunk.
    for (qsizetype length = 0; length < png.size() - END_CHECKSUM_BYTES; ++length)
        EXPECT_TRUE(decodePicture(png.left(length)).isNull()) << length;
    // The last data chunk's checksum stands after all the pixels.
    QByteArray damaged = png;
    // Four bytes of chunk length stand before "IEND", so five back is the last byte of the
    // checksum before it. Flipping one bit there leaves the pixel data whole.
    damaged[damaged.lastIndexOf("IEND") - 5] ^= 1;
    EXPECT_TRUE(decodePicture(damaged).isNull());

    // An end marker inside a header segment is not the end of the picture. Copies cut after it
    // still have to fail, although they contain one.
    const QByteArray thumbnailEnd = QByteArray::fromHex("ffe2 0004 ffd9");
    const QByteArray jpeg = encodeJpeg(gradient(), 80).insert(2, thumbnailEnd);
    EXPECT_FALSE(decodePicture(jpeg + "a trailer").isNull());
    for (qsizetype length = 0; length < jpeg.size(); ++length)
        EXPECT_TRUE(decodePicture(jpeg.left(length)).isNull()) << length;

    // A complete picture of one pixel in the plain text PBM format, which is not among the
    // accepted kinds.
    EXPECT_TRUE(decodePicture("P1 1 1 1").isNull());
}

TEST(PictureCodecTest, RefusesMoreThanSixtyFourMillionPixels) {
    // 8001 * 8000 is 64,008,000 pixels. At one bit per pixel the picture takes only about 8 MB
    // here.
    QImage justOver(8001, 8000, QImage::Format_Mono);
    justOver.fill(0);
    EXPECT_TRUE(decodePicture(encodePng(justOver)).isNull());

    QByteArray jpeg = photo(1);
    const qsizetype frameHeader = jpeg.indexOf("\xFF\xC0");
    // Height and width follow the marker (2 bytes), the segment length (2) and the precision (1),
    // hence the offset of 5. The header now claims 8000 rows of 8001 pixels, though the data holds
    // 32 by 16.
    jpeg.replace(frameHeader + 5, 4, QByteArray::fromHex("1f40 1f41"));
    EXPECT_TRUE(decodePicture(jpeg).isNull());
}

TEST_F(PicturesTest, APickedPhotoIsTurnedUprightButNeverMirrored) {
    // `red` is where the stored pixel (2, 2) ends up. Orientation 3 is a half turn: (31 - 2, 15 -
    // 2) = (29, 13). Orientation 6 is a quarter turn clockwise: (15 - 2, 2) = (13, 2).
    // Orientations 2 and 5 involve mirroring, and such pictures stay as they are stored.
    const struct {
        int orientation;
        QSize size;
        QPoint red;
    } cases[] = {{1, {32, 16}, {2, 2}},  {3, {32, 16}, {29, 13}}, {6, {16, 32}, {13, 2}},
                 {8, {16, 32}, {2, 29}}, {2, {32, 16}, {2, 2}},   {5, {32, 16}, {2, 2}}};
    gallery->fileToPick = temporaryPath("photo.jpg");
    for (const auto& [orientation, size, red] : cases) {
        ASSERT_TRUE(files().write(gallery->fileToPick, photo(orientation)));
        QImage picked;
        gallery->pickPicture({}, {lifetime(), [&](const PickResult& result) { picked = result.picture; }});
        settle();
        ASSERT_EQ(picked.size(), size) << orientation;
        // JPEG is lossy, so the red is only near 255.
        EXPECT_GT(picked.pixelColor(red).red(), 200) << orientation;
    }
    // Decoding alone ignores the orientation; the turn belongs to picking.
    EXPECT_EQ(decodePicture(photo(6)).size(), QSize(32, 16));
}

TEST_F(PicturesTest, DecodesInTheBackgroundAndTellsTheFailuresApart) {
    // The callback writes to a local, so settle() has to deliver the answer before this returns.
    // Without an answer value() throws.
    const auto decode = [&](const DecodeRequest& request) {
        std::optional<DecodeResult> result;
        decodeInBackground(request, {lifetime(), [&](const DecodeResult& decoded) { result = decoded; }});
        settle();
        return result.value();
    };
    // Reversing twice restores the bytes, so the reversed picture can be decoded only if `prepare`
    // has run.
    const auto reverse = [](QByteArray& bytes) { std::ranges::reverse(bytes); };
    QByteArray reversed = encodePng(gradient());
    reverse(reversed);
    const QString file = temporaryPath("picture");
    ASSERT_TRUE(files().write(file, reversed));

    EXPECT_EQ(decode({.file = file, .prepare = reverse}).picture, gradient().convertToFormat(PICTURE_FORMAT));
    // Half of 256 by 5 is 128 by 2.5, and the height is cut to 2.
    EXPECT_EQ(decode({.bytes = reversed, .prepare = reverse, .scale = 0.5}).picture.size(), QSize(128, 2));
    EXPECT_EQ(decode({.file = file}).status, DecodeResult::Status::Undecodable);
    EXPECT_EQ(decode({.file = file + "-missing"}).status, DecodeResult::Status::Unreadable);
}

/// A flat PNG of a few kilobytes.
QByteArray flatPng(int side) {
    QImage picture(side, side, QImage::Format_Mono);
    picture.fill(0);
    return encodePng(picture);
}

TEST_F(PicturesTest, APictureBeyondItsLimitIsRefusedBeforeItsPixelsAreTaken) {
    constexpr int SIDE = 4000;
    constexpr qint64 PIXELS = qint64{SIDE} * SIDE;
    const QByteArray png = flatPng(SIDE);
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray jpeg = encodeJpeg(small, 90);
    // Makes a JPEG of 16 by 16 pixels claim 4000 by 4000, the size of the PNG.
    jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("0fa0 0fa0"));
    for (const QByteArray& bytes : {png, jpeg}) {
        std::optional<DecodeResult> result;
        pictureMemory().resetHighWater();
        decodeInBackground({.bytes = bytes, .maxPixels = PIXELS - 1},
                           {lifetime(), [&](const DecodeResult& decoded) { result = decoded; }});
        settle();
        EXPECT_EQ(result.value().status, DecodeResult::Status::Undecodable);
        // Zero shows that the size in the header was enough to refuse the picture, with no pixel
        // memory counted even briefly.
        EXPECT_EQ(pictureMemory().highWater(), 0);
    }

    std::optional<DecodeResult> result;
    decodeInBackground({.bytes = png, .maxPixels = PIXELS},
                       {lifetime(), [&](const DecodeResult& decoded) { result = decoded; }});
    settle();
    EXPECT_EQ(result.value().picture.size(), QSize(SIDE, SIDE));
    // 16,000,000 pixels at four bytes each, so a picture exactly at its limit is let through and
    // counted once.
    EXPECT_EQ(pictureMemory().highWater(), PIXELS * 4);
    // It no longer counts once it is with its owner.
    EXPECT_EQ(pictureMemory().held(), 0);
}

TEST_F(PicturesTest, PicturesOnTheirWayToTexturesWaitForRoomUntilOthersAreSettledOrLetGo) {
    constexpr int SIDE = 2048;
    constexpr qint64 PICTURE_BYTES = qint64{SIDE} * SIDE * 4;
    constexpr auto FITTING =
        static_cast<std::size_t>((PictureMemory::BUDGET - PictureMemory::DOWNLOAD_SHARE) / PICTURE_BYTES);
    // Two more than there is room for, so that both ways of making room, settling and letting go,
    // have a picture waiting for them.
    constexpr std::size_t COUNT = FITTING + 2;
    const QByteArray png = flatPng(SIDE);
    pictureMemory().resetHighWater();
    std::vector<QImage> arrived;
    for (std::size_t index = 0; index < COUNT; ++index) {
        decodeInBackground({.bytes = png, .waitsForTexture = true},
                           {lifetime(), [&](const DecodeResult& decoded) { arrived.push_back(decoded.picture); }});
    }
    ASSERT_TRUE(pumpUntil([&] { return arrived.size() == FITTING; }));
    // The others wait on their workers.
    const QDeadlineTimer awhile(300);
    // Gives the two surplus pictures time to arrive wrongly; without the wait the next check would
    // prove little.
    ASSERT_TRUE(pumpUntil([&] { return awhile.hasExpired(); }));
    EXPECT_EQ(arrived.size(), FITTING);
    EXPECT_EQ(pictureMemory().held(), static_cast<qint64>(FITTING) * PICTURE_BYTES);

    // The settled picture stays in the list but gives up its room, while the erased one leaves the
    // list. With the two newcomers that makes FITTING - 1 + 2, which is COUNT - 1.
    pictureMemory().settle(arrived.front());
    arrived.erase(arrived.begin() + 1);
    ASSERT_TRUE(pumpUntil([&] { return arrived.size() == COUNT - 1; }));
    arrived.clear();
    settle();
    EXPECT_EQ(pictureMemory().held(), 0);
    EXPECT_LE(pictureMemory().highWater(), PictureMemory::BUDGET - PictureMemory::DOWNLOAD_SHARE);
}

TEST_F(PicturesTest, ADecodingThatTheDownloadsCrowdOutGoesOnAloneAndTheNextWaitsForIt) {
    // Finished downloads give their room back only once their decoding has begun.
    PictureMemory::Share downloads = pictureMemory().forDownload();
    // Takes the whole budget, so neither decoding below can find room in the regular way.
    ASSERT_TRUE(downloads.resize(PictureMemory::BUDGET));
    const QByteArray png = flatPng(64);
    std::vector<QImage> arrived;
    for (int index = 0; index < 2; ++index) {
        decodeInBackground({.bytes = png, .waitsForTexture = true},
                           {lifetime(), [&](const DecodeResult& decoded) { arrived.push_back(decoded.picture); }});
    }
    const QDeadlineTimer awhile(500);
    // Ends early only if both pictures arrive, which the next check then reports. Otherwise the
    // second has the full half second to show that it waits.
    ASSERT_TRUE(pumpUntil([&] { return arrived.size() == 2 || awhile.hasExpired(); }));
    ASSERT_EQ(arrived.size(), 1U);

    pictureMemory().settle(arrived.front());
    // The downloads still hold the budget here, so it is settling the first picture that lets the
    // second through.
    ASSERT_TRUE(pumpUntil([&] { return arrived.size() == 2; }));
    downloads.release();
    arrived.clear();
    settle();
    EXPECT_EQ(pictureMemory().held(), 0);
}

} // namespace
} // namespace gearwick::test
