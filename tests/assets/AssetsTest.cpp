/*
 * Loads textures, pictures, fonts and a sound through their Qt resource paths and checks that they
 * are there and usable. A picture that is missing or cannot be decoded becomes a null image, which
 * has no pixels and therefore counts as blank. One check thus covers absent, broken and fully
 * transparent pictures.
 */
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace gearwick::test {
namespace {

QImage texture(const QString& file, int scale) {
    return QImage(QString(":/assets/textures/%1x/%2").arg(scale).arg(file));
}

// Returns true for a null image too, since neither loop runs. One pixel that is not fully
// transparent is enough to return false.
bool isBlank(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

TEST(Assets, EveryTextureIsDrawnAndHasOneSizeInPointsAtEveryScale) {
    // The 1x folder sets the list, so a file that exists only at a larger scale is not looked at.
    const QStringList files = QDir(":/assets/textures/1x").entryList();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QImage base = texture(file, 1);
        EXPECT_FALSE(isBlank(base));
        // A base of 30 x 20 requires 60 x 40 and 120 x 80. A missing file has size 0 x 0 and fails
        // here.
        for (const int scale : {2, 4})
            EXPECT_EQ(texture(file, scale).size(), base.size() * scale);
    }
}

// The renderer only warns when it cannot apply the style sheet, and then paints everything black.
TEST(Assets, TexturesTakeTheirColoursFromTheStyleSheet) {
    // The values are alpha, red, green, blue. Opaque black would be 0xFF000000, which `isBlank`
    // does not notice.
    EXPECT_EQ(texture("button.png", 1).pixel(20, 12), 0xFFFFFFFF);
    EXPECT_EQ(texture("roundFrame.png", 1).pixel(0, 0), 0xFF222728);
}

TEST(Assets, PicturesFontsAndTheClickAreEmbedded) {
    for (const QString path : {"textures/carBackground", "textures/carBackground2", "textures/glow2",
                               "textures/btn_back", "embedded/splash_logo", "embedded/logo3", "embedded/logo4",
                               "embedded/watermark_for_snapshots", "embedded/photo_accept", "embedded/icon",
                               "embedded/palette_1x", "embedded/palette_2x", "embedded/palette_4x"})
        EXPECT_FALSE(isBlank(QImage(":/assets/" + path + ".png"))) << path.toStdString();

    for (const QString path : {"fonts/LiberationSans-Regular.ttf", "fonts/OpenSans-Semibold.ttf",
                               "fonts/DancingScript-Bold.otf", "sounds/click.mp3"})
        EXPECT_GT(QFile(":/assets/" + path).size(), 0) << path.toStdString();
}

} // namespace
} // namespace gearwick::test
