/*
 * Checks the rules that order parts in menus, prepare a car for editing and carry colours across
 * changes of material. The helpers build small cars in memory from named parts and slots. The
 * rules change these objects in place, so the tests keep pointers to parts and slots and look at
 * them again afterwards.
 */
#include "model/cars/Car.h"
#include "model/editing/CarPreparation.h"
#include "model/editing/MenuRules.h"
#include "model/editing/PaintRules.h"
#include "model/parts/Part.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"

#include <gmock/gmock.h>

namespace gearwick {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Every material but "metal" is created with the flag set, which makes "metal" the bare one in the
// paint tests. The list must not be empty, because its first entry becomes the selected material.
std::shared_ptr<Part> partNamed(const QString& name, const QStringList& materials = {"glossy"}) {
    auto part = std::make_shared<Part>();
    part->id = name;
    part->name = name;
    for (const QString& material : materials)
        part->addPossibleMaterial(std::make_shared<PartMaterial>(material, material != "metal"));
    part->selectedMaterial = part->possibleMaterials().front();
    return part;
}

std::shared_ptr<PartSlot> slotWith(Car& car, const QString& name, const std::vector<std::shared_ptr<Part>>& parts) {
    auto slot = std::make_shared<PartSlot>(name);
    // Taken before the slot is added, so the first slot gets layer 0, the second 1 and so on. No
    // part is selected here; a test that needs one sets it.
    slot->layerIndex = static_cast<int>(car.possiblePartSlots().size());
    for (const auto& part : parts)
        slot->addPossiblePart(part);
    car.addPossiblePartSlot(slot);
    return slot;
}

QStringList namesOf(const PartSlot::Parts& parts) {
    QStringList names;
    for (const auto& part : parts)
        names << part->name;
    return names;
}

TEST(MenuRules, FactoryPartsLeadAndNumbersCountAsNumbers) {
    PartSlot::Parts parts;
    // Plain text order would put "Sport 10" before "Sport 2" and "B 1" before "B-1". The last two
    // count as equal, so they show that the sort is stable.
    for (const QString name : {"Sport 10", "sport", "Sport 2", "Alpha", "{factory}", "Sport", "B-1", "B 1"})
        parts.push_back(partNamed(name));
    sortByName(parts);
    // Capitals come before small letters; names of the same letters and number keep their order.
    EXPECT_THAT(namesOf(parts),
                ElementsAre("{factory}", "Alpha", "B-1", "B 1", "Sport", "Sport 2", "Sport 10", "sport"));
}

TEST(CarPreparation, TheWindowsOfferFourTintsAndARestoredTintStaysChosen) {
    // 0.4 equals one of the offered tints, and 1.0 is the untinted window.
    for (const double restored : {0.4, 1.0}) {
        SCOPED_TRACE(restored);
        Car car;
        const auto window = partNamed("{factory}");
        const auto windows = slotWith(car, "windows", {window});
        // The restored tint sits on the factory part itself, as the slot has no tinted copies
        // before the preparation.
        window->setBrightness(restored);
        windows->selectedPart = window;

        prepareForEditing(car);

        EXPECT_THAT(namesOf(windows->possibleParts),
                    ElementsAre("{factory}", "{factory} 70%", "{factory} 40%", "{factory} 15%", "{factory} 0%"));
        // The factory part goes back to full brightness, and the selection moves to the copy with
        // the restored tint. For 0.4 that is another object with the same id; for 1.0 the factory
        // part stays selected.
        EXPECT_EQ(window->brightness(), 1);
        EXPECT_EQ(windows->selectedPart->brightness(), restored);
        EXPECT_EQ(windows->selectedPart->id, window->id);
        EXPECT_EQ(windows->selectedPart == window, restored == 1.0);
    }
}

TEST(CarPreparation, TheWholeCarSlotComesFirstWithTheMaterialsThatTheCarHas) {
    for (const bool featuresNew : {false, true}) {
        Car car;
        car.carFeaturesNew = featuresNew;
        // The car has no slots of its own, so the slot at the front can only come from the
        // preparation.
        prepareForEditing(car);
        const auto& all = car.editablePartSlots().front();
        EXPECT_EQ(all->name(), "ALL");
        EXPECT_TRUE(all->dummy);
        QStringList materials;
        for (const auto& material : all->selectedPart->possibleMaterials())
            materials << material->name;
        EXPECT_THAT(materials, ElementsAreArray(featuresNew ? QStringList{"glossy", "mate", "white", "redblack"}
                                                            : QStringList{"glossy", "mate"}));
        EXPECT_EQ(all->selectedPart->selectedMaterial->name, "glossy");
    }
}

TEST(PaintRules, BareMetalKeepsTheColourForThePaintThatFollows) {
    Car car;
    // "glossy" stands first and is therefore the material the bumper starts with.
    const auto bumper = slotWith(car, "front_bumper", {partNamed("Sport", {"glossy", "metal", "mate"})});
    bumper->selectedPart = bumper->possibleParts.front();
    bumper->selectedColor = PartColor::withValue(0xFF0000);
    const auto material = [&](const QString& name) { return bumper->selectedPart->getPossibleMaterial(name); };

    chooseMaterial(*bumper, material("metal"));
    EXPECT_TRUE(bumper->selectedColor->isNoColor);
    EXPECT_EQ(bumper->selectedColor->value, PartColor::NO_COLOR);
    // Leaving bare metal brings back the red that was held while the slot showed no colour.
    chooseMaterial(*bumper, material("glossy"));
    EXPECT_EQ(bumper->selectedColor->value, 0xFF0000u);

    // Once back, the colour is no longer held: painting and another paintable material keep the new paint.
    paintSlot(car, bumper, *PartColor::withValue(0x0000FF));
    chooseMaterial(*bumper, material("mate"));
    EXPECT_EQ(bumper->selectedColor->value, 0x0000FFu);
    // A second bare material in a row holds on to the paint of before the first.
    chooseMaterial(*bumper, material("metal"));
    // The slot's colour is already NO_COLOR at this point. Holding that instead would lose the
    // blue for good.
    chooseMaterial(*bumper, material("metal"));
    chooseMaterial(*bumper, material("glossy"));
    EXPECT_EQ(bumper->selectedColor->value, 0x0000FFu);

    const auto wheels = slotWith(car, "disks", {partNamed("Star", {"glossy", "metal"})});
    wheels->selectedPart = wheels->possibleParts.front();
    wheels->selectedColor = PartColor::untinted();
    // No bare metal was chosen on this slot before, so there is no held colour to return and the
    // slot ends with NO_COLOR.
    chooseMaterial(*wheels, wheels->selectedPart->getPossibleMaterial("glossy"));
    EXPECT_EQ(wheels->selectedColor->value, PartColor::NO_COLOR) << "a painted wheel loses the mark of bare metal";
}

} // namespace
} // namespace gearwick
