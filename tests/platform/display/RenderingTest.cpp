/*
 * Checks rendered pixels for placement, blending, clipping, masking, sliced pictures and uploads.
 * Most tests fill the fixture's scene and compare drawn(), which renders it into an image of a
 * chosen size, with a small picture written out by hand. Tests that depend on the scene's own
 * place on the stage read the screen through screenshot() or colorAt() instead. Where a difference
 * of rounding would hide a mistake, the match is made with a tolerance of 0.
 */
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Scale3Image.h"
#include "support/StageFixture.h"

#include <numbers>

namespace gearwick::test {
namespace {

constexpr QRgb R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

/// Draws its first child with a hole where its second is.
class Masked : public Sprite {
public:
    void render(Painter& painter) override {
        // The group gives the mask a sheet of its own to cut into. Drawn straight onto the target,
        // it would erase what lies beneath the group as well.
        painter.drawGroup(childAt(0)->bounds(), [this](Painter& sheet) {
            sheet.draw(*childAt(0));
            sheet.drawAsMask(*childAt(1), BlendMode::MASK_INVERTED);
        });
    }
};

class Rendering : public StageFixture {
protected:
    // Two pixels to a unit, so areas measured on a screenshot are twice the stage coordinates.
    Rendering() : StageFixture({64, 48}, 2) {}

    QImage drawn(QSize size, double scale = 1) {
        return stage().drawToImage(*scene, size, QTransform::fromScale(scale, scale));
    }
    std::shared_ptr<Image> addPicture(const QImage& picture) {
        return scene->addNew<Image>(Texture::fromImage(picture));
    }

    // Initialised after the base class, which has set up the stage by then.
    std::shared_ptr<Sprite> scene = stage().addNew<Sprite>();
};

TEST_F(Rendering, PlacesAPictureByPivotScaleAndRotationOfEveryAncestor) {
    // Four texels to a unit make the picture 0.5 wide, and 1 wide after scaling. The pivot is its
    // right edge, so it spans x from 2 to 3 in the scene. The quarter turn about (10, 5) takes it
    // to x 9 to 10 and y 7 to 8, which is pixel (18, 14), with one texel to a pixel.
    const auto image = scene->addNew<Image>(Texture::fromImage(imageOf({{R, G}, {B, W}}), 4));
    image->setPivot(0.5, 0);
    image->setScale(2);
    image->setPosition(3, 0);
    scene->setRotation(std::numbers::pi / 2);
    scene->setPosition(10, 5);

    const QImage screen = screenshot();
    ASSERT_EQ(paintedArea(screen, K), QRect(18, 14, 2, 2));
    EXPECT_TRUE(imagesMatch(screen.copy(18, 14, 2, 2), imageOf({{B, R}, {W, G}})));
}

TEST_F(Rendering, SmoothsAPictureOnlyWhileItIsOffThePixelGrid) {
    const auto image = addPicture(imageOf({{K, W, K}}));
    // The centre of pixel 1 now lies on the border between the black and the white texel, which
    // gives the grey halfway. At a whole offset the texels must come through unchanged.
    image->setX(0.5);
    EXPECT_TRUE(colorsMatch(pixelAt(drawn({4, 1}), 1, 0), 0xFF808080));
    image->setX(1);
    EXPECT_TRUE(imagesMatch(drawn({4, 1}), imageOf({{0, K, W, K}}), 0));
}

TEST_F(Rendering, CombinesTintAlphaBrightnessAndBlendMode) {
    struct Case {
        const char* name;
        QRgb texel;
        Rgb tint;
        double alpha;
        double brightness;
        BlendMode mode;
        QRgb expected;
    };
    const auto normal = BlendMode::NORMAL;
    constexpr BlendMode multiply{BlendFactor::DestinationColor, BlendFactor::OneMinusSourceAlpha};
    // Keeps the destination where the source is opaque.
    constexpr BlendMode mask{BlendFactor::Zero, BlendFactor::SourceAlpha};
    // Expected colours follow from the background 4080C0. For "alpha", red is (FF + 40) / 2 = A0.
    // For "darkened after the tint", a quarter of FF comes off FF8020, giving BF4000 with blue
    // stopped at 0; darkening first would give another colour. The two masks leave the
    // background's colour alone and scale its alpha to C0 or to the remaining 3F.
    const Case cases[] = {
        {"tint", 0xFF80FF40, 0xFF8000, 1, 0, normal, 0xFF808000},
        {"alpha", W, NO_TINT, 0.5, 0, normal, 0xFFA0C0E0},
        {"translucent texel", 0x80FF0000, NO_TINT, 1, 0, normal, 0xFFA04060},
        {"darkened after the tint", 0xFFFFFFFF, 0xFF8020, 1, -0.25, normal, 0xFFBF4000},
        {"brightened, alpha kept", 0x80F00000, NO_TINT, 1, 0.5, normal, 0xFFA080A0},
        {"add", 0xFF202080, NO_TINT, 1, 0, BlendMode::ADD, 0xFF60A0FF},
        {"multiply", 0xFF80FF00, NO_TINT, 1, 0, multiply, 0xFF208000},
        {"multiply by nothing", 0x00000000, NO_TINT, 1, 0, multiply, 0xFF4080C0},
        {"mask", 0xC0FFFFFF, NO_TINT, 1, 0, mask, 0xC04080C0},
        {"inverted mask", 0xC0FFFFFF, NO_TINT, 1, 0, BlendMode::MASK_INVERTED, 0x3F4080C0},
    };
    for (const Case& c : cases) {
        scene->disposeChildren();
        scene->addNew<Quad>(1, 1, 0x4080C0);
        // All but the tint is inherited.
        const auto group = scene->addNew<Sprite>();
        group->setAlpha(c.alpha);
        group->setBrightnessAdjustment(c.brightness);
        group->setBlendMode(c.mode);
        group->addNew<Image>(Texture::fromImage(imageOf({{c.texel}})))->setColor(c.tint);
        EXPECT_TRUE(imagesMatch(drawn({1, 1}), imageOf({{c.expected}}))) << c.name;
    }
}

// Skipping transparent pixels is a shortcut that must not show, so each picture is compared
// exactly with a copy in a format that does not get it. The second picture is transparent
// throughout, the case where nothing would be left to draw.
TEST_F(Rendering, LeavesOutATransparentMarginOnlyWhereItWouldChangeNothing) {
    constexpr QRgb O = 0;
    const auto drawnWith = [&](const QImage& pixels, BlendMode mode) {
        scene->disposeChildren();
        scene->addNew<Quad>(16, 16, 0x4080C0);
        const auto image = addPicture(pixels);
        image->setBlendMode(mode);
        // Off the pixel grid, so that pixels next to the margin are sampled between.
        image->setScale(2.5);
        image->setPosition(1.25, 0.5);
        return drawn({16, 16});
    };
    // Where the destination keeps nothing under a transparent source, the margin must be drawn.
    constexpr BlendMode keepWhereOpaque{BlendFactor::Zero, BlendFactor::SourceAlpha};
    const QImage pictures[] = {
        imageOf({{O, O, O, O, O}, {O, O, O, O, O}, {O, O, O, O, O}, {O, O, R, G, O}, {O, O, O, O, O}}),
        imageOf({{O, O}, {O, O}})};
    for (const QImage& picture : pictures) {
        // A format whose pixels are not looked through is drawn whole.
        const QImage whole = picture.convertToFormat(QImage::Format_RGBA64_Premultiplied);
        for (const BlendMode mode : {BlendMode::NORMAL, BlendMode::ADD, keepWhereOpaque})
            EXPECT_TRUE(imagesMatch(drawnWith(picture, mode), drawnWith(whole, mode), 0)) << picture.width();
    }
}

TEST_F(Rendering, KeepsCornersAndStretchesTheRestOfASlicedPicture) {
    const auto texture = Texture::fromImage(imageOf({{R, G, B}, {W, K, W}, {B, G, R}}));
    // The inner rectangle is the single texel in the middle. At 6 by 4 the corners stay one pixel
    // in size, the edges stretch along one axis and the centre along both.
    const auto nine = scene->addNew<Scale9Image>(texture, QRectF(1, 1, 1, 1));
    nine->setSize(6, 4);
    EXPECT_TRUE(imagesMatch(drawn({6, 4}),
                            imageOf({{R, G, G, G, G, B}, {W, K, K, K, K, W}, {W, K, K, K, K, W}, {B, G, G, G, G, R}})));

    // Removed so that it does not show beneath the bar, which is drawn from the same texture.
    nine->dispose();
    const auto bar = scene->addNew<Scale3Image>(texture, 1, 1, Scale3Image::Direction::Vertical);
    bar->setHeight(5);
    EXPECT_TRUE(imagesMatch(drawn({3, 5}), imageOf({{R, G, B}, {W, K, W}, {W, K, W}, {W, K, W}, {B, G, R}})));
}

TEST_F(Rendering, ShrinksCapsThatDoNotFitInsteadOfOverlappingThem) {
    constexpr QRgb HALF = 0x80FFFFFF;
    // The caps are 4 wide at both ends of the 9 pixels, but only 4 are available, so they shrink
    // to 2 each. The picture is translucent because overlapping caps would then show as denser
    // pixels.
    scene->addNew<Scale3Image>(Texture::fromImage(solidImage({9, 1}, HALF)), 4, 1)->setWidth(4);
    EXPECT_TRUE(imagesMatch(drawn({5, 1}), imageOf({{HALF, HALF, HALF, HALF, 0}})));
}

TEST_F(Rendering, ClipsToEveryAncestorButNotTheirSiblings) {
    // This clip covers x from 2 to 12, and the inner one x from 5 to 25 and y from 5 to 8. They
    // share 7 by 3 units at (5, 5), or 14 by 6 pixels at (10, 10).
    scene->setClipRect(QRectF(2, 1, 10, 10));
    const auto inner = scene->addNew<Sprite>();
    inner->setPosition(5, 5);
    inner->setClipRect(QRectF(0, 0, 20, 3));
    inner->addNew<Quad>(100, 100)->setPosition(-50, -50);
    EXPECT_EQ(paintedArea(screenshot(), K), QRect(10, 10, 14, 6));

    // Lies outside both clips, so it would vanish if a clip outlasted the branch it belongs to.
    stage().addNew<Quad>(1, 1, G)->setPosition(20, 20);
    EXPECT_EQ(colorAt({20, 20}), 0x00FF00U);
}

TEST_F(Rendering, MasksAGroupWithoutTouchingWhatLiesBelowAtAnyZoom) {
    scene->addNew<Quad>(4, 1, B);
    const auto masked = scene->addNew<Masked>();
    masked->addNew<Image>(Texture::fromImage(imageOf({{R, R, R}})))->setX(1);
    const auto mask = masked->addNew<Quad>(1, 1);
    mask->setX(2);
    // Hidden, the mask still cuts, because Masked draws it explicitly. The hole shows the blue
    // quad beneath, not an empty pixel.
    mask->setVisible(false);
    EXPECT_TRUE(imagesMatch(drawn({4, 1}), imageOf({{B, R, B, R}})));

    mask->setWidth(0.5);
    EXPECT_TRUE(imagesMatch(drawn({8, 1}, 2), imageOf({{B, B, R, R, B, R, R, R}})));

    // The group is now billions of units wide, so its sheet cannot be as large as the group. The
    // scene's x = 1.5 lies at the left edge of the screen, inside the red picture and left of the
    // hole.
    scene->setScale(1e9);
    scene->setX(-1.5e9);
    EXPECT_EQ(colorAt({5, 5}), 0xFF0000U);
}

TEST_F(Rendering, NestsGroups) {
    // The inner group is drawn while the outer one is open, and must hand its result to the outer
    // sheet: its own hole is at 1, the outer one's at 3.
    const auto outer = scene->addNew<Masked>();
    const auto inner = outer->addNew<Masked>();
    inner->addNew<Quad>(4, 1, R);
    inner->addNew<Quad>(1, 1)->setX(1);
    outer->addNew<Quad>(1, 1)->setX(3);
    EXPECT_TRUE(imagesMatch(drawn({4, 1}), imageOf({{R, 0, R, 0}})));
}

TEST_F(Rendering, DrawsAnObjectOffScreenAtAnySizeWhereverItIs) {
    scene->addNew<Quad>(20'000, 2, G)->setPosition(100, 1);
    // None of this may affect drawn(), which ignores the scene's own position, scale, visibility
    // and missing parent. The picture is also far larger than the 64 by 48 screen.
    scene->setPosition(-8000, 3);
    scene->setScale(5);
    scene->setVisible(false);
    scene->removeFromParent();

    const QImage picture = drawn({20'200, 4});
    EXPECT_EQ(paintedArea(picture), QRect(100, 1, 20'000, 2));
    EXPECT_TRUE(imagesMatch(picture.copy(100, 1, 20'000, 2), solidImage({20'000, 2}, G), 0));
    EXPECT_TRUE(drawn({0, 5}).isNull());
}

TEST_F(Rendering, UploadsPicturesOfAnyFormatRowLengthAndSize) {
    const QImage wide = imageOf({{R, G, K}, {B, W, K}});
    // Views the left two columns of the wide picture without copying them, so the rows keep the
    // length of three pixels and "wide" must outlive the view. An upload that ignores the row
    // length would pick up the black column.
    const QImage withGaps(wide.constBits(), 2, 2, wide.bytesPerLine(), wide.format());
    const QImage expected = withGaps.copy();
    for (const QImage& picture : {withGaps, expected.convertToFormat(QImage::Format_RGB888),
                                  expected.convertToFormat(QImage::Format_ARGB32_Premultiplied)}) {
        addPicture(picture);
        EXPECT_TRUE(imagesMatch(drawn({2, 2}), expected, 0)) << picture.format();
        scene->disposeChildren();
    }

    // An empty picture must be accepted and draw nothing.
    addPicture({});
    const auto huge = addPicture(solidImage({70'000, 1}, G));
    EXPECT_EQ(huge->width(), 70'000);
    // Brings the last two pixels of the long picture to x = 0 and 1, so its far end must have been
    // uploaded and placed without a gap.
    huge->setX(-69'998);
    EXPECT_TRUE(imagesMatch(drawn({3, 1}), imageOf({{G, G, 0}})));
}

} // namespace
} // namespace gearwick::test
