/*
 * Opens the colour picker over the screen and works its palette, brightness bar, tab and
 * surroundings by touch. The two listeners that gather colours and dismissals sit on the picker
 * itself, so open() attaches them anew to each picker it makes, then waits until the picker has
 * arrived at OPEN_Y.
 */
#include "PanelFixture.h"
#include "view/components/tuning/panels/TuningColorPicker.h"

namespace gearwick::test {
namespace {

class ColorPicker : public PanelFixture {
protected:
    static constexpr double OPEN_Y = 200;
    static constexpr QPointF TAB{300, OPEN_Y - 8};

    ColorPicker() { open(); }

    void open() {
        picker = std::make_shared<TuningColorPicker>();
        picker->addEventListener(TuningColorPicker::COLOR_CONFIGURED, lifetime(),
                                 [this](const ColorChoice& choice) { colors.push_back(choice.selectedColor->value); });
        picker->addEventListener(TuningColorPicker::DISMISSED, lifetime(), [this] { ++dismissals; });
        picker->showIn(*screen);
        step(0.4s);
    }

    QPointF on(const QString& name, QPointF offset) const { return named(name)->boundsIn(nullptr).topLeft() + offset; }

    std::shared_ptr<TuningColorPicker> picker;
    std::vector<Rgb> colors;
    int dismissals = 0;
};

TEST_F(ColorPicker, ReportsNothingUntilThePaletteIsTouchedClearOfItsEdge) {
    // At 4 from the left a touch is still within the edge that does not count; 20 is clear of it.
    tap(on("palette", {4, 50}));
    EXPECT_TRUE(colors.empty());

    const Rgb first = picker->selectedColor();
    tap(on("palette", {20, 20}));
    ASSERT_FALSE(colors.empty());
    EXPECT_EQ(colors.back(), first);
}

TEST_F(ColorPicker, MixesTheTouchedPixelWithTheBrightness) {
    const QPointF spot = on("palette", {150.25, 40.25});
    const Rgb pixel = colorAt(spot);
    press(on("palette", {60, 60}));
    moveTo(spot);
    release(spot);
    step();
    // Press, move and release end in one report, taken from the last spot.
    EXPECT_EQ(colors, std::vector{pixel});

    tap(on("palette", {100, 90}));
    EXPECT_EQ(colors.back(), PartColor::WHITE);
    tap(on("colorBrightness", {10, 50}));
    // The middle of the bar halves white: 255 / 2 is cut down to 127, or 7F. Drags beyond its ends
    // are held at black and at white.
    EXPECT_EQ(colors.back(), 0x7F7F7Fu);
    drag(on("colorBrightness", {10, 50}), on("colorBrightness", {10, 105}));
    EXPECT_EQ(colors.back(), 0x000000u);
    drag(on("colorBrightness", {10, 50}), on("colorBrightness", {10, -40}));
    EXPECT_EQ(colors.back(), PartColor::WHITE);
    EXPECT_EQ(picker->y(), OPEN_Y);
}

TEST_F(ColorPicker, SnapsBackWhileMoreThanHalfOfItShows) {
    drag(TAB, TAB + QPointF(0, 49));
    EXPECT_LT(picker->overlayQuad()->alpha(), 0.6);
    step(0.4s);
    EXPECT_EQ(picker->y(), OPEN_Y);
    EXPECT_DOUBLE_EQ(picker->overlayQuad()->alpha(), 0.8);

    // 49 sprang back and 50 closes, so the limit itself counts as closing.
    drag(TAB, TAB + QPointF(0, 50));
    step(0.4s);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(ColorPicker, ClosesOnceByItsTabOrTheBandAndLeavesNothingBehind) {
    drag(TAB, TAB + QPointF(0, 20));
    step(0.4s);
    // The second tap must not count as another dismissal of a picker that is already on its way
    // out.
    doubleTap(TAB);
    step(0.4s);
    EXPECT_EQ(dismissals, 1);

    open();
    doubleTap({20, 300});
    step(0.4s);
    EXPECT_EQ(dismissals, 2);
    EXPECT_EQ(screen->numChildren(), 0);
}

} // namespace
} // namespace gearwick::test
