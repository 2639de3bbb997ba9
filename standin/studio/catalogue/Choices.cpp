/*
 * Holds the recipes by which a car's parts are photographed. Each public function returns a
 * Choice: a described part and a function that photograph() calls later with the car's Workshop.
 * Such a function shoots reels, one for each pass, turns them into frames with framesOf(), and
 * sorts them into materials, subparts and states. Wheels are lit on their own first and then
 * mounted on the car, and the posable one also leaves its masks in the Workshop.
 */
#include "standin/studio/catalogue/Choices.h"

#include "standin/studio/geometry/Parallel.h"
#include "standin/studio/model/Fittings.h"

namespace standin::studio {

namespace {

constexpr char FACTORY_FOLDER[] = "default";
constexpr char FACTORY_NAME[] = "{factory}";
constexpr float CAMBER = 0.13f;
constexpr float OFFSET = 0.065f;
constexpr float STEERING = 0.42f;

// The name decides about colour as well: composite() leaves "metal" untinted and tints a part's
// other materials.
QString materialName(Pass pass) {
    switch (pass) {
    case Pass::Glossy:
        return "glossy";
    case Pass::Mate:
    case Pass::Lit: // The app gives neon a colour, and ignores "glossy" in a wheel's poses.
        return "mate";
    case Pass::Pearl:
        return "white";
    case Pass::TwoTone:
        return "redblack";
    default:
        return "metal";
    }
}

// Each pass must have been shot, or at() throws. The order matters, since composite() falls back
// on the first material when the wanted one is missing.
std::vector<Material> materials(const Reels& reels, const std::vector<Pass>& passes) {
    std::vector<Material> all;
    all.reserve(passes.size());
    for (const Pass pass : passes)
        all.push_back({materialName(pass), framesOf(reels.at(pass))});
    return all;
}

// Works on a copy, so that the caller's list, from which the materials are named, stays free of
// the trim.
std::vector<Pass> withTrim(std::vector<Pass> passes) {
    passes.push_back(Pass::Trim);
    return passes;
}

Subpart trim(const Reels& reels) {
    return {"trim", Subposition::AboveParent, materials(reels, {Pass::Trim})};
}

// No caller lists Pass::Backing among its passes, so the reels must come from a shoot with
// Highlights::OnBacking.
std::vector<Subpart> backingAndTrim(const Reels& reels) {
    return {{"backing", Subposition::BelowParent, materials(reels, {Pass::Backing})}, trim(reels)};
}

// A part may have no maker; calling an empty std::function would throw.
Solids made(const SolidsMaker& maker, const Workshop& shop) {
    return maker ? maker(shop.turntable.shell()) : Solids{};
}

/// Crops the head-on frames to the width by which the app centres the car.
void alignFrontBumper(Reels& reels) {
    // Every pass gets the same crop, so that paint, trim and backing still lie exactly on one
    // another.
    for (auto& [pass, reel] : reels)
        if (const auto headOn = reel.find(0); headOn != reel.end()) {
            Print& print = headOn->second;
            // The crop is given in the picture's own coordinates, so the old offset must be read
            // before it is replaced below. With a margin of 100 and an offset of 130 it starts at
            // -30, and copy() fills the 30 missing columns with transparent pixels.
            print.picture = print.picture.copy(FRONT_BUMPER_X - print.offset.x(), 0,
                                               LAYER_CANVAS.width() - 2 * FRONT_BUMPER_X, print.picture.height());
            print.offset.setX(FRONT_BUMPER_X);
        }
}

// Bakes the openness while the wheel stands alone, before it is mounted. The result can then be
// mounted in any number of poses without baking again.
Solids litWheel(const RimStyle& rim, int inches, const Workshop& shop, bool hasNeonTube = false) {
    Scene alone(wheel(rim, inches, shop.turntable.shell().design().tyreRadius, hasNeonTube));
    alone.bakeOpenness();
    return alone.solids();
}

// All wheels share the shadows that photograph() shot once for the car. Their layer is 0, below
// every slot.
Subpart tyreShadows(const Workshop& shop) {
    return {"contact", Subposition::Lowest, {{"metal", shop.tyreShadows}}};
}

Part wheelPart(const WheelDesign& design, int inches) {
    // A design named "Star" in 18 inches gets the folder "star18". Parts are looked up by folder,
    // so a name and size should occur only once in a slot.
    return {.folder = design.name.toLower() + QString::number(inches),
            .name = design.name,
            .wheelBrand = design.brand,
            .wheelRadius = inches};
}

Choice plainWheel(Part described, const RimStyle& rim, int inches) {
    // The rim and size are captured by value, because the recipe runs long after this call has
    // returned.
    return {std::move(described), [=](Part& part, Workshop& shop) {
                // Bare metal comes first and is thus what composite() shows when a fitting names
                // no material of this wheel.
                const std::vector passes{Pass::BareMetal, Pass::Glossy, Pass::Mate};
                const Scene wheels(mounted(litWheel(rim, inches, shop), shop.turntable.shell()));
                const Reels reels = shop.turntable.shootWheels(wheels, withTrim(passes));
                part.materials = materials(reels, passes);
                part.subparts = {tyreShadows(shop), trim(reels)};
            }};
}

// What one pose yields: the wheels in bare metal and with lit neon, and the mask that belongs to
// them.
struct PosedWheels {
    Reels reels;
    Reel mask;
};

PosedWheels shootPose(const Solids& wheel, const WheelPose& pose, const Turntable& turntable) {
    const Scene wheels(mounted(wheel, turntable.shell(), pose));
    return {turntable.shootWheels(wheels, {Pass::BareMetal, Pass::Lit}), turntable.shootMask(wheels)};
}

// The ids that make up a state's name; an id is empty where the wheel is in its neutral position.
struct PoseName {
    QString camber;
    QString offset;
    QString steering;

    // Joins the ids in a fixed order and drops empty ones: "cm2", "of2" and "trl" with neon give
    // "cm2-neon-of2-trl", and without camber and neon "of2-trl".
    QString joined(const QString& neon = {}) const {
        QStringList ids{camber, neon, offset, steering};
        ids.removeAll(QString());
        return ids.join('-');
    }
};

// Files one pose under its names. `own` supplies the frames up to tail-on, and `opposite` the ones
// that are mirrored.
void addPose(Part& part, Workshop& shop, const PoseName& name, const PosedWheels& own, const PosedWheels& opposite) {
    const auto material = [&](Pass pass) {
        return std::vector<Material>{{materialName(pass), framesOf(own.reels.at(pass), opposite.reels.at(pass))}};
    };
    part.states.push_back({name.joined("neon"), false, material(Pass::Lit)});
    // The neutral pose without neon is no state but the part's normal look, so it becomes the
    // materials and gets no mask.
    if (name.joined().isEmpty()) {
        part.materials = material(Pass::BareMetal);
        return;
    }
    part.states.push_back({name.joined(), false, material(Pass::BareMetal)});
    // The mask is filed once for the pose, under the name without "neon".
    shop.masks.push_back({.state = name.joined(), .frames = framesOf(own.mask, opposite.mask)});
}

} // namespace

std::vector<Frame> framesOf(const Reel& reel, const Reel& opposite) {
    std::vector<Frame> frames(FRAME_COUNT);
    // Each index writes only its own element, so the threads need no lock. Gaps are removed after
    // the loop, as erasing during it would move the other elements.
    parallelFor(frames.size(), [&](std::size_t n) {
        const int index = static_cast<int>(n);
        const bool isMirrored = index > FRAME_COUNT / 2;
        const Reel& source = isMirrored ? opposite : reel;
        // With 36 frames, frame 20 would be the mirror image of frame 16, while 0 and 18 are taken
        // as they are.
        const auto found = source.find(isMirrored ? FRAME_COUNT - index : index);
        if (found == source.end() || found->second.picture.isNull())
            return;
        const Print print = isMirrored ? found->second.mirrored() : found->second;
        frames[n] = Frame::of(index, print.picture, print.offset);
    });
    // Frames that were not shot or show nothing are left out, so a frame must be found by its
    // index and not by its position in the list.
    std::erase_if(frames, [](const Frame& frame) { return frame.png.isEmpty(); });
    return frames;
}

Choice shadow() {
    return {{FACTORY_FOLDER, FACTORY_NAME}, [](Part& part, Workshop& shop) {
                part.materials = {{"metal", framesOf(shop.turntable.shootShadow())}};
                // Shadow offsets count from the shadow's own canvas. If that were 1000 wide and a
                // layer 800, this adds 100, which addTiles() takes off again.
                for (Frame& frame : part.materials.front().frames)
                    frame.offset.rx() += (SHADOW_CANVAS.width() - LAYER_CANVAS.width()) / 2;
            }};
}

Choice chassis() {
    return {{FACTORY_FOLDER, FACTORY_NAME}, [](Part& part, Workshop& shop) {
                part.materials =
                    materials(shop.turntable.shoot({Panel::Chassis}, {Pass::BareMetal}), {Pass::BareMetal});
            }};
}

Choice body(SolidsMaker fixtures) {
    return {{FACTORY_FOLDER, FACTORY_NAME}, [fixtures = std::move(fixtures)](Part& part, Workshop& shop) {
                const Solids fixed = made(fixtures, shop);
                // Shot without handles, for both the state and the subparts. A subpart is shown in
                // every state, so handles in the trim would remain visible on a shaved body.
                const Reels shaved =
                    shop.turntable.shoot({Panel::Body, {}, fixed}, withTrim(shop.paints), Highlights::OnBacking);
                part.states = {{"shaving", false, materials(shaved, shop.paints)}};
                part.subparts = backingAndTrim(shaved);
                const Subject whole{Panel::Body, {}, fixed + made(doorHandles, shop)};
                part.materials =
                    materials(shop.turntable.shoot(whole, shop.paints, Highlights::OnBacking), shop.paints);
            }};
}

Choice windows() {
    return {{FACTORY_FOLDER, FACTORY_NAME}, [](Part& part, Workshop& shop) {
                // The glint is a pass of its own, so that tinting the glass leaves the reflections
                // white.
                const Reels reels = shop.turntable.shoot({Panel::Windows}, {Pass::Glossy, Pass::Glint});
                part.materials = materials(reels, {Pass::Glossy});
                part.subparts = {{"glint", Subposition::AboveParent, materials(reels, {Pass::Glint})}};
            }};
}

Choice panel(const QString& folder, const QString& name, Panel which, Details details, SolidsMaker solids) {
    return {{folder, name},
            [which, details = std::move(details), solids = std::move(solids)](Part& part, Workshop& shop) {
                Reels reels = shop.turntable.shoot({which, details, made(solids, shop)}, withTrim(shop.paints),
                                                   Highlights::OnBacking);
                // Must happen before the reels are turned into frames, so that the materials and
                // both subparts are cropped.
                if (which == Panel::FrontBumper)
                    alignFrontBumper(reels);
                part.materials = materials(reels, shop.paints);
                part.subparts = backingAndTrim(reels);
            }};
}

Choice lamps(const QString& folder, const QString& name, Panel which, Details details) {
    return {{folder, name}, [which, details = std::move(details)](Part& part, Workshop& shop) {
                const Reels reels = shop.turntable.shoot({which, details}, {Pass::BareMetal, Pass::Glint, Pass::Glow});
                part.materials = materials(reels, {Pass::BareMetal});
                part.subparts = {{"glint", Subposition::Highest, materials(reels, {Pass::Glint})}};
                // This state is an addition: the glow is laid over the normal pictures, while the
                // states of bodies and wheels replace them.
                part.states = {{"lights", true, materials(reels, {Pass::Glow})}};
            }};
}

Choice addOn(const QString& folder, const QString& name, SolidsMaker solids) {
    return {{folder, name}, [solids = std::move(solids)](Part& part, Workshop& shop) {
                const Reels reels = shop.turntable.shoot({.solids = made(solids, shop)}, withTrim(shop.paints));
                part.materials = materials(reels, shop.paints);
                part.subparts = {trim(reels)};
            }};
}

Choice bareAddOn(const QString& folder, const QString& name, SolidsMaker solids) {
    return {{folder, name}, [solids = std::move(solids)](Part& part, Workshop& shop) {
                part.materials = materials(shop.turntable.shoot({.solids = made(solids, shop)}, {Pass::BareMetal}),
                                           {Pass::BareMetal});
            }};
}

Choice vinyl(const QString& folder, const QString& name, Details shapes) {
    return {{folder, name}, [shapes = std::move(shapes)](Part& part, Workshop& shop) {
                const std::vector passes{Pass::Glossy, Pass::Mate};
                part.materials = materials(shop.turntable.shootVinyl(shapes, passes), passes);
            }};
}

Choice underglow(const QString& folder, const QString& name, bool isAllRound) {
    return {{folder, name}, [=](Part& part, Workshop& shop) {
                // Named "glossy" so that it takes the chosen colour; under "metal" it would stay
                // untinted.
                part.materials = {{"glossy", framesOf(shop.turntable.shootUnderglow(isAllRound))}};
            }};
}

Choice factoryWheel(const RimStyle& rim, int inches) {
    return plainWheel({FACTORY_FOLDER, FACTORY_NAME}, rim, inches);
}

Choice brandWheel(const WheelDesign& design, int inches) {
    return plainWheel(wheelPart(design, inches), design.rim, inches);
}

Choice posableWheel(const WheelDesign& design, int inches) {
    // Subparts keep their place in every state, so here the tyre is in the wheel's own pictures.
    return {wheelPart(design, inches), [=](Part& part, Workshop& shop) {
                const Solids wheel = litWheel(design.rim, inches, shop, true);
                // Only the contact shadow is a subpart here, and it is the same in all poses.
                part.subparts = {tyreShadows(shop)};
                // Two cambers, two offsets and three steering positions make 12 poses. They fill
                // the materials and add 23 states and 11 masks.
                for (const auto& [camberId, camber] : {std::pair{"", 0.f}, {"cm2", CAMBER}})
                    for (const auto& [offsetId, offset] : {std::pair{"", 0.f}, {"of2", OFFSET}}) {
                        const PosedWheels straight = shootPose(wheel, {camber, offset, 0}, shop.turntable);
                        const PosedWheels left = shootPose(wheel, {camber, offset, STEERING}, shop.turntable);
                        const PosedWheels right = shootPose(wheel, {camber, offset, -STEERING}, shop.turntable);
                        addPose(part, shop, {camberId, offsetId, ""}, straight, straight);
                        // Mirroring wheels that are turned right shows them turned left. The far
                        // half of "trl" therefore comes from the right-hand shoot, and that of
                        // "trr" from the left-hand one.
                        addPose(part, shop, {camberId, offsetId, "trl"}, left, right);
                        addPose(part, shop, {camberId, offsetId, "trr"}, right, left);
                    }
            }};
}

} // namespace standin::studio
