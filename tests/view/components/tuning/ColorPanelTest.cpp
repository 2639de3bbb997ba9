/*
 * Drives the panel that shows a part's colour sample and its list of materials, and the row that
 * lines up such panels for several colours. The fixture listens on the screen for the events sent
 * up by the panels, notes them in heard and writes a chosen material into the slot's part. Tests
 * then compare radios, sampled colour and notes. Opening and closing is animated, so time has to
 * be stepped before a result is read.
 */
#include "PanelFixture.h"
#include "view/components/tuning/panels/TuningColorsView.h"
#include "view/components/tuning/panels/TuningSelectedColorView.h"
#include "view/components/tuning/panels/XelRadio.h"

namespace gearwick::test {
namespace {

using Panel = TuningSelectedColorView;

class ColorPanel : public PanelFixture {
protected:
    ColorPanel() {
        screen->addEventListener(Panel::TOGGLE_COLOR_SELECTION, lifetime(), [this] { heard << "toggle"; });
        screen->addEventListener(Panel::MATERIAL_SELECTED, lifetime(), [this](const MaterialChoice& choice) {
            heard << choice.selectedMaterial->name;
            choice.partSlot->selectedPart->selectedMaterial = choice.selectedMaterial;
        });
    }

    // The panel has its flag, height, language and slot before it joins the screen. It stays
    // closed; openPanelOf opens it and waits out the animation.
    std::shared_ptr<Panel> panelOf(const std::shared_ptr<PartSlot>& slot, bool onlyMaterials = false) {
        auto panel = std::make_shared<Panel>();
        panel->showsOnlyMaterials = onlyMaterials;
        panel->setHeight(PANEL_HEIGHT);
        panel->updateWithLanguage(language);
        panel->setPartSlot(slot);
        screen->addChild(panel);
        step();
        return panel;
    }

    std::shared_ptr<Panel> openPanelOf(const std::shared_ptr<PartSlot>& slot) {
        auto panel = panelOf(slot);
        panel->open();
        step(0.4s);
        return panel;
    }

    /// The materials of the radios, the selected one in brackets.
    QString radios() const {
        QStringList names;
        for (const auto& radio : findAll<XelRadio>(isShown))
            names << (radio->isSelected() ? '[' + radio->addData + ']' : radio->addData);
        return names.join(' ');
    }

    Rgb sampleOf(const Panel& panel) { return colorAt(panel.localToGlobal({32, 51})); }
};

TEST_F(ColorPanel, OpensToTheMaterialsAndShowsBareMetalAsGrey) {
    const auto panel = panelOf(slotWith(makePart({"glossy", "metal"})));
    EXPECT_EQ(shownTexts(), QStringList({"ROT", "GLANZ"}));
    EXPECT_EQ(sampleOf(*panel), 0xFF0000u);
    tap(*panel);

    panel->open();
    step(0.1s);
    // The panel is still opening after 0.1 s, and this tap must be ignored: heard ends up with
    // just the one toggle from the tap before.
    tap(QPointF(20, 20));
    EXPECT_FALSE(panel->opened());
    step(0.3s);
    EXPECT_TRUE(panel->opened());
    EXPECT_EQ(panel->width(), 134);
    EXPECT_EQ(radios(), "[glossy] metal");

    tapText("metal");
    // The second tap hits the material already selected and reports nothing.
    tapText("metal");
    EXPECT_EQ(heard, QStringList({"toggle", "metal"}));
    // makePart lets metal take no paint, so the sample drops the slot's red.
    EXPECT_EQ(sampleOf(*panel), PartColor::NO_COLOR);
}

TEST_F(ColorPanel, EndsUpAsLastAskedWhenAnAnimationIsInterrupted) {
    const auto panel = panelOf(slotWith(makePart({"glossy"})));
    const auto expectAfterwards = [&](bool opened) {
        step(0.4s);
        EXPECT_EQ(panel->opened(), opened);
        EXPECT_EQ(panel->width(), opened ? 134 : 64);
        EXPECT_EQ(radios(), opened ? "[glossy]" : "");
    };
    // Both ways of closing must win over an opening that is still running and was asked for twice.
    for (const bool animation : {true, false}) {
        panel->open();
        step(0.1s);
        panel->open();
        panel->close(animation);
        expectAfterwards(false);
    }
    panel->open();
    expectAfterwards(true);
    panel->close();
    step(0.1s);
    panel->open();
    expectAfterwards(true);
}

TEST_F(ColorPanel, FollowsItsSlotSilently) {
    const auto panel = openPanelOf(slotWith(nullptr));
    EXPECT_TRUE(withText("Kein Teil"));
    EXPECT_EQ(radios(), "");

    const auto part = makePart({"glossy", "metal", "mate", "white", "redblack"});
    part->selectedMaterial = part->getPossibleMaterial("redblack");
    panel->setPartSlot(slotWith(part));
    step();
    EXPECT_FALSE(withText("Kein Teil"));
    EXPECT_EQ(radios(), "glossy metal mate white [redblack]");
    EXPECT_TRUE(panel->bounds().contains(centerOf(*find<XelRadio>()))) << "the selected radio is out of sight";
    EXPECT_EQ(heard, QStringList());
}

TEST_F(ColorPanel, PassesAStatesMaterialByName) {
    const auto part = makePart({"glossy", "metal", "mate"});
    // Part and state each have their own material object named mate. The panel lists the state's
    // materials but must report the part's object of the same name. The part has no white, so that
    // tap is not reported.
    part->addState(makePart({"white", "mate"}), "lights");
    part->getState("lights")->selectedMaterial = nullptr;
    openPanelOf(slotWith(part, "lights"));
    EXPECT_EQ(radios(), "[white] mate");

    tapText("Matt");
    EXPECT_EQ(part->selectedMaterial, part->getPossibleMaterial("mate"));
    tapText("white");
    EXPECT_EQ(heard, QStringList({"mate"}));
}

TEST_F(ColorPanel, TheBareListPreselectsOnlyForAllSlots) {
    const auto slot = slotWith(makePart({"glossy", "mate"}));
    const auto panel = panelOf(slot, true);
    EXPECT_EQ(radios(), "glossy mate");

    // Under this name the part's selected material is marked; the same list left it unmarked
    // above.
    slot->setName("ALL");
    panel->setPartSlot(slot);
    step();
    EXPECT_EQ(radios(), "[glossy] mate");
    tapText("Matt");
    tap(QPointF(30, 65));
    EXPECT_EQ(heard, QStringList({"mate"}));
}

TEST_F(ColorPanel, TheRowReportsCopiesOfItsColoursAndLeadsToThePicker) {
    const auto row = place<TuningColorsView>();
    row->setSize(300, PANEL_HEIGHT);
    row->initialHeight = PANEL_HEIGHT;
    row->partColors = {PartColor::customColor(), namedColor("red", 0xFF0000), namedColor("Nardo", 0x808080)};
    row->updateWithLanguage(language);
    screen->addEventListener(TuningColorsView::COLOR_PICKER_SELECTED, lifetime(), [&] { heard << "picker"; });
    screen->addEventListener(TuningColorsView::COLOR_SELECTED, lifetime(), [&](const ColorChoice& choice) {
        // Zeroing the reported colour proves that the event carries a copy: the second tap on Rot
        // still gives ff0000.
        heard << QString::number(std::exchange(choice.selectedColor->value, 0), 16);
    });

    for (const auto* swatch : {"customColor", "Rot", "Nardo", "Rot"})
        tapText(swatch);
    EXPECT_EQ(heard, QStringList({"picker", "ff0000", "808080", "ff0000"}));

    row->updateWithLanguage({});
    step();
    // A new language must replace the three panels, not add three more.
    EXPECT_EQ(findAll<Panel>().size(), 3u);
    EXPECT_TRUE(withText("red"));
}

} // namespace
} // namespace gearwick::test
