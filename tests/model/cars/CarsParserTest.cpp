/*
 * Checks how a car's JSON description and its list of components become a Car with slots, parts,
 * materials and pictures, and how a saved tuning is laid over that. The fixture keeps both
 * documents as members, so a test can edit them and call parse() again, which replaces the car.
 * Tests of single rules come first, then saving and parsing again, and finally input that must be
 * refused. The expected values depend on the two JSON texts below, so a change to an entry there
 * can affect several tests.
 */
#include "model/cars/CarsParser.h"

#include "model/core/Constants.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartDisk.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlot.h"
#include "model/tunings/TuningJson.h"
#include "support/RuntimeFixture.h"

namespace gearwick {
namespace {

// The settings give each slot its layer and options, while the components at the end are the
// factory selection. The entry "unknown" matches no component on purpose: it is skipped in the
// normal case, and one of the error cases adds a part with that id.
constexpr auto DESCRIPTION = R"({
    "_id": "c1", "make": "Alder", "year": "2015", "folderName": "My Car", "minSuspension": -5, "maxSuspension": 20,
    "images": {"main": "http://pics/main.png", "slides": ["http://pics/slide.png"]},
    "factoryColors": [{"name": "red", "value": "ff0000"}, {"name": "white", "value": "FFFFFF"}],
    "masks": [{"_id": "m1", "state": "cm1", "componentTypes": ["body"], "files": {"metal": ["m000_1_1.png"]}}],
    "settings": [
        {"componentType": "packs", "layerNumber": 20, "isEditable": true},
        {"componentType": "shadow", "layerNumber": 1},
        {"componentType": "body", "layerNumber": 3, "sortKey": 0},
        {"componentType": "aerography", "layerNumber": 5, "isEditable": true, "isMandatory": true},
        {"componentType": "windows", "layerNumber": 7, "isEditable": true},
        {"componentType": "front_bumper", "layerNumber": 9, "isEditable": true, "sortKey": 4, "size": 1.5},
        {"componentType": "sides", "layerNumber": 11, "isEditable": true},
        {"componentType": "wings", "layerNumber": 13},
        {"componentType": "disks", "layerNumber": 15, "isEditable": true},
        {"componentType": "podium", "layerNumber": 30}, {"componentType": "pipe", "layerNumber": 31}],
    "components": [{"component": "body", "color": "ff0000", "material": "glossy"}, {"component": "shadow"},
                   {"component": "bumper", "material": "mate"}, {"component": "unknown"}]
})";

// The keys under "files" are materials and the numbers in a file name carry the frame and
// position, as in f000_77_5.png. Several entries are irregular on purpose: a Thumbs.db, empty file
// lists, a link to the missing "gone", and wheel sizes given once as a number and once as a
// string.
constexpr auto COMPONENTS = R"([
    {"_id": "podium", "type": "podium"},
    {"_id": "shadow", "type": "shadow", "name": "s", "folderName": "default",
     "files": {"metal": ["s000_10_0.png", "Thumbs.db", "2_4.gwk"]}},
    {"_id": "body", "type": "body", "name": "Body  ", "folderName": "default",
     "files": {"glossy": ["b000_0_0.png"], "mate": [], "white": []}},
    {"_id": "stripe", "type": "aerography", "name": "Stripe", "files": {"glossy": []}},
    {"_id": "flame", "type": "aerography", "name": "Flame", "files": {"glossy": []}},
    {"_id": "glass", "type": "windows", "name": "Glass", "files": {"glossy": []}},
    {"_id": "bumper", "type": "front_bumper", "name": "Sport", "folderName": "sport 1",
     "files": {"glossy": ["f000_77_5.png", "f001_0_0.png"], "mate": ["f002_9_9.png"], "metal": []},
     "linked": ["skirt"], "states": {"empty": {}, "lights": {"type": "addition", "files": {"metal": ["l000_0_0.png"]}}},
     "nesteds": [{"position": 3, "folderName": "lip", "files": {"glossy": ["n000_0_0.png"]}}]},
    {"_id": "spare", "type": "front_bumper", "name": "Spare", "files": {"glossy": [], "mate": []}},
    {"_id": "skirt", "type": "sides", "name": "Skirt", "folderName": "skirt", "files": {"white": ["k000_0_0.png"]}},
    {"_id": "wide", "type": "wings", "name": "Wide", "folderName": "wide", "files": {"glossy": ["w000_0_0.png"]}},
    {"_id": "kit", "type": "packs", "name": "Kit", "additionalTypes": [], "linked": ["wide", "skirt", "gone"],
     "nesteds": [{"position": 1, "folderName": "disks", "files": {}}]},
    {"_id": "star19", "type": "disks", "name": "Star", "folderName": "star19", "properties": {"size": 19},
     "files": {"glossy": [], "metal": []},
     "states": {"cm1": {"files": {"glossy": [], "metal": ["c000_0_0.png"]}}, "cm2": {}, "neon": {}}},
    {"_id": "star17", "type": "disks", "name": "Star", "folderName": "star17", "properties": {"size": "17"},
     "files": {"glossy": []}, "states": {"cm1": {"files": {"glossy": ["c000_0_0.png"]}}, "neon": {}}}
])";

/// Every copy of `value` in which one member, at any depth, is `replacement`.
std::vector<QJsonValue> mutationsOf(const QJsonValue& value, const QJsonValue& replacement) {
    // The first result replaces the whole value. A scalar ends the recursion there, because
    // toArray() and toObject() are empty for it. For {"a": [1]} the results are the replacement r
    // itself, {"a": r} and {"a": [r]}.
    std::vector<QJsonValue> mutations{replacement};
    // The container is taken by value, so each key starts from an unchanged copy, and the loop
    // overwrites the same key each time. That is what keeps the copies to one changed member.
    const auto mutateMember = [&](auto container, const auto& key) {
        for (const QJsonValue& mutated : mutationsOf(container[key], replacement)) {
            container[key] = mutated;
            mutations.emplace_back(container);
        }
    };
    for (qsizetype index = 0; index < value.toArray().size(); ++index)
        mutateMember(value.toArray(), index);
    for (const QString& key : value.toObject().keys())
        mutateMember(value.toObject(), key);
    return mutations;
}

class CarParsing : public test::RuntimeFixture {
protected:
    // Without a tuning the factory selection of the description applies; with one, the tuning
    // takes its place.
    void parse(const std::optional<QJsonValue>& tuning = std::nullopt) {
        car = CarsParser().parseObject(description, {}, components, tuning);
    }

    /// Opens a tuning of a blue body and these further entries.
    void parseTuning(const QString& entries) {
        // The body's colour "ff" is 0x0000FF, which is none of the factory colours, so a colour
        // taken from the body can be told from the others. `entries` must hold at least one JSON
        // object, since a comma is written before it.
        parse(json::parse(R"({"components": [{"component": "body", "color": "ff", "material": "glossy"},)" + entries +
                          "]}")
                  .value());
    }

    // The slot has to exist, as the pointer is dereferenced unchecked. References from here and
    // from firstPart() belong to the current car and must not be used after another parse().
    PartSlot& slot(const QString& name) const { return *car->getPossiblePartSlot(name); }
    Part& firstPart(const QString& slotName) const { return *slot(slotName).possibleParts.at(0); }
    static QString firstUrl(const Part& part) { return part.possibleMaterials().at(0)->images().at(0)->url; }

    QJsonObject description = json::parse(DESCRIPTION)->toObject();
    QJsonArray components = json::parse(COMPONENTS)->toArray();
    // The space in the car's folder is encoded, whereas the expected paths below leave the one in
    // the part folder "sport 1" as it is.
    const QString images = constants().IMAGES_URL + "My%20Car/";
    std::shared_ptr<Car> car;
};

TEST_F(CarParsing, ACarOfAListHasItsFieldsAndColoursButNoSlots) {
    car = CarsParser().parseObjects(QJsonArray{description}).at(0);

    EXPECT_EQ(car->year, 2015);
    EXPECT_EQ(car->path, "Cars/My%20Car/");
    EXPECT_EQ(car->featuredImageUrl, "http://pics/slide.png");
    EXPECT_TRUE(car->possiblePartSlotsSorted().empty());

    // Writing to a colour from one call must not show in the next: red is still 0xFF0000
    // afterwards, so each call has to hand out colours of its own. The custom colour comes first,
    // ahead of the two factory ones, which makes three.
    car->possiblePartColors().at(1)->value = 0;
    const Car::Colors palette = car->possiblePartColors();
    ASSERT_EQ(palette.size(), 3u);
    EXPECT_TRUE(palette[0]->isCustom);
    EXPECT_EQ(palette[1]->value, 0xFF0000u);
    EXPECT_EQ(palette[2]->value, PartColor::WHITE);
}

TEST_F(CarParsing, BuildsMaterialsAndPicturesAtTheFrameStep) {
    parse();
    const Part& bumper = firstPart("front_bumper");
    const QString bumperPath = images + "front_bumper/sport 1/";

    EXPECT_EQ(bumper.imageUrl, bumperPath + "sport 1_big.png");
    EXPECT_EQ(firstUrl(bumper), bumperPath + "glossy/f000_77_5.png");
    // The glossy list has two files, f000 and f001, but only the first falls on the frame step.
    EXPECT_EQ(bumper.getPossibleMaterial("glossy")->images().size(), 1u);
    EXPECT_FALSE(bumper.getPossibleMaterial("metal")->isPaintable);
    // The front bumper's x comes from the second number in f000_77_5.png.
    EXPECT_EQ(car->frontBumperX, 77);

    ASSERT_EQ(bumper.subparts.size(), 1u) << "a part with files of its own ignores its links";
    EXPECT_EQ(firstUrl(*bumper.subparts[0]), bumperPath + "nesteds/lip/glossy/n000_0_0.png");
    EXPECT_EQ(bumper.subparts[0]->subposition, PartSubposition::HIGHEST_LAYER);
    // The state "empty" has no content and is left out, so only "lights" remains.
    ASSERT_EQ(bumper.states().size(), 1u);
    EXPECT_TRUE(bumper.getState("lights")->isAdditionState);
    EXPECT_EQ(firstUrl(*bumper.getState("lights")), bumperPath + "states/lights/metal/l000_0_0.png");

    EXPECT_EQ(firstPart("body").name, "Body ");
    EXPECT_EQ(firstPart("body").imageUrl, constants().IMAGES_URL + "body_big.png");
    EXPECT_EQ(firstUrl(firstPart("masks")), images + "masks/disks/cm1/metal/m000_1_1.png");

    const auto shadow = firstPart("shadow").selectedMaterial;
    EXPECT_EQ(shadow->images().size(), 3u);
    // The 10 in s000_10_0.png becomes -42, a shift of -52. The picture for 4 stands at -52, which
    // is the same shift applied to 0.
    EXPECT_EQ(shadow->getImage(0)->x, -42);
    EXPECT_EQ(shadow->getImage(4)->x, -52);
    EXPECT_TRUE(shadow->getImage(0)->isDefault());

    // The same kind of picture reacts to touch in the part itself, but not in a nested part or in
    // the shadow.
    EXPECT_TRUE(bumper.getPossibleMaterial("glossy")->getImage(0)->touchable());
    EXPECT_FALSE(bumper.subparts[0]->possibleMaterials()[0]->getImage(0)->touchable());
    EXPECT_FALSE(shadow->getImage(0)->touchable());
}

TEST_F(CarParsing, NewMaterialsNeedTheFeatureUnlessTheyAreLinked) {
    parse();
    // The body lists "white" files, yet the material is held back until the description switches
    // on the feature "new". The kit gets its white from the linked skirt and needs no such switch.
    EXPECT_FALSE(firstPart("body").getPossibleMaterial("white"));
    EXPECT_TRUE(firstPart("packs").getPossibleMaterial("white"));

    description["features"] = QJsonObject{{"new", true}};
    parse();
    EXPECT_TRUE(firstPart("body").getPossibleMaterial("white"));
}

TEST_F(CarParsing, ALinkedPartIsMadeOfOthersAndTakesOverTheirSlots) {
    parse();
    const Part& kit = firstPart("packs");

    // The kit has no files, so the pictures of the linked skirt serve as its own, while the wings
    // become a subpart. The link to "gone" finds no component and is passed over.
    EXPECT_EQ(firstUrl(kit), images + "sides/skirt/white/k000_0_0.png");
    // The sides and wings come from the linked parts. With additionalTypes empty, the disks can
    // only come from the nested entry in the folder "disks".
    EXPECT_EQ(kit.excludedPartSlotsNames, (QStringList{"disks", "sides", "wings"}));
    ASSERT_EQ(kit.subparts.size(), 2u);
    EXPECT_EQ(firstUrl(*kit.subparts[1]), images + "wings/wide/glossy/w000_0_0.png");
    EXPECT_EQ(kit.subparts[1]->subposition, PartSubposition::ABOVE_PARENT_LAYER);
}

TEST_F(CarParsing, TheStatesOfAWheelWithManyComeFromTheSecondBaseAndAreCachedWithTheCar) {
    parse();
    // star17 and star19 share a name and form one part with two sizes. The smaller size is in use
    // until selectedDiskSize changes, so the first state is read from star17.
    auto& wheel = dynamic_cast<PartDisk&>(firstPart("disks"));
    EXPECT_EQ(firstUrl(*wheel.getState("cm1")), images + "disks/star17/states/cm1/glossy/c000_0_0.png");

    wheel.selectedDiskSize = 19;
    // The state has to be fetched again after the change of size, because it now comes from
    // star19. There the glossy list of cm1 is empty, so the state offers no glossy material.
    const auto state = wheel.getState("cm1");
    // The same tail ends both the address and the path of the cached file, so the %20 stays
    // encoded on disk too.
    const QString tail = "My%20Car/disks/star19/states/cm1/metal/c000_0_0.png";
    EXPECT_FALSE(state->getPossibleMaterial("glossy"));
    EXPECT_TRUE(firstUrl(*state).endsWith("/cars2/" + tail));
    EXPECT_EQ(state->selectedMaterial->getImage(0)->localFile(), temporaryPath("cache/Cars/" + tail));
}

TEST_F(CarParsing, SettingsConfigureTheSlotsAndTheMenuPutsChoicesFirst) {
    parse();
    QStringList menu;
    for (const auto& entry : car->editablePartSlots())
        menu.append(entry->name());

    // The two slots with two parts each come first. The body and the masks are at the end, and the
    // shadow, podium and pipe do not appear.
    EXPECT_EQ(menu.join(' '), "front_bumper aerography windows disks sides wings packs body masks");
    EXPECT_EQ(slot("front_bumper").sortKey, 4);
    EXPECT_EQ(slot("front_bumper").sizeInMegabytes, 1.5);
    // For some slots the settings are overruled: the body's sortKey 0 becomes 999 and it is
    // editable without being marked so, while the vinyls are not mandatory although their setting
    // says they are.
    EXPECT_EQ(slot("body").sortKey, 999);
    EXPECT_TRUE(slot("body").isEditable);
    EXPECT_FALSE(slot("aerography").isMandatory);
    EXPECT_FALSE(slot("disks").isAffectedBySuspension);
}

TEST_F(CarParsing, TheMasksAlwaysGetALayerOfTheirOwn) {
    parse();
    // The slots are looked up by layer number here, not by position in a list.
    EXPECT_EQ(car->possiblePartSlots().at(20)->name(), "packs");
    // Without a setting the masks go to 22, above the packs at 20, and the maximum is one more,
    // 23. The podium at 30 and the pipe at 31 do not raise it.
    EXPECT_EQ(slot("masks").layerIndex, 22);
    EXPECT_EQ(car->maxPartSlotLayerIndex, 23);

    // toArray() returns a copy, so the longer array has to be assigned back to the description.
    description["settings"] = description["settings"].toArray()
                              << QJsonObject{{"componentType", "masks"}, {"layerNumber", 25}};
    parse();
    EXPECT_EQ(slot("masks").layerIndex, 25);
    EXPECT_EQ(car->maxPartSlotLayerIndex, 26);
    // With slots stored by layer, two on the same layer would leave fewer entries here than in the
    // sorted list.
    EXPECT_EQ(car->possiblePartSlotsSorted().size(), car->possiblePartSlots().size());
}

TEST_F(CarParsing, TheFactorySelectionAppliesUnlessATuningReplacesIt) {
    parse();
    EXPECT_EQ(car->bodyPartColor->name, "red");
    // Body, shadow and bumper are selected; the fourth factory entry, "unknown", has no component.
    EXPECT_EQ(car->selectedPartSlotList().size(), 3u);
    EXPECT_EQ(slot("front_bumper").possibleParts[1]->selectedMaterial->name, "mate") << "like the slot's selected part";
    EXPECT_EQ(firstPart("wings").selectedMaterial->name, "glossy") << "like the body";

    parseTuning(R"({"component": "glass", "brightness": 0.4})");
    EXPECT_TRUE(car->bodyPartColor->isCustom);
    // A tuning replaces the factory selection as a whole and is not merged with it: the bumper is
    // missing from the entries, so its slot ends up empty.
    EXPECT_FALSE(slot("front_bumper").selectedPart);
    EXPECT_EQ(slot("windows").selectedPart->brightness(), 0.4);
}

TEST_F(CarParsing, AnEntryDecidesTheColourOfItsSlot) {
    struct Case {
        const char* members;
        std::uint32_t value;
        bool followsBody;
    };
    // The body is blue, 0x0000FF, in each case. "0" is a real black and not a missing colour,
    // white on a painted part turns into the body's value, and null makes the slot share the
    // body's colour.
    const Case cases[] = {
        {R"("color": "ff00")", 0x00FF00, false},
        {R"("color": "0")", 0x000000, false},
        {R"("color": "ffffff")", 0x0000FF, false},
        {R"("color": null)", 0x0000FF, true},
        {R"("color": "ff00", "material": "metal")", PartColor::UNTINTED, false},
        {R"("states": {"gone": {"active": true}})", PartColor::UNTINTED, false},
        {R"("states": {"lights": {"active": false}})", 0x0000FF, true},
    };
    for (const auto& [members, value, followsBody] : cases) {
        parseTuning(QString(R"({"component": "bumper", %1})").arg(members));
        EXPECT_EQ(slot("front_bumper").selectedColor->value, value) << members;
        // This compares pointers, not values. The "ffffff" row shows the difference: its value
        // equals the body's, but the slot has a colour object of its own and would not follow a
        // later change.
        EXPECT_EQ(slot("front_bumper").selectedColor == car->bodyPartColor, followsBody) << members;
        EXPECT_EQ(car->bodyPartColor->value, 0x0000FFu) << members;
    }

    // On the windows white stays white, unlike on the bumper above.
    parseTuning(R"({"component": "glass", "color": "ffffff"})");
    EXPECT_EQ(slot("windows").selectedColor->value, PartColor::WHITE);

    // A vinyl keeps its own colour, while a metal one leaves its slot without any, rather than white like the body.
    parseTuning(R"({"component": "stripe", "color": "ff00", "material": "metal"})");
    EXPECT_EQ(slot("aerography").selectedParts.value().at(0)->color->value, 0x00FF00u);
    EXPECT_TRUE(slot("aerography").selectedColor->isNoColor);
    EXPECT_EQ(slot("aerography").selectedColor->value, PartColor::NO_COLOR);
}

TEST_F(CarParsing, ASelectionSurvivesSavingAndParsingAgain) {
    parseTuning(R"({"component": "star19", "material": "glossy", "states": {"cm1": {"active": true}}},
                   {"component": "flame", "color": "ff00"}, {"component": "stripe"},
                   {"component": "bumper", "color": "123", "material": "mate"})");
    car->suspension = -12;
    const QJsonObject saved = TuningJson::saved(*car, "name", "token");
    parse(saved);
    // Comparing two saved forms covers the whole selection; the checks below name the members that
    // are easiest to lose.
    EXPECT_EQ(TuningJson::saved(*car, "name", "token"), saved);

    const auto& wheel = dynamic_cast<PartDisk&>(*slot("disks").selectedPart);
    // The wheel keeps the id of star17 although star19 was chosen, and the size 19 carries the
    // difference. The entry asked for glossy, but the active state cm1 of star19 has pictures in
    // metal alone.
    EXPECT_EQ(wheel.id, "star17");
    EXPECT_EQ(wheel.selectedDiskSize, 19);
    EXPECT_EQ(wheel.selectedMaterial->name, "metal");
    EXPECT_EQ(wheel.selectedState()->nameOfState, "cm1");

    const PartSlot::Parts vinyls = slot("aerography").selectedParts.value();
    ASSERT_EQ(vinyls.size(), 2u);
    EXPECT_EQ(vinyls[0]->color->value, 0x00FF00u);
    // The stripe was given no colour and comes back white, not in the blue of the body. The order
    // of the entries, flame before stripe, is kept as well.
    EXPECT_EQ(vinyls[1]->color->value, PartColor::WHITE);
    EXPECT_NE(vinyls[0]->saveIndex, vinyls[1]->saveIndex);
    EXPECT_FALSE(slot("aerography").selectedPart);
}

TEST_F(CarParsing, ARideHeightThatTheScrewCanSetIsKeptAndAnyOtherIsClamped) {
    // The stored number has its sign reversed, so 20 gives -20 and -5 gives 5. A value out of
    // reach is clamped to the range from -5 to 20: 21 becomes -21 and then -5, and -1e99 ends at
    // 20.
    const std::pair<double, int> cases[] = {{20, -20}, {-5, 5}, {21, -5}, {-12, 12}, {-1e99, 20}};
    for (const auto& [stored, expected] : cases) {
        parse(QJsonObject{{"suspension", stored}});
        EXPECT_EQ(car->suspension, expected) << stored;
    }
}

TEST_F(CarParsing, ACarThatCannotBeBuiltIsAnError) {
    // Each entry is broken in one way that its own text shows: no name, no additionalTypes, links
    // that yield no part, a type without settings, and a part that the factory selection picks but
    // that has no material.
    const char* const extraComponents[] = {
        R"({"type": "sides"})",
        R"({"type": "packs", "name": "no additional types"})",
        R"({"type": "sides", "name": "dangling", "linked": ["gone", "glass"]})",
        R"({"type": "spoiler_top", "name": "no settings"})",
        R"({"type": "sides", "name": "selected without a material", "_id": "unknown"})",
    };
    for (const char* extra : extraComponents) {
        // The sum is a new array, so each round adds its one broken entry to the intact
        // components.
        EXPECT_THROW(CarsParser().parseObject(description, {}, components + json::parse(extra).value()), ParseError)
            << extra;
    }
    EXPECT_THROW(CarsParser().parseObject(description, {}, QJsonObject()), ParseError);
    // Index 3 is the stripe, which leaves the car without a body.
    EXPECT_THROW(CarsParser().parseObject(description, {}, QJsonArray{components[3]}), ParseError) << "no body";
    description["images"] = QJsonObject{{"main", "http://pics/main.png"}};
    EXPECT_THROW(parse(), ParseError);
}

TEST_F(CarParsing, AnyValueOfTheWrongTypeGivesACarOrAParseError) {
    int refused = 0;
    const auto attempt = [&](const QJsonValue& someDescription, const QJsonValue& someComponents) {
        try {
            // The selection is also written out, so a car that was built from odd values has to be
            // complete enough to save. Any exception other than ParseError leaves the lambda and
            // fails the test.
            TuningJson::components(*CarsParser().parseObject(someDescription, {}, someComponents));
        } catch (const ParseError&) {
            ++refused;
        }
    };
    // The replacements mix null, numbers far beyond the range of an int, an array, and the names
    // of two real slots, which can pass as valid where a type is expected.
    for (const QJsonValue replacement : QJsonArray{QJsonValue(), -1e300, 1e300, "masks", "disks", QJsonArray{1}}) {
        for (const QJsonValue& mutated : mutationsOf(description, replacement))
            attempt(mutated, components);
        for (const QJsonValue& mutated : mutationsOf(components, replacement))
            attempt(description, mutated);
    }
    // Guards against a loop that tests nothing: if no mutation were refused, the changed values
    // would not be reaching the parser.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace gearwick
