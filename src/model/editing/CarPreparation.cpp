/*
 * Extends a car's description in place before it is edited. A dummy slot that carries the
 * materials for the whole car goes to the head of the editable slots, and the window slot gains
 * darkened copies of its parts. A tint restored from a saved tuning is moved from the plain window
 * to the matching copy.
 */
#include "model/editing/CarPreparation.h"

#include "model/cars/Car.h"
#include "model/parts/Part.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlot.h"
#include "platform/runtime/Numbers.h"

namespace gearwick {

namespace {

constexpr std::array TINT_BRIGHTNESSES{0.7, 0.4, 0.15, 0.0};
constexpr int PERCENT = 100;

std::shared_ptr<PartSlot> makeAllSlot(const Car& car) {
    QStringList materialNames{MaterialName::GLOSSY, MaterialName::MATE};
    if (car.carFeaturesNew)
        materialNames << MaterialName::WHITE << MaterialName::REDBLACK;

    const auto part = std::make_shared<Part>();
    for (const QString& name : materialNames)
        part->addPossibleMaterial(std::make_shared<PartMaterial>(name, true));
    part->selectedMaterial = part->possibleMaterials().front();

    auto slot = std::make_shared<PartSlot>(SlotName::ALL);
    slot->displayName = SlotName::ALL;
    slot->dummy = true;
    // Key 0 and the place at the head work together: tabSlots sorts stably, so this slot also
    // stays ahead of others with key 0.
    slot->sortKey = 0;
    slot->selectedPart = part;
    return slot;
}

std::shared_ptr<Part> tintedCopy(const Part& window, double brightness) {
    auto copy = std::make_shared<Part>();
    copy->id = window.id;
    // A brightness of 0.15 appends " 15%" to the window's name.
    copy->name = window.name + ' ' + QString::number(roundToInt(brightness * PERCENT)) + '%';
    copy->setBrightness(brightness);
    copy->selectedMaterial = window.selectedMaterial;
    if (!copy->selectedMaterial && !window.possibleMaterials().empty())
        copy->selectedMaterial = window.possibleMaterials().front();
    copy->imageUrl = window.imageUrl;
    copy->folder = window.folder;
    copy->subparts = window.subparts;
    copy->isSubpart = window.isSubpart;
    return copy;
}

void addWindowTints(PartSlot& windows) {
    // A restored tuning brings its tint as the brightness of the plain window.
    const auto restored = windows.selectedPart;
    // Must be read before the loop, which resets every plain window to full brightness.
    const double restoredBrightness = restored ? restored->brightness() : 1;

    // Loops over a copy of the list, because addPossiblePart extends the slot's parts while the
    // loop runs, and the new tints must not be tinted again.
    for (const auto& window : PartSlot::Parts(windows.possibleParts)) {
        window->setBrightness(1);
        for (const double brightness : TINT_BRIGHTNESSES) {
            const auto tint = tintedCopy(*window, brightness);
            windows.addPossiblePart(tint);
            // The comparison is exact: a restored 0.4 selects the 40% copy, while a value outside
            // the table leaves the plain window selected, now at brightness 1.
            if (window == restored && brightness == restoredBrightness)
                windows.selectedPart = tint;
        }
    }
}

} // namespace

void prepareForEditing(Car& car) {
    auto& menuSlots = car.editablePartSlots();
    menuSlots.insert(menuSlots.begin(), makeAllSlot(car));
    if (const auto windows = car.getPossiblePartSlot(SlotName::WINDOWS))
        addWindowTints(*windows);
}

} // namespace gearwick
