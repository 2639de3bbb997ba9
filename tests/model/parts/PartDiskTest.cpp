/*
 * Checks how a slot groups wheels of one design but different radii, and how the group's main
 * wheel stands in for the others. The fixture fills a slot with wheels and then lets it process
 * them, so the tests see the grouped state. Selecting a size on the main wheel redirects its
 * materials and states to the wheel of that size, while the selected state's name is kept in the
 * slot.
 */
#include "model/parts/PartDisk.h"

#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlotDisk.h"

#include <gtest/gtest.h>

namespace gearwick {
namespace {

class Wheels : public testing::Test {
protected:
    // The constructor body runs after the member initialisers, so the seven wheels are already in
    // the slot when it groups them.
    Wheels() { slot->afterParseAllSlot(); }

    std::shared_ptr<PartDisk> add(const QString& name, int radius) {
        auto wheel = std::make_shared<PartDisk>();
        wheel->name = name;
        wheel->id = name + QString::number(radius);
        wheel->radius = radius;
        wheel->addPossibleMaterial(std::make_shared<PartMaterial>("metal"));
        wheel->addState(std::make_shared<Part>(), "neon");
        slot->addPossiblePart(wheel);
        return wheel;
    }

    // The slot must be declared before the wheels, because add() uses it while they are being
    // initialised.
    const std::shared_ptr<PartSlotDisk> slot = std::make_shared<PartSlotDisk>("disks");
    const std::shared_ptr<PartDisk> factory = add("F", 0), a20 = add("A", 20), replaced = add("A", 17),
                                    a9 = add("A", 9), a17 = add("A", 17), b17 = add("B", 17), plain = add("G", 0);
};

TEST_F(Wheels, EachDesignIsOfferedOnceThroughItsSmallestWheel) {
    EXPECT_EQ(slot->possibleParts, (PartSlot::Parts{a9, b17, factory, plain}));
    EXPECT_EQ(slot->factoryDiskPart, factory);
    // Two wheels with the id "A17" were added, and the later one wins.
    EXPECT_EQ(slot->findPartDiskForRadius("A", 17), a17);
    EXPECT_TRUE(a9->main && plain->main && !a17->main);
    EXPECT_EQ(a17->properties, (QJsonObject{{"min_size", 9}, {"max_size", 20}}));
    EXPECT_EQ(b17->properties, (QJsonObject{{"min_size", 17}, {"max_size", 17}}));
}

TEST_F(Wheels, TheMainWheelStandsForTheSelectedSizeOrForItselfWhenThereIsNone) {
    const auto ownMetal = a9->getPossibleMaterial("metal");
    a9->setOldSelectedMaterial(ownMetal);

    a9->selectedDiskSize = 20;
    EXPECT_EQ(a9->getSelectedRadiusId(), "A20");
    EXPECT_EQ(a9->possibleMaterials(), a20->possibleMaterials());
    EXPECT_EQ(a9->states(), a20->states());
    EXPECT_EQ(a9->oldSelectedMaterial(), a20->getPossibleMaterial("metal"));

    // Design A has the radii 9, 17 and 20 but not 18, so the main wheel answers for itself.
    a9->selectedDiskSize = 18;
    EXPECT_EQ(a9->getSelectedRadiusId(), "A9");
    EXPECT_EQ(a9->getPossibleMaterial("metal"), ownMetal);
    EXPECT_EQ(a9->oldSelectedMaterial(), ownMetal);
}

TEST_F(Wheels, AStateFollowsTheUserAcrossSizes) {
    a9->selectedDiskSize = 20;
    a9->setSelectedState(a9->getState("neon"));
    EXPECT_EQ(slot->selectedStateName, "neon");
    for (const int size : {9, 17, 18, 20}) {
        a9->selectedDiskSize = size;
        EXPECT_EQ(a9->selectedState(), a9->getState("neon")) << size;
    }
    // The name "neon" belongs to design A's choice, so B does not pick it up although it has a
    // state of that name.
    EXPECT_FALSE(b17->selectedState());

    a9->setSelectedState(nullptr);
    EXPECT_FALSE(slot->selectedStateName || a9->selectedState() || a17->selectedState());

    factory->setSelectedState(factory->getState("neon"));
    EXPECT_TRUE(factory->selectedState());
}

} // namespace
} // namespace gearwick
