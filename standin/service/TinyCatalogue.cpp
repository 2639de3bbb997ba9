/*
 * Builds a small catalogue of four cars out of single-coloured rectangles and hands it to a
 * writer. The helpers build on each other: a rectangle and a colour make a material, materials
 * make a part, parts make a slot and slots make a car. The Coupe carries the variety, such as
 * states, subparts, linked parts and masks, while the other three share one plain set of slots.
 */
#include "standin/service/TinyCatalogue.h"

#include "standin/content/CatalogueWriter.h"

#include <algorithm>

namespace standin::tiny {

namespace {

using Materials = std::vector<Material>;

constexpr int FACTORY_RADIUS = 15;
constexpr int POSE_SHIFT = 6;
constexpr QSize THUMBNAIL_SIZE{64, 36};
constexpr QSize LIST_PICTURE_SIZE{180, 76};
constexpr QSize BACKGROUND_SIZE{480, 270};

QImage flat(QSize size, QRgb color) {
    QImage picture(size, QImage::Format_RGB32);
    // QColor ignores the alpha byte, so 0xFF0000, whose alpha is 0, still gives a solid red.
    picture.fill(QColor(color));
    return picture;
}

// The first pose moves by 6 pixels, the second by 12 and so on; an empty or unknown name does not
// move.
int poseShift(const QString& pose) {
    const auto found = std::ranges::find_if(WHEEL_POSES, [&](const char* name) { return pose == name; });
    return found == std::end(WHEEL_POSES) ? 0 : POSE_SHIFT * static_cast<int>(found - WHEEL_POSES + 1);
}

Material material(const QString& name, QRect place, QRgb color) {
    // The rectangle's size makes the picture and its corner the offset. The frame is built once
    // and copied, and only the index changes, so nothing moves from frame to frame.
    const Frame frame = Frame::of(0, flat(place.size(), color), place.topLeft());
    Material material{name, std::vector(FRAME_COUNT, frame)};
    for (int index = 0; index < FRAME_COUNT; ++index)
        material.frames[index].index = index;
    return material;
}

Materials glossy(QRect place) {
    return {material("glossy", place, GLOSSY)};
}

Materials metal(QRect place, QRgb color = METAL) {
    return {material("metal", place, color)};
}

Materials three(QRect place) {
    return {material("glossy", place, GLOSSY), material("metal", place, METAL), material("mate", place, MATE)};
}

Materials five(QRect place) {
    Materials materials = three(place);
    materials.push_back(material("white", place, WHITE));
    materials.push_back(material("redblack", place, REDBLACK));
    return materials;
}

Part part(const QString& folder, const QString& name, Materials materials, std::vector<State> states = {}) {
    return {.folder = folder,
            .name = name,
            .thumbnail = flat(THUMBNAIL_SIZE, METAL),
            .materials = std::move(materials),
            .states = std::move(states)};
}

Part factoryPart(Materials materials, std::vector<State> states = {}) {
    return part("default", "{factory}", std::move(materials), std::move(states));
}

Part packed(Part part) {
    part.packing = Packing::Packed;
    return part;
}

// There must be at least one part, since the first is read. Only that one decides what is fitted:
// the hood starts with a "default" part and gets it, while the packs start with "rally" and keep
// the value that Slot begins with. Tab 4 gives best frame 8.
Slot optionalSlot(const QString& type, int layer, int tab, std::vector<Part> parts) {
    Slot slot{.type = type, .layer = layer, .sortKey = tab, .bestFrame = 2 * tab, .parts = std::move(parts)};
    if (slot.parts.front().folder == "default")
        slot.fittedPart = "default";
    return slot;
}

Slot mandatorySlot(const QString& type, int layer, int tab, std::vector<Part> parts) {
    Slot slot = optionalSlot(type, layer, tab, std::move(parts));
    slot.isMandatory = true;
    return slot;
}

// Tab 0 is free for these, as the editable slots count from 1.
Slot fixedSlot(const QString& type, int layer, Part part) {
    Slot slot = mandatorySlot(type, layer, 0, {std::move(part)});
    slot.isEditable = false;
    return slot;
}

Slot shadowSlot() {
    // Half the difference in width moves the shadow from the layer canvas to the middle of its
    // own: a canvas wider by 40 shifts it by 20.
    const int margin = (SHADOW_CANVAS.width() - LAYER_CANVAS.width()) / 2;
    return fixedSlot("shadow", 1, packed(factoryPart(metal(SHADOW.translated(margin, 0)))));
}

Slot markerSlot() {
    Materials marker = metal(frameMarker(0));
    // material gave each frame the same offset, so the moving marker is placed here. The picture
    // keeps the size of the first marker.
    for (Frame& frame : marker.front().frames)
        frame.offset = frameMarker(frame.index).topLeft();
    return fixedSlot("black", 5, factoryPart(marker));
}

Slot windowsSlot() {
    Slot slot = mandatorySlot("windows", 14, 7, {factoryPart(glossy(WINDOWS))});
    slot.fittedColor = FACTORY_WHITE;
    return slot;
}

Materials wheelMaterials(int radius) {
    return {material("metal", wheel(radius), METAL), material("glossy", wheel(radius), GLOSSY)};
}

Part brandedWheel(const QString& name, const QString& brand, int radius, std::vector<State> states = {}) {
    // The radius goes into the folder but not the name: the Star wheels share a name and sit in
    // "star17", "star18" and "star19".
    Part wheel = part(name.toLower() + QString::number(radius), name, wheelMaterials(radius), std::move(states));
    wheel.wheelBrand = brand;
    wheel.wheelRadius = radius;
    return wheel;
}

Part trackWheel(int radius) {
    std::vector<State> states;
    for (const char* pose : WHEEL_POSES)
        states.push_back({pose, false, metal(wheel(radius, pose))});
    // A lit state is placed like its unlit pose: "cm1-neon-of1" loses "-neon" and takes the place
    // of "cm1-of1". Plain "neon" has no hyphen and is looked up as it stands.
    for (const char* name : {"neon", "cm1-neon", "cm1-neon-of1", "cm1-neon-of1-trr"})
        states.push_back({name, false, metal(wheel(radius, QString(name).remove("-neon")), LIT)});
    return packed(brandedWheel("Track", "beta", radius, states));
}

Slot wheelsSlot() {
    return mandatorySlot("disks", 38, 2,
                         {factoryPart(wheelMaterials(0)), brandedWheel("Star", "alpha", 17),
                          brandedWheel("Star", "alpha", 18), brandedWheel("Star", "alpha", 19),
                          packed(brandedWheel("Glow", "beta", 18, {{"neon", true, metal(WHEEL_GLOW, LIT)}})),
                          trackWheel(17), trackWheel(18)});
}

Slot hoodSlot() {
    Part vented = packed(part("vented", "Vented", three(HOOD)));
    // Rectangle, colour and enum value go by one number, so Subposition has to count from 0 in the
    // order of SUBPART_COLORS.
    for (int position = 0; position < std::ssize(SUBPART_COLORS); ++position)
        vented.subparts.push_back({"vent" + QString::number(position), static_cast<Subposition>(position),
                                   metal(subpart(position), SUBPART_COLORS[position])});
    return optionalSlot("motor_cover", 26, 5, {packed(factoryPart(three(HOOD))), vented});
}

Slot packsSlot() {
    Part rally = packed(part("rally", "Rally", glossy(PACK)));
    rally.excludedSlots = QStringList{"front_bumper"};
    rally.subparts = {{"disks", Subposition::AboveParent, metal(PACK_WHEEL)}};
    Part street = packed(part("street", "Street", glossy(PACK)));
    street.excludedSlots = QStringList{"motor_cover"};
    return optionalSlot("packs", 41, 10, {rally, street});
}

Slot linkedSlot() {
    Part kit = part("kit", "Kit", {});
    // Pairs of slot type and part folder. They refer to "wide" and "skirt" in coupeSlots and must
    // follow if those are renamed.
    kit.linked = {{"wings", "wide"}, {"sides", "skirt"}};
    return optionalSlot("protectors", 44, 14, {kit});
}

// Slots are listed by rising layer, from 1 for the shadow to 44 for the kit. Tabs follow an order
// of their own, 1 to 14, each used once by the editable slots: the body on layer 8 has tab 1, the
// wheels on layer 38 have tab 2.
std::vector<Slot> coupeSlots() {
    return {shadowSlot(),
            optionalSlot("neon", 3, 9, {part("tube", "Tube", glossy(NEON_TUBE), {{"neon", true, glossy(NEON_GLOW)}})}),
            markerSlot(),
            mandatorySlot("body", 8, 1, {factoryPart(five(BODY), {{"shaving", false, five(BODY_SHAVED)}})}),
            optionalSlot("aerography", 11, 6,
                         {packed(part("stripe", "Stripe", glossy(VINYL_STRIPE))),
                          packed(part("flame", "Flame", glossy(VINYL_FLAME))),
                          packed(part("dot", "Dot", glossy(VINYL_DOT)))}),
            windowsSlot(),
            mandatorySlot("front_bumper", 17, 3,
                          {factoryPart(five(BUMPER)), packed(part("sport", "Sport", three(BUMPER_SPORT)))}),
            optionalSlot("sides", 20, 11, {part("skirt", "Skirt", glossy(SIDE_SKIRT))}),
            optionalSlot("wings", 23, 12, {part("wide", "Wide", glossy(WIDE_WING))}),
            hoodSlot(),
            mandatorySlot("front_lights", 29, 8,
                          {packed(factoryPart(metal(LAMP), {{"lights", true, metal(LAMP_BEAM, LIT)}})),
                           part("xenon", "Xenon", metal(LAMP), {{"lights", false, metal(LAMP_BEAM, LIT)}})}),
            optionalSlot("mirors", 32, 13,
                         {packed(factoryPart(glossy(MIRROR), {{"shaving", false, glossy(MIRROR_SHAVED)}}))}),
            optionalSlot("spoiler_back", 35, 4,
                         {part("wing2", "Wing 2", three(SPOILER_LOW)),
                          packed(part("wing10", "Wing 10", three(SPOILER_HIGH))),
                          packed(part("own", "{custom} 1", glossy(SPOILER_LOW)))}),
            wheelsSlot(),
            packsSlot(),
            linkedSlot()};
}

std::vector<Slot> plainSlots(Packing packing) {
    std::vector<Slot> slots{shadowSlot(), markerSlot(), mandatorySlot("body", 8, 1, {factoryPart(glossy(BODY))}),
                            mandatorySlot("front_bumper", 17, 3, {factoryPart(glossy(BUMPER))}),
                            mandatorySlot("disks", 38, 2, {factoryPart(metal(wheel(0)))})};
    // Each slot here has a single part, so setting the first covers them all. This also overrides
    // the packing that shadowSlot chose.
    for (Slot& slot : slots)
        slot.parts.front().packing = packing;
    return slots;
}

// The order also sets the year: 1 gives 2021 and 4 gives 2024. The id is the model in lower case,
// so models must differ in more than case.
Car car(const QString& model, const QString& brand, int order, std::vector<Slot> slots) {
    return {.id = model.toLower(),
            .brand = brand,
            .model = model,
            .year = 2020 + order,
            .order = order,
            .listPicture = flat(LIST_PICTURE_SIZE, FACTORY_RED),
            .featuredPicture = flat(LIST_PICTURE_SIZE, FACTORY_BLUE),
            .minSuspension = -MAX_SUSPENSION,
            .maxSuspension = MAX_SUSPENSION,
            .factoryColors = {{"red", FACTORY_RED}, {"blue", FACTORY_BLUE}, {"white", FACTORY_WHITE}},
            .slots = std::move(slots)};
}

Car coupe() {
    Car coupe = car("Coupe", "alder", 1, coupeSlots());
    coupe.hasExtraMaterials = true;
    for (const char* pose : WHEEL_POSES)
        coupe.masks.push_back({pose, {"body", "aerography"}, Packing::Packed, metal(mask(pose)).front().frames});
    return coupe;
}

} // namespace

QRect wheel(int radius, const QString& pose) {
    // Radius 0 means the factory's 15, which gives 4 * 15 - 30 = 30 pixels; 17, 18 and 19 give 38,
    // 42 and 46. The top left corner does not depend on the radius, so a larger wheel grows to the
    // right and down.
    const int diameter = 4 * (radius > 0 ? radius : FACTORY_RADIUS) - 30;
    return {320 + poseShift(pose), 270, diameter, diameter};
}

QRect mask(const QString& pose) {
    return {320 + poseShift(pose), 176, 24, 28};
}

void write(CatalogueWriter& writer) {
    const QImage logo = flat(THUMBNAIL_SIZE, METAL);
    // The lower-case name is the id by which the cars below name their brand.
    for (const QString name : {"Alder", "Birch", "Cedar"})
        writer.addBrand({name.toLower(), name, logo});
    // No wheel above belongs to Gamma, which makes it a brand without parts.
    for (const QString name : {"Alpha", "Beta", "Gamma"})
        writer.addWheelBrand({name.toLower(), name, logo});
    writer.addBackground({"red", flat(BACKGROUND_SIZE, 0xFF0000)});
    writer.addBackground({"green", flat(BACKGROUND_SIZE, 0x00FF00)});
    writer.addBackground({"blue", flat(BACKGROUND_SIZE, 0x0000FF)});
    writer.addSharedThumbnails(logo, logo);

    writer.addCar(coupe());
    // The Hatch and the Van have the same slots and differ in how the parts are packed.
    writer.addCar(car("Hatch", "alder", 2, plainSlots(Packing::Single)));
    writer.addCar(car("Van", "birch", 3, plainSlots(Packing::Packed)));
    Car truck = car("Truck", "cedar", 4, plainSlots(Packing::Packed));
    // A null picture, so this is the one car without a featured picture.
    truck.featuredPicture = {};
    writer.addCar(truck);
}

} // namespace standin::tiny
