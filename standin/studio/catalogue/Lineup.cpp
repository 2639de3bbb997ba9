/*
 * Builds the plans of three cars: a coupe, a hatchback and an off-roader. Each public function
 * fills in the car's data and design, chooses how slots are packed, then lists the slots with
 * their choices. standardSlots() and wheels() lay the base, and offer() then adds to it by slot
 * type, so the base has to be in place first. Add-ons are handed over as functions of a Shell, so
 * much of this is description, not finished shapes.
 */
#include "standin/studio/catalogue/Lineup.h"

#include "standin/studio/model/Coupe.h"
#include "standin/studio/model/Fittings.h"
#include "standin/studio/model/Vinyls.h"

namespace standin::studio {

namespace {

constexpr int MODEL_YEAR = 2026;
constexpr char FACTORY[] = "{factory}";

// Fields that a wheel design leaves out keep their defaults. Those it names must stay in the order
// of their declaration, as C++ demands of designated initialisers.
WheelDesign star() {
    return {"Star", "orvex", {.spokes = 5, .width = 0.034f, .dish = 0.04f}};
}

// Many spokes call for thin ones: 14 of 0.012 add up to 0.168, about as much as the 5 of 0.034 in
// star(), which make 0.17.
WheelDesign turbine() {
    return {"Turbine", "orvex", {.spokes = 14, .width = 0.012f, .twist = 0.45f, .dish = 0.02f}};
}

WheelDesign lattice() {
    return {"Lattice",
            "kalten",
            {.spokes = 9, .width = 0.009f, .fork = 0.046f, .forkStart = 0.35f, .bareFinish = Finish::Bronze}};
}

WheelDesign stance() {
    return {"Stance", "kalten", {.spokes = 6, .width = 0.024f, .dish = 0.045f, .bareFinish = Finish::DarkAlloy}};
}

// The factory wheel comes first, then the designs in turn, each in all the sizes. Three designs in
// three sizes make 1 + 9 = 10 choices.
SlotPlan wheels(Choice factory, const std::vector<WheelDesign>& designs, const std::vector<int>& sizes) {
    SlotPlan slot{"disks", {std::move(factory)}};
    for (const WheelDesign& design : designs)
        for (const int inches : sizes)
            slot.choices.push_back(brandWheel(design, inches));
    return slot;
}

/// What every car has from the factory.
std::vector<SlotPlan> standardSlots(const Design& design, const SolidsMaker& fixtures = {}) {
    // The type strings are keys that offer() compares exactly, so a later offer has to spell them
    // as here, "mirors" included, or it makes a second slot. `fixtures` goes to the body alone and
    // stays empty for a car that passes none.
    return {
        {"shadow", {shadow()}},
        {"black", {chassis()}},
        {"body", {body(fixtures)}},
        {"windows", {windows()}},
        {"front_bumper", {panel("default", FACTORY, Panel::FrontBumper, design.frontBumper)}},
        {"rear_bumper",
         {panel("default", FACTORY, Panel::RearBumper, design.rearBumper,
                [](const Shell& shell) { return exhausts(shell, 1); })}},
        {"front_lights", {lamps("default", FACTORY, Panel::FrontLights, design.frontLights)}},
        {"rear_lights", {lamps("default", FACTORY, Panel::RearLights, design.rearLights)}},
        {"mirors", {addOn("default", FACTORY, doorMirrors)}},
        {"neon", {underglow("halo", "Halo", true), underglow("sills", "Sills", false)}},
    };
}

// Adds to the slot of this type, or makes one at the end if there is none. New choices go behind
// those already there, so a factory part stays first. insert() may move the slots in memory, hence
// the iterator is taken anew from its result.
void offer(CarPlan& plan, const QString& type, const std::vector<Choice>& choices) {
    auto slot = std::ranges::find(plan.slots, type, &SlotPlan::type);
    if (slot == plan.slots.end())
        slot = plan.slots.insert(slot, {type});
    slot->choices.insert(slot->choices.end(), choices.begin(), choices.end());
}

// The slots for bumpers and lights exist by now, so their new choices become alternatives to the
// factory parts. "motor_cover" is not a standard slot: the offer itself makes it, and so has to
// bring the default along, ahead of the others.
void offerCoupePanels(CarPlan& plan) {
    offer(plan, "front_bumper",
          {panel("sport", "Sport", Panel::FrontBumper, coupeSportFront(),
                 [](const Shell& shell) { return splitter(shell, 0.025f); }),
           panel("race", "Race", Panel::FrontBumper, coupeRaceFront(),
                 [](const Shell& shell) { return splitter(shell, 0.08f); })});
    offer(plan, "rear_bumper", {panel("sport", "Sport", Panel::RearBumper, coupeSportRear(), [](const Shell& shell) {
              return exhausts(shell, 2) + diffuser(shell);
          })});
    offer(plan, "motor_cover",
          {panel("default", FACTORY, Panel::Hood, {}), panel("louvred", "Louvred", Panel::Hood, coupeVentedHood()),
           panel("carbon", "Carbon", Panel::Hood, coupeCarbonHood())});
    offer(plan, "front_lights", {lamps("rings", "Rings", Panel::FrontLights, coupeRingLights())});
    offer(plan, "rear_lights", {lamps("smoked", "Smoked", Panel::RearLights, coupeSmokedRearLights())});
}

void offerCoupeAddOns(CarPlan& plan) {
    // `blades` serves twice, as the carbon skirts and within the street pack, so a change to it
    // alters both.
    const auto skirts = [](const Shell& shell) { return sideSkirts(shell, 0.05f, Finish::Paint); };
    const auto blades = [](const Shell& shell) { return sideSkirts(shell, 0.075f, Finish::Carbon); };
    const auto lowWing = [](const Shell& shell) { return wing(shell, -1.98f, 0.11f, 0.7f, Finish::Paint); };
    const auto highWing = [](const Shell& shell) { return wing(shell, -1.98f, 0.28f, 0.84f, Finish::Carbon); };
    offer(plan, "sides", {addOn("sport", "Sport", skirts), bareAddOn("carbon", "Carbon", blades)});
    offer(plan, "spoiler_back",
          {addOn("ducktail", "Ducktail", ducktail), addOn("touring", "Touring", lowWing),
           bareAddOn("gt", "GT wing", highWing)});
    offer(plan, "mirors", {bareAddOn("race", "Race", racingMirrors)});
    offer(plan, "air_intake_motor", {addOn("scoop", "Scoop", hoodScoop)});

    // This pack is given no shape but points at parts by slot type and id. Both have to match
    // offers above: "sport" in "sides", and "gt" in "spoiler_back".
    const Choice linked{{.folder = "track", .name = "Track", .linked = {{"sides", "sport"}, {"spoiler_back", "gt"}}}};
    Choice street = addOn("street", "Street",
                          [=](const Shell& shell) { return blades(shell) + ducktail(shell) + hoodScoop(shell); });
    // The pack's own shape holds skirts, a ducktail and a scoop, so it rules out the three slots
    // that would put such parts in the same places.
    street.part.excludedSlots = {"sides", "spoiler_back", "air_intake_motor"};
    // The app tints the subparts of a pack, so its trim would be of no use.
    street.photograph = [whole = street.photograph](Part& part, Workshop& shop) {
        // `whole` is a copy of the function taken before the assignment, so this does not call
        // itself. It has to run first, because the subparts are cleared from what it leaves in the
        // part.
        whole(part, shop);
        part.subparts.clear();
    };
    offer(plan, "packs", {linked, street});
}

} // namespace

CarPlan coupePlan() {
    CarPlan plan{{.id = "velmora-strale",
                  .brand = "velmora",
                  .model = "Strale GT",
                  .year = MODEL_YEAR,
                  .order = 1,
                  .hasExtraMaterials = true,
                  .minSuspension = -8,
                  .maxSuspension = 8,
                  .factoryColors = {{"red", 0xD0141C},
                                    {"blue", 0x1A5FD0},
                                    {"yellow", 0xFFC20E},
                                    {"green", 0x14684A},
                                    {"silver", 0xC4C9D0},
                                    {"white", 0xFFFFFF},
                                    {"black", 0x1C1D21}}},
                 coupeDesign()};
    // Asked with a slot type: "disks" gives Packed, while "body", for one, gives Single.
    plan.packing = [](const QString& slot) {
        return slot == "disks" || slot == "masks" ? Packing::Packed : Packing::Single;
    };
    plan.slots = standardSlots(plan.design);
    // Added directly, as standardSlots() makes no "disks". It has to precede the offer of the
    // posable wheel, which would otherwise make a slot of its own and leave the car with two.
    plan.slots.push_back(wheels(factoryWheel({.spokes = 5, .width = 0.014f, .fork = 0.04f, .forkStart = 0.15f}, 20),
                                {star(), turbine(), lattice()}, {19, 20, 21}));
    offer(plan, "disks", {posableWheel(stance(), 20)});
    offerCoupePanels(plan);
    offerCoupeAddOns(plan);
    offer(plan, "aerography",
          {vinyl("stripes", "Twin stripes", twinStripes()), vinyl("sweep", "Sweep", sideSweep(plan.design)),
           vinyl("chequers", "Chequers", chequers(plan.design)), vinyl("roundel", "Roundel", roundel(plan.design))});
    return plan;
}

CarPlan hatchbackPlan() {
    CarPlan plan{{.id = "velmora-pico",
                  .brand = "velmora",
                  .model = "Pico RS",
                  .year = MODEL_YEAR,
                  .order = 2,
                  .minSuspension = -6,
                  .maxSuspension = 6,
                  .factoryColors = {{"yellow", 0xFFBE0A},
                                    {"orange", 0xF2640F},
                                    {"blue", 0x1E8FE0},
                                    {"purple", 0x6A35A8},
                                    {"white", 0xFFFFFF},
                                    {"black", 0x1C1D21}}},
                 hatchbackDesign()};
    plan.packing = [](const QString&) { return Packing::Single; };
    plan.slots = standardSlots(plan.design);
    plan.slots.push_back(wheels(factoryWheel({.spokes = 5, .width = 0.017f, .fork = 0.065f, .forkStart = 0.4f}, 18),
                                {star(), lattice()}, {18, 19}));
    // The standard slots hold no spoiler, so this offer makes the slot, and the rally wing is its
    // sole choice.
    offer(plan, "spoiler_top", {bareAddOn("rally", "Rally", [](const Shell& shell) {
              return wing(shell, -1.62f, 0.09f, 0.6f, Finish::Carbon);
          })});
    offer(plan, "sides",
          {addOn("sport", "Sport", [](const Shell& shell) { return sideSkirts(shell, 0.05f, Finish::Paint); })});
    offer(plan, "aerography",
          {vinyl("stripes", "Twin stripes", twinStripes()), vinyl("chequers", "Chequers", chequers(plan.design))});
    return plan;
}

CarPlan offRoaderPlan() {
    CarPlan plan{{.id = "torvane-ridge",
                  .brand = "torvane",
                  .model = "Ridge",
                  .year = MODEL_YEAR,
                  .order = 3,
                  .minSuspension = -10,
                  .maxSuspension = 10,
                  .factoryColors = {{"blue", 0x2466B8},
                                    {"green", 0x4F6B45},
                                    {"brown", 0x7A5236},
                                    {"gray", 0x737A82},
                                    {"white", 0xFFFFFF},
                                    {"black", 0x1C1D21}}},
                 offRoaderDesign()};
    plan.packing = [](const QString&) { return Packing::Packed; };
    // `roofRails` is passed as a function, not called here. It reaches body(), so the rails belong
    // to the body and are no choice of their own.
    plan.slots = standardSlots(plan.design, roofRails);
    plan.slots.push_back(wheels(factoryWheel({.spokes = 6, .width = 0.017f, .fork = 0.03f, .dish = 0.02f}, 21),
                                {turbine(), lattice()}, {20, 22}));
    offer(plan, "spoiler_top", {addOn("box", "Roof box", roofBox)});
    offer(plan, "aerography", {vinyl("sweep", "Sweep", sideSweep(plan.design))});
    return plan;
}

} // namespace standin::studio
