/*
 * Turns the selection on a car into JSON, either as the full body of a save or as the shorter
 * pending tuning. Both share components(), which walks the car's slots and writes an entry for
 * each selected part.
 */
#include "model/tunings/TuningJson.h"

#include "model/cars/Car.h"
#include "model/cars/CarBackground.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartDisk.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "platform/runtime/Runtime.h"

namespace gearwick::TuningJson {
namespace {

// Hexadecimal digits without prefix or padding: 0xFF8000 becomes "ff8000", and 255 becomes "ff". A
// missing colour and one marked isNoColor both become null.
QJsonValue colorValue(const std::shared_ptr<PartColor>& color) {
    if (!color || color->isNoColor)
        return QJsonValue::Null;
    return QString::number(color->value, 16);
}

// A wheel is written under the id of its selected radius, so the size is kept along with the
// choice of wheel.
QString componentId(const Part& part) {
    const auto* wheel = dynamic_cast<const PartDisk*>(&part);
    return wheel ? wheel->getSelectedRadiusId() : part.id;
}

// The colour is a parameter because its source differs: parts in a list carry their own, a single
// part takes that of its slot. Material and state are left out when there is none; a state "open"
// is written as {"open": {"active": true}}.
QJsonObject entryFor(const Part& part, const std::shared_ptr<PartColor>& color) {
    QJsonObject entry{
        {"component", componentId(part)}, {"color", colorValue(color)}, {"brightness", part.brightness()}};
    if (part.selectedMaterial)
        entry["material"] = part.selectedMaterial->name;
    if (const auto state = part.selectedState())
        entry["states"] = QJsonObject{{state->nameOfState, QJsonObject{{"active", true}}}};
    return entry;
}

} // namespace

QJsonArray components(const Car& car) {
    QJsonArray entries;
    for (const auto& [layer, slot] : car.possiblePartSlots()) {
        // A list takes precedence whenever there is one. If it is empty, the slot adds nothing and
        // selectedPart is not consulted.
        if (slot->selectedParts) {
            for (const auto& part : *slot->selectedParts)
                entries.append(entryFor(*part, part->color));
        } else if (slot->selectedPart) {
            entries.append(entryFor(*slot->selectedPart, slot->selectedColor));
        }
    }
    return entries;
}

QJsonObject saved(const Car& car, const QString& name, const QString& token) {
    return {{"car", car.id},
            {"suspension", -qint64{car.suspension}},
            {"components", components(car)},
            {"name", name},
            {"background", car.selectedBackground ? QJsonValue(car.selectedBackground->id) : QJsonValue::Null},
            {"isMain", false},
            {"isPublic", true},
            {"mobile", true},
            {"device", runtime().device().manufacturer()},
            {"token", token}};
}

QJsonObject pending(const Car& car) {
    QJsonObject tuning{{"car", car.id}, {"components", components(car)}};
    // Without a background the key is absent here, whereas saved() writes it as null.
    if (car.selectedBackground)
        tuning["background"] = car.selectedBackground->id;
    return tuning;
}

} // namespace gearwick::TuningJson
