/*
 * Turns a car description's settings into the layers, flags and colors of the slots that
 * `components` already holds. Settings for types the car lacks are dropped, the rest are sorted by
 * layer, and each is written into its slot before the slot joins the car. The highest layer seen
 * is kept in `car.maxPartSlotLayerIndex` along the way. The masks slot comes last because its
 * layer depends on that maximum and on which layers are taken.
 */
#include "model/cars/SlotSettings.h"

#include "model/cars/Car.h"
#include "model/core/Json.h"
#include "model/core/Lookup.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartSlot.h"

#include <algorithm>

namespace gearwick {

namespace {

/// Far above any real car, and low enough for code that walks or counts layers.
constexpr int MAX_LAYER_INDEX = 10'000;

// An absent number reads as 0, the bottom layer. A number too big for an int is held at the int
// limit, so it still fails the range check.
int layerOf(const QJsonObject& setting) {
    const int layer = json::integer(setting["layerNumber"]);
    if (layer < 0 || layer > MAX_LAYER_INDEX)
        throw ParseError("Layer number out of range");
    return layer;
}

QString typeOf(const QJsonObject& setting) {
    return json::text(setting["componentType"]);
}

/// The settings of the slots that the car has, bottom layer first.
std::vector<QJsonObject> settingsInUse(const QJsonArray& settings, const CarComponents& components) {
    std::vector<QJsonObject> inUse;
    for (const QJsonValue entry : settings) {
        // The type is tested before the layer is read, so a bad layer number in an unused setting
        // does no harm.
        if (const QJsonObject setting = json::object(entry); components.slotsByType.contains(typeOf(setting)))
            inUse.push_back(setting);
    }
    // Stable, so settings on the same layer reach the car in the order in which the service listed
    // them.
    std::ranges::stable_sort(inUse, {}, layerOf);
    return inUse;
}

void configure(PartSlot& slot, const QJsonObject& setting, const std::shared_ptr<PartColor>& bodyColor) {
    const bool holdsVinyls = slot.name() == SlotName::AEROGRAPHY;
    slot.displayName = displayNameForComponentType(slot.name());
    slot.layerIndex = layerOf(setting);
    // A missing or zero sort key leaves the slot's existing one in place.
    if (const int sortKey = json::integer(setting["sortKey"]))
        slot.sortKey = sortKey;
    slot.isEditable = json::flag(setting["isEditable"]) || slot.name() == SlotName::BODY;
    slot.isMandatory = json::flag(setting["isMandatory"]) && !holdsVinyls;
    slot.bestViewFrameIndex = json::integer(setting["position"]);
    slot.sizeInMegabytes = json::number(setting["size"]);
    slot.selectedColor = bodyColor && !holdsVinyls ? bodyColor : PartColor::noColor();
}

/// The masks need a layer to themselves. They get the top one; if a drawn slot has that, they go above it and above
/// the layer of its subparts. One more layer is left over them for the subparts that belong above everything.
void addMasksSlot(Car& car, const std::shared_ptr<PartSlot>& masks) {
    const int top = car.maxPartSlotLayerIndex;
    // With a top of 7 held only by the masks' own setting, the masks take 7 and the maximum
    // becomes 8. If a drawn slot holds 7, they take 9, leaving 8 to its subparts, and the maximum
    // becomes 10. With no settings at all the top is -1, and they take 1.
    const bool isTopFree = top >= 0 && !car.possiblePartSlots().contains(top);
    masks->layerIndex = isTopFree ? top : top + 2;
    masks->isEditable = false;
    masks->isMandatory = false;
    masks->isMask = true;
    car.maxPartSlotLayerIndex = masks->layerIndex + 1;
    car.addPossiblePartSlot(masks);
}

} // namespace

QString displayNameForComponentType(const QString& type) {
    static const std::map<QString, QString> NAMES{
        {"aerography", "Vinilis"},
        {"air_intake_motor", "Front air intake"},
        {"air_intake_top", "Top air intake"},
        {"air_intake_wings", "Wings air intake"},
        {"black", "Black"},
        {"body", "Body"},
        {"disks", "Wheel"},
        {"exhaus", "Exhaust"},
        {"fox_eyes", "Fox eyes"},
        {"front_bumper", "Front bumper"},
        {"front_lights", "Front lights"},
        {"mirors", "Mirrors"},
        {"motor_cover", "Hood"},
        {"neon", "Neon"},
        {"packs", "Packs"},
        {"pipe", "Pipe"},
        {"podium", "Podium"},
        {"protectors", "Protector"},
        {"radiator", "Radiator"},
        {"rear_bumper", "Rear bumper"},
        {"rear_lights", "Rear lights"},
        {"shadow", "Shadow"},
        {"sides", "Sides"},
        {"spoiler_back", "Spoiler"},
        {"spoiler_top", "Top spoiler"},
        {"windows", "Tinted glass"},
        {"wings", "Wings"},
    };
    const auto entry = NAMES.find(type);
    return entry == NAMES.end() ? QString() : entry->second;
}

void applySlotSettings(Car& car, const CarComponents& components, const QJsonArray& settings,
                       const std::shared_ptr<PartColor>& bodyColor) {
    const auto masks = valueOrNull(components.slotsByType, SlotName::MASKS);
    // Stands for no layer yet, since real layers start at 0.
    car.maxPartSlotLayerIndex = -1;
    for (const QJsonObject& setting : settingsInUse(settings, components)) {
        const auto& slot = components.slotsByType.at(typeOf(setting));
        configure(*slot, setting, bodyColor);
        // The masks' layer counts here although their slot is not added yet, which is how
        // `addMasksSlot` can find the top layer free.
        car.maxPartSlotLayerIndex = std::max(car.maxPartSlotLayerIndex, slot->layerIndex);
        if (slot != masks)
            car.addPossiblePartSlot(slot);
    }
    // The masks are added even when no setting names them.
    if (masks)
        addMasksSlot(car, masks);
}

} // namespace gearwick
