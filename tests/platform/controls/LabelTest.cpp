/*
 * Lays out real text in labels on the stage of a fixture and compares measured sizes, painted
 * pixels and hit tests with numbers worked out by hand. The helper for the painted area takes a
 * fresh screenshot on each call, so it reflects the label's state at that moment. Font tests
 * measure a name before registering it, because the fallback width is what they compare with
 * afterwards. The last two tests run at several content scales.
 */
#include "platform/controls/Label.h"

#include "ControlsFixture.h"

#include <QRawFont>

namespace gearwick::test {
namespace {

constexpr QRgb BLACK = 0xFF000000;
const TextFormat WHITE_TEXT{"Arial", 10, 0xFFFFFF};

class LabelTest : public ControlsFixture {
protected:
    using ControlsFixture::ControlsFixture;

    QRect ink() { return paintedArea(screenshot(), BLACK); }
};

TEST_F(LabelTest, MeasuresWithoutAValidationAndInFractionalSizes) {
    Label label("MMMMMMMMMM", WHITE_TEXT);
    // The advance is a fraction of the font size, so ten letters at size 10 give 10 * 10 * 0.833 =
    // 83.3. Nothing steps the stage here: width and height must be right as soon as they are asked
    // for.
    constexpr double ADVANCE_OF_M = 0.833;
    EXPECT_NEAR(label.width(), 100 * ADVANCE_OF_M, 0.5);
    EXPECT_NEAR(label.height(), 11.5, 0.5);

    // 5.5 gives 45.8. A size rounded to 5 or 6 would give 41.7 or 50.0, both outside the
    // tolerance.
    label.setFormat({"Arial", 5.5});
    EXPECT_NEAR(label.width(), 55 * ADVANCE_OF_M, 0.5);
}

TEST_F(LabelTest, ARegisteredNameStandsForItsFace) {
    Label label("Tuning", {"monotypecursiva", 20});
    // This relies on the name having no face yet, so a registration must not outlast the test that
    // made it.
    const double fallbackWidth = label.width();
    EXPECT_GT(fallbackWidth, 0);
    // A failed registration returns false and must leave the name free for the successful one
    // below.
    EXPECT_FALSE(registerFont("monotypecursiva", {":/no/such/font.ttf"}));

    ASSERT_TRUE(registerFont("monotypecursiva", {":/assets/fonts/DancingScript-Bold.otf"}));
    EXPECT_LT(Label("Tuning", {"monotypecursiva", 20}).width(), fallbackWidth - 2);

    ASSERT_TRUE(registerFont("OpenSansSemiBold", {":/assets/fonts/OpenSans-Semibold.ttf"}));
    EXPECT_EQ(QRawFont::fromFont(fontNamed("OpenSansSemiBold")).styleName(), "Semibold");
}

TEST_F(LabelTest, AFaceReadInTheBackgroundStandsForItsNameOnceTextNeedsIt) {
    const double fallbackWidth = Label("Tuning", {"monotypecursiva", 20}).width();
    registerFontInBackground("monotypecursiva", {":/assets/fonts/DancingScript-Bold.otf"});
    // No waiting comes between the registration and this measurement, so asking for the width has
    // to wait for the face itself.
    EXPECT_LT(Label("Tuning", {"monotypecursiva", 20}).width(), fallbackWidth - 2);

    registerFontInBackground("nosuchface", {":/no/such/font.ttf"});
    // A file that can't be read shows up just as the fallback: the width is exactly that of
    // another name without a face.
    EXPECT_EQ(Label("Tuning", {"nosuchface", 20}).width(), fallbackWidth);
}

TEST_F(LabelTest, AlignsWithinItsWidth) {
    const auto label = place<Label>({100, 50, 200, 13});
    label->setText("HHH");
    // The box spans 100 to 300 and the text is about 22 wide, so its centre lies 11 from an edge:
    // 100 + 11 = 111 or 300 - 11 = 289.
    const std::pair<HorizontalAlign, double> cases[] = {
        {HorizontalAlign::Left, 111}, {HorizontalAlign::Center, 200}, {HorizontalAlign::Right, 289}};
    for (const auto& [align, center] : cases) {
        label->setFormat({"Arial", 10, 0xFFFFFF, align});
        // QRect::center() rounds to whole pixels, hence the conversion to QRectF.
        EXPECT_NEAR(QRectF(ink()).center().x(), center, 1.5);
    }
}

TEST_F(LabelTest, ALongTextIsCutShortOrWrappedWithinItsWidth) {
    const auto label = stage().addNew<Label>("one two three four five six",
                                             TextFormat{"Arial", 10, 0xFFFFFF, HorizontalAlign::Center});
    // Taken before a width is set, so it is the height of one uncut line.
    const double lineHeight = label->height();
    label->setX(100);
    label->setWidth(60);
    EXPECT_EQ(label->height(), lineHeight);
    EXPECT_TRUE(QRect(100, 0, 60, 12).contains(ink()));
    // The cut affects the drawing alone; the label still holds the full text.
    EXPECT_EQ(label->plainText(), "one two three four five six");

    label->setWordWrap(true);
    EXPECT_NEAR(label->height(), 3 * lineHeight, 0.5);
    EXPECT_TRUE(QRect(100, 0, 60, 36).contains(ink()));
    EXPECT_NEAR(QRectF(ink()).center().x(), 130, 1.5);

    label->setWidth(300);
    EXPECT_EQ(label->height(), lineHeight);
}

TEST_F(LabelTest, HtmlGivesColoursLinksAndTheCharacterUnderAPoint) {
    const auto label = stage().addNew<Label>("", TextFormat{"Arial", 40, 0xFFFFFF});
    label->setHtml(true);
    label->setText("&#9608;<font color='#ED3F25'>&#9608;</font><a href='http://a.test/?b&amp;c'>&#9608;</a><br>&amp;");
    // The second line is a single narrow character, so the three equal blocks of the first line
    // set the width.
    const double block = label->width() / 3;

    EXPECT_EQ(label->plainText(), QString::fromUtf8("███\n&"));
    EXPECT_EQ(colorAt({block * 0.5, 20}), 0xFFFFFF);
    EXPECT_EQ(colorAt({block * 1.5, 20}), 0xED3F25);
    // 1.1 and 1.9 both lie within the second block. The index is that of the character under the
    // point, not of the nearest gap, which would be 2 for 1.9.
    EXPECT_EQ(label->charIndexAt({block * 1.1, 20}), 1);
    EXPECT_EQ(label->charIndexAt({block * 1.9, 20}), 1);
    // The line break counts as a character: blocks 0 to 2, break 3, ampersand 4. Right of the
    // ampersand there is nothing, hence -1.
    EXPECT_EQ(label->charIndexAt({5, 70}), 4);
    EXPECT_EQ(label->charIndexAt({block * 2.5, 70}), -1);
    EXPECT_EQ(label->linkAt({block * 2.5, 20}), "http://a.test/?b&c");
    EXPECT_EQ(label->linkAt({block * 1.9, 20}), "");
}

TEST_F(LabelTest, HtmlReadsNoLocalFile) {
    const QString file = device.temporaryPath("secret.png");
    // The file must really exist, or an empty screen would prove nothing.
    ASSERT_TRUE(solidImage({50, 50}, 0xFFFF0000).save(file));
    stage().addNew<Label>("<img width=50 height=50 src='" + file + "'>")->setHtml(true);
    EXPECT_TRUE(ink().isEmpty());
}

class SharpTextTest : public LabelTest, public testing::WithParamInterface<int> {
protected:
    // GetParam() is static, so it can be called before the WithParamInterface base is constructed.
    SharpTextTest() : LabelTest(GetParam()) {}
};

TEST_P(SharpTextTest, TextHasTheSamePixelsWhereverItStands) {
    const auto label = stage().addNew<Label>(QString::fromUtf8("Wheels ДИСКИ"), TextFormat{"Arial", 5, 0xFFFFFF});
    label->setPosition(10, 10);
    const QImage onPixels = screenshot().copy(ink());
    // Also makes sure that there is text in the crop, as two empty crops could match each other
    // below.
    EXPECT_NEAR(onPixels.width(), label->width() * GetParam(), 2 * GetParam());

    // At these scales the position falls between pixels, for example 30.37 * 4 = 121.48, so the
    // text has to be moved onto whole pixels to look the same.
    label->setPosition(30.37, 20.61);
    EXPECT_TRUE(imagesMatch(screenshot().copy(ink()), onPixels));
}

TEST_P(SharpTextTest, AnEdgeIsAtMostAPixelWide) {
    stage().addNew<Label>("I", TextFormat{"Arial", 40, 0xFFFFFF});
    const QImage screen = screenshot();
    const QRect stem = ink();
    // The outermost column on either side may be blended; those between them must be fully white.
    for (int x = stem.left() + 1; x < stem.right(); ++x)
        EXPECT_TRUE(colorsMatch(pixelAt(screen, x, stem.center().y()), 0xFFFFFFFF)) << x;
}

INSTANTIATE_TEST_SUITE_P(ContentScale, SharpTextTest, testing::Values(1, 2, 4));

} // namespace
} // namespace gearwick::test
