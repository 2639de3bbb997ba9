/*
 * Checks the pixels of the car view against pictures composed layer by layer from the same
 * artwork. A test adds slots to the car, lets the view load and draw them, changes the model or
 * the view, and compares the screen with a composition whose layers are listed from bottom to top.
 * The fixture's packed and held flags count for artwork added after they are set, so their place
 * among the addSlot calls matters. A comparison that follows a change without draw() or settle()
 * shows what the view can do before any further load.
 */
#include "tests/view/components/cars/CarViewFixture.h"

namespace gearwick::test {
namespace {

constexpr QRgb PLAIN = 0xFFFFFF;
constexpr QRgb RED = 0xE03020;
constexpr QRgb BLUE = 0x3060F0;

// They all overlap, so that any change of order shows.
const Art A{{20, 40, 120, 60}, 1};
const Art B{{40, 30, 80, 80}, 2};
const Art C{{60, 50, 90, 70}, 3};
const Art D{{30, 60, 100, 40}, 4};
const Art E{{70, 20, 40, 110}, 5};
// Lies wholly inside A and B, but sticks out of C by the ten columns from x = 50 to 59.
const Art MASK{{50, 56, 50, 30}, 6};

struct Screen {
    int contentScale;
    bool packed;
};

class CarPixels : public CarViewFixture, public testing::WithParamInterface<Screen> {
protected:
    // GetParam() can be used here, before the second base is constructed, because it is static.
    // The packed flag belongs to the fixture, so it is set in the body, still ahead of the slots
    // that the test adds.
    CarPixels() : CarViewFixture(GetParam().contentScale) { packed = GetParam().packed; }
};

TEST_P(CarPixels, MatchAPlainCompositionOfTheLayers) {
    // Two frames let the second half of the test turn the car and still find pictures for all
    // seven slots.
    const auto onTwoFrames = [](Art art) {
        art.frames = {0, 7};
        return art;
    };
    const auto windows = addSlot("windows", 9, onTwoFrames(E));
    const auto masks = addSlot("masks", 3, onTwoFrames(MASK));
    const auto body = addSlot("body", 5, onTwoFrames(D), RED);
    const auto brakes = addSlot("brakes", 4, onTwoFrames(C));
    const auto disks = addSlot("disks", 2, onTwoFrames(B), BLUE);
    const auto shadow = addSlot("shadow", 1, onTwoFrames(A));
    const auto spoiler = addSlot("spoiler", 12, onTwoFrames(A), BLUE);
    windows->selectedPart->setBrightness(0.4);
    masks->selectedPart->maskForSlots = {"disks", "brakes", "spoiler"};

    // The mask's own layer does not end the first run, which lands above the layer that does.
    const auto expected = [&](int frame, QRgb paint, int lift) {
        Composition::Layer glass = E.layer(PLAIN, lift, frame);
        // The expected value fits the part's brightness less 0.8, here 0.4 - 0.8 = -0.4. The glass
        // test further down agrees with 0.15 - 0.8 = -0.65.
        glass.brightening = -0.4;
        const Composition::Layer mask = MASK.layer(PLAIN, lift, frame);
        // The shadow and the disks get a lift of 0 whatever the suspension, while the body,
        // brakes, glass, spoiler and the mask itself move with it.
        return sheet()
            .draw(A.layer(PLAIN, 0, frame))
            .draw(D.layer(paint, lift, frame))
            .drawMasked({B.layer(BLUE, 0, frame), C.layer(PLAIN, lift, frame)}, mask)
            .draw(glass)
            .drawMasked({A.layer(BLUE, lift, frame)}, mask);
    };

    car->suspension = 6;
    // The slots are passed in an order unlike that of their layer indexes, so the drawing order
    // has to come from the indexes.
    draw({windows, masks, spoiler, body, brakes, disks, shadow});
    EXPECT_TRUE(shows(expected(0, RED, 6)));

    body->selectedColor->value = BLUE;
    view->updateWithPartSlots({body}, true);
    car->suspension = -10;
    // Setting the car's suspension changes the model alone; this call brings the new height to the
    // screen.
    view->updateSuspension();
    view->showFrame(7);
    EXPECT_TRUE(shows(expected(7, BLUE, -10))) << "without time for any load";

    // Textures do not outlive a lost graphics context, so the pictures have to come back with the
    // tint, height and frame that were set since the first draw.
    stage().loseContext();
    stage().restoreContext();
    settle();
    EXPECT_TRUE(shows(expected(7, BLUE, -10))) << "after a lost context";
}

INSTANTIATE_TEST_SUITE_P(Screens, CarPixels,
                         testing::Values(Screen{1, false}, Screen{2, false}, Screen{2, true}, Screen{4, true}));

using CarDrawing = CarViewFixture;

TEST_F(CarDrawing, OddOffsetsLandOnWholePixelsAndMaskedLayersEndAtTheFrameOrigin) {
    // Both offsets are negative and odd, so at a content scale above 1 they do not fall on whole
    // pixels of the smaller grid by themselves.
    const Art odd{{-11, -9, 81, 95}, 1};
    addSlot("disks", 1, odd);
    addSlot("masks", 2, MASK)->selectedPart->maskForSlots = {"disks"};
    draw();

    Composition::Layer cut = odd.layer();
    // The picture has 95 rows from y = -9 on. The 9 above the frame's origin are cut, which leaves
    // 86, and the rest starts at y = 0.
    cut.picture = cut.picture.copy(0, 9, 81, 86);
    cut.offset.setY(0);
    EXPECT_TRUE(shows(sheet().drawMasked({cut}, MASK.layer())));
}

TEST_F(CarDrawing, AReplacedPartKeepsItsPlaceAndTintUntilTheNewOneLandsAtThePresentHeight) {
    const auto hood = addSlot("hood", 1, {A.box, 1, {0, 1}}, RED);
    draw();
    // Set after the first part was drawn, so that only the pictures of the new part are held back.
    packed = held = true;
    hood->selectedPart = addPart(hood, B);
    hood->selectedColor = PartColor::withValue(BLUE);
    view->updateWithPartSlots({hood});
    car->suspension = 13;
    view->updateSuspension();
    // The old picture keeps its red although the slot's colour is blue by now, but it follows the
    // suspension to 13. Taking over the new tint at once would show a blue A.
    EXPECT_TRUE(shows(sheet().draw(A.layer(RED, 13))));

    cdn.release();
    settle();
    EXPECT_TRUE(shows(sheet().draw(B.layer(BLUE, 13))));
    // A was given frames 0 and 1, B no frame list. The picture of A for frame 1 must not come back
    // once B has replaced it.
    view->showFrame(1);
    EXPECT_TRUE(shows(sheet())) << "the new part has no picture for this frame";
}

TEST_F(CarDrawing, AnotherTintOfTheSameGlassNeedsNoLoad) {
    const auto windows = addSlot("windows", 1, A);
    draw();
    windows->selectedPart->setBrightness(0.15);
    windows->selectedColor = PartColor::withValue(BLUE);
    view->updateWithPartSlots({windows});

    Composition::Layer glass = A.layer(BLUE);
    glass.brightening = -0.65;
    // Nothing settles between the update and this check, so tint and brightness have to be applied
    // to the picture that is already there.
    EXPECT_TRUE(shows(sheet().draw(glass)));
}

TEST_F(CarDrawing, SubpartsTakeTheirLayersUntintedAndWheelsAmongThemStayDown) {
    car->maxPartSlotLayerIndex = 20;
    car->suspension = 4;
    addSlot("wings", 5, D);
    addSlot("spoiler", 15, E);
    const auto hood = addSlot("hood", 10, A, RED);
    addSubpart(*hood->selectedPart, PartSubposition::HIGHEST_LAYER, MASK);
    addSubpart(*hood->selectedPart, PartSubposition::ABOVE_PARENT_LAYER, B);
    addSubpart(*hood->selectedPart, PartSubposition::BELOW_PARENT_LAYER, C);
    packed = true;
    // Hung under the slot name "disks", this subpart stays at height 0, while its siblings rise
    // with the hood to 9.
    addSubpart(*hood->selectedPart, PartSubposition::LOWEST_LAYER, B, "disks");
    draw();
    // Updating the same slot again must replace the subparts' layers and not add a second set.
    draw({hood});
    car->suspension = 9;
    view->updateSuspension();

    // From the bottom: the lowest subpart, the wings (5), the subpart below the hood, the hood
    // (10), the one above it, the spoiler (15) and the highest subpart. Of the hood's family only
    // the hood itself is red.
    Composition expected =
        sheet().draw(B.layer()).draw(D.layer(PLAIN, 9)).draw(C.layer(PLAIN, 9)).draw(A.layer(RED, 9));
    EXPECT_TRUE(shows(expected.draw(B.layer(PLAIN, 9)).draw(E.layer(PLAIN, 9)).draw(MASK.layer(PLAIN, 9))));

    // The four subparts leave together with their parent.
    view->removePartSlot(hood);
    EXPECT_TRUE(shows(sheet().draw(D.layer(PLAIN, 9)).draw(E.layer(PLAIN, 9))));
}

TEST_F(CarDrawing, APackHidesSlotsUntilItGoesAlsoAfterItChangedItsLayer) {
    const auto disks = addSlot("disks", 1, A);
    addSlot("body", 5, C);
    const auto packs = addSlot("packs", 8, B);
    // The car has no slot named "unknown", and such a name must not disturb the exclusion of the
    // others.
    packs->selectedPart->excludedPartSlotsNames = {"disks", "unknown"};
    draw();
    EXPECT_TRUE(disks->isExcluded);
    EXPECT_TRUE(shows(sheet().draw(C.layer()).draw(B.layer())));

    packs->layerIndex = 3;
    draw({packs});
    EXPECT_TRUE(shows(sheet().draw(B.layer()).draw(C.layer())));

    // The index changes with no update before the removal, so the view has to find the pack's
    // layers although they were drawn at index 3.
    packs->layerIndex = 6;
    view->removePartSlot(packs);
    settle();
    EXPECT_FALSE(disks->isExcluded);
    EXPECT_TRUE(shows(sheet().draw(A.layer()).draw(C.layer())));
}

TEST_F(CarDrawing, AnyOtherPartUnselectsWhatItExcludes) {
    const auto pipe = addSlot("pipe", 1, A);
    const auto bumper = addSlot("rear_bumper", 2, B);
    draw();
    // The exclusion is added after the pipe was drawn, so the update has to take a visible part
    // away. Unlike a pack, which marks the slot as excluded and lets it return, this clears the
    // slot's selected part.
    bumper->selectedPart->excludedPartSlotsNames = {"pipe"};
    draw({bumper});
    EXPECT_EQ(pipe->selectedPart, nullptr);
    EXPECT_TRUE(shows(sheet().draw(B.layer())));
}

TEST_F(CarDrawing, EachVinylHasItsOwnTilesAndColour) {
    const auto vinyls = addSlot("aerography", 1, A);
    const auto first = std::exchange(vinyls->selectedPart, nullptr);
    const auto second = addPart(vinyls, B);
    first->color = PartColor::withValue(RED);
    second->color = PartColor::withValue(BLUE);
    addSubpart(*second, PartSubposition::ABOVE_PARENT_LAYER, D);
    addSlot("spoiler", 5, C);

    // The optional list now exists but is empty, which is not the same as having no list. The
    // spoiler, on a higher layer, must still be drawn.
    vinyls->selectedParts.emplace();
    draw();
    EXPECT_TRUE(shows(sheet().draw(C.layer()))) << "an empty list does not end the update";

    vinyls->selectedParts = {first, second};
    draw();
    // A second identical draw must not double the tiles of the vinyls.
    draw();
    EXPECT_EQ(vinyls->selectedPart, second);
    EXPECT_TRUE(shows(sheet().draw(A.layer(RED)).draw(B.layer(BLUE)).draw(D.layer()).draw(C.layer())));

    vinyls->selectedColor = PartColor::withValue(0x20C040);
    // With this flag the colour of the slot is written into its selected parts, so both vinyls
    // lose their own colours. The subpart D stays untinted.
    view->allSlotUpdate = true;
    view->updateWithPartSlots(car->selectedPartSlotList(), true);
    stage().loseContext();
    stage().restoreContext();
    settle();
    EXPECT_EQ(first->color->value, 0x20C040U);
    EXPECT_TRUE(shows(sheet().draw(A.layer(0x20C040)).draw(B.layer(0x20C040)).draw(D.layer()).draw(C.layer())));
}

TEST_F(CarDrawing, AnAdditionStateLiesOnItsPartAndNeonTakesTheBodyColour) {
    car->bodyPartColor = PartColor::withValue(RED);
    const auto lamps = addSlot("lamps", 1, A);
    const auto part = lamps->selectedPart;
    // The last argument makes the state an addition: B is drawn over A instead of in its place.
    part->setSelectedState(addState(*part, "neon", B, true));
    view->neonOn = true;
    draw();
    EXPECT_TRUE(shows(sheet().draw(A.layer(RED)).draw(B.layer(RED))));

    part->setSelectedState(nullptr);
    // The part and the slot both refer to the state, so both are cleared before the next draw.
    lamps->currentPartWithState = nullptr;
    draw();
    EXPECT_TRUE(shows(sheet().draw(A.layer())));
}

TEST_F(CarDrawing, AReplacingStatePassesToTheNextPartAndFallsBackToItsFirstMaterial) {
    const auto doors = addSlot("doors", 1, A, RED);
    const auto first = doors->selectedPart;
    const auto firstMaterial = first->selectedMaterial;
    const auto second = addPart(doors, C);
    second->selectedMaterial->name = "mate";
    // The state is only offered here, not selected. When the second part is chosen, the view picks
    // it by the name it shares with the first part's state.
    addState(*second, "shaving", D);
    first->setSelectedState(addState(*first, "shaving", B));
    draw();
    EXPECT_TRUE(shows(sheet().draw(B.layer(RED))));

    doors->selectedPart = second;
    draw();
    EXPECT_TRUE(shows(sheet().draw(D.layer(RED))));
    EXPECT_EQ(first->selectedState(), nullptr);
    EXPECT_EQ(first->selectedMaterial, firstMaterial);

    second->setSelectedState(nullptr);
    doors->currentPartWithState = nullptr;
    draw();
    EXPECT_TRUE(shows(sheet().draw(C.layer(RED))));
}

TEST_F(CarDrawing, TheWheelMaskFollowsTheWheelsState) {
    const auto disks = addSlot("disks", 1, A);
    const auto masks = addSlot("masks", 2, MASK);
    // The mask is taken out of its slot, so that afterwards it can be there only because the view
    // put it back.
    const auto mask = std::exchange(masks->selectedPart, nullptr);
    mask->nameOfState = "camber-offset";
    mask->maskForSlots = {"disks"};
    view->partSlotMask = masks;

    // The mask applies when all words of its state name occur in the wheels' state, in whatever
    // place: "camber-neon-offset" counts although "camber-offset" is not a substring of it. Wanted
    // and unwanted cases alternate, so the mask has to come and go each time.
    const std::vector<std::pair<QString, bool>> cases{
        {"camber-offset", true},      {"neon", false}, {"camber-offset-neon", true}, {"", false},
        {"neon-camber-offset", true}, {"neon", false}, {"camber-neon-offset", true}};
    for (const auto& [state, isMasked] : cases) {
        // The state shows the same artwork as the part, which leaves the mask as the sole
        // difference on screen.
        disks->selectedPart->setSelectedState(state.isEmpty() ? nullptr : addState(*disks->selectedPart, state, A));
        draw({disks});
        EXPECT_EQ(masks->selectedPart, isMasked ? mask : nullptr) << qPrintable(state);
        EXPECT_TRUE(shows(isMasked ? sheet().drawMasked({A.layer()}, MASK.layer()) : sheet().draw(A.layer())))
            << qPrintable(state);
    }
}

TEST_F(CarDrawing, TheCarStaysInOnePieceThroughAMoveAndAChangeOfWidth) {
    view->setWidth(100);
    addSlot("body", 1, A);
    const auto hood = addSlot("hood", 2, B);
    draw();
    view->removeFromParent();
    host->addChild(view);
    view->setWidth(VIEW_SIZE.width());
    // Only the hood is updated after the width changed, yet the body has to move to the new
    // position too.
    draw({hood});
    EXPECT_TRUE(shows(sheet().draw(A.layer()).draw(B.layer())));
}

} // namespace
} // namespace gearwick::test
