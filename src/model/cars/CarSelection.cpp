/*
 * Puts a selection into effect on a car whose slots and parts have been read. The entries are
 * parsed first, because the body's entry has to be known before any part is coloured: a part
 * without a colour of its own follows the body. Then the steps run in a fixed order: body colour,
 * slot settings, the entries themselves, materials for parts still without one, and last the
 * replacement of white paint, which relies on those materials. The results land in the car, its
 * slots and the parts shared with `CarComponents`.
 */
#include "model/cars/CarSelection.h"

#include "model/cars/Car.h"
#include "model/cars/SlotSettings.h"
#include "model/core/Json.h"
#include "model/core/Lookup.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartDisk.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartSlotDisk.h"

#include <QRandomGenerator>

#include <algorithm>

namespace gearwick {

namespace {

/// The body colour of a car whose selection does not name its body. No paint has this value.
constexpr std::uint32_t NO_BODY_COLOR = 0xFFFFFFFF;
// Inclusive, so `addVinyl` adds 1 to it: `bounded` leaves out its upper limit. The value does not
// fit into 32 bits, hence the 64-bit type.
constexpr qint64 MAX_SAVE_INDEX = 10'000'000'000;

/// One entry of a selection list.
struct Entry {
    // An absent brightness counts as 1, so that leaving it out differs from giving 0.
    explicit Entry(const QJsonObject& record)
        : component(json::text(record["component"])), color(json::text(record["color"])),
          material(json::text(record["material"])),
          brightness(json::isPresent(record["brightness"]) ? json::number(record["brightness"]) : 1),
          states(json::object(record["states"])) {}

    // The keys of a `QJsonObject` come sorted, so with both "a" and "b" active the answer is "a",
    // whatever their order in the document.
    std::optional<QString> activeStateName() const {
        for (const QString& name : states.keys()) {
            if (json::flag(json::object(states[name]).value("active")))
                return name;
        }
        return std::nullopt;
    }

    QString component;
    /// Empty for no colour.
    QString color;
    QString material;
    double brightness;
    QJsonObject states;
};

/// A wheel of a design is selected through the design's main wheel, set to its size.
std::shared_ptr<Part> representativeOf(const std::shared_ptr<Part>& part) {
    const auto wheel = std::dynamic_pointer_cast<PartDisk>(part);
    if (!wheel || wheel->radius <= 0)
        return part;
    // Wheels of one design share their name. Selecting the wheel of radius 19, for example,
    // returns the main wheel with `selectedDiskSize` 19, and the material and states of the entry
    // then go to that main wheel.
    const auto mainWheel = wheel->parentSlotDisk()->findMainPartDiskByName(wheel->name);
    mainWheel->selectedDiskSize = wheel->radius;
    return mainWheel;
}

// The material that an entry names counts if the part offers it. For wheels the name is ignored,
// and the preference order for wheels decides. Null if the part has no materials.
std::shared_ptr<PartMaterial> materialFor(const Part& part, const PartSlot& slot, const Entry& entry) {
    const auto named = slot.name() == SlotName::DISKS ? nullptr : part.getPossibleMaterial(entry.material);
    return named ? named : selectPossibleMaterial(part.possibleMaterials(), slot.name());
}

class Selection {
public:
    Selection(Car& car, const CarComponents& components, const QJsonArray& entries)
        : m_car(car), m_components(components) {
        for (const QJsonValue record : entries) {
            const Entry& entry = m_entries.emplace_back(json::object(record));
            // Stored as a copy, since `m_entries` may move its elements as it grows. If several
            // entries name the body, the last one counts; without a body id none matches.
            if (entry.component == components.bodyId)
                m_bodyEntry = entry;
        }
    }

    // `chooseBodyColor` has to come first, because the settings and the entries read the colour
    // through `colorToFollow`.
    void apply(const QJsonValue& settings) {
        chooseBodyColor();
        if (json::isPresent(settings))
            applySlotSettings(m_car, m_components, json::list(settings), colorToFollow());
        for (const Entry& entry : m_entries)
            select(entry);
        // Unlike `select`, this has no fallback: a name that the body does not offer clears the
        // material again, and `giveEveryPartAMaterial` then picks one.
        if (m_bodyEntry)
            body().selectedMaterial = body().getPossibleMaterial(m_bodyEntry->material);
        giveEveryPartAMaterial();
        m_car.arrangePartSlots();
        paintWhitePartsLikeTheBody();
    }

private:
    // The reader enters the body in `partsById` before it sets `bodyId`, so the lookup finds it.
    Part& body() const {
        if (!m_components.bodyId)
            throw ParseError("The car has no body");
        return *m_components.partsById.at(*m_components.bodyId);
    }

    // Null if the selection does not name the body, so that the placeholder colour of such a car
    // does not spread to other parts.
    std::shared_ptr<PartColor> colorToFollow() const { return m_bodyEntry ? m_car.bodyPartColor : nullptr; }

    void chooseBodyColor() {
        const std::uint32_t value =
            m_bodyEntry ? PartColor::asPaint(PartColor::valueFromText(m_bodyEntry->color)) : NO_BODY_COLOR;
        // A colour outside the palette becomes a custom one. `bodyPartColor` is therefore set
        // after this call, even if the body has no entry.
        m_car.bodyPartColor = m_car.getPossiblePartColor(value);
        if (!m_car.bodyPartColor) {
            m_car.bodyPartColor = PartColor::withValue(value);
            m_car.bodyPartColor->isCustom = true;
        }
    }

    void select(const Entry& entry) {
        // An entry for a component that this car does not have is skipped without an error.
        const auto named = valueOrNull(m_components.partsById, entry.component);
        if (!named)
            return;
        const auto part = representativeOf(named);
        const auto slot = part->parentSlot.lock();

        // The material goes first, because `slotColorFor` reads it and throws if there is none.
        part->selectedMaterial = materialFor(*part, *slot, entry);
        part->setBrightness(entry.brightness);
        part->selectedStates = entry.states;
        if (const auto stateName = entry.activeStateName())
            part->setSelectedState(part->getState(*stateName));

        // Vinyls pile up in their slot, whereas in other slots a later entry replaces the part of
        // an earlier one.
        if (slot->name() == SlotName::AEROGRAPHY) {
            addVinyl(*slot, part, entry);
        } else {
            slot->selectedPart = part;
            slot->selectedColor = slotColorFor(*part, entry);
        }
        m_car.addSelectedPartSlot(slot);
    }

    void addVinyl(PartSlot& slot, const std::shared_ptr<Part>& vinyl, const Entry& entry) const {
        const std::uint32_t value = entry.color.isEmpty() ? PartColor::UNTINTED : PartColor::valueFromText(entry.color);
        // An index that the vinyl already has is kept; otherwise it gets a random one from 0 to
        // 10,000,000,000.
        if (vinyl->saveIndex.isEmpty())
            vinyl->saveIndex = QString::number(QRandomGenerator::global()->bounded(MAX_SAVE_INDEX + 1));
        vinyl->color = PartColor::withValue(PartColor::asPaint(value));

        // The list does not exist until the first vinyl arrives. The slot's colour, set below, is
        // that of the vinyl added last.
        if (!slot.selectedParts)
            slot.selectedParts.emplace();
        slot.selectedParts->push_back(vinyl);
        // A metal vinyl carries no paint; the slot, which has no selected part, is then left without a colour.
        if (entry.material != MaterialName::METAL)
            slot.selectedColor = paintOf(value);
        else
            slot.selectedColor = entry.activeStateName() ? PartColor::untinted() : PartColor::noColor();
    }

    std::shared_ptr<PartColor> paintOf(std::uint32_t value) const {
        const auto fromPalette = m_car.getPossiblePartColor(value);
        return fromPalette ? fromPalette : PartColor::withValue(PartColor::asPaint(value));
    }

    // An explicit colour wins unless the entry says metal. Without one, a metal part or one with
    // an active state stays untinted, and the rest take the body's colour. A glossy door with an
    // empty colour thus follows the body.
    std::shared_ptr<PartColor> slotColorFor(const Part& part, const Entry& entry) const {
        // This tests the material that the entry names, which for a wheel can differ from the one
        // that `materialFor` chose.
        if (!entry.color.isEmpty() && entry.material != MaterialName::METAL)
            return paintOf(PartColor::valueFromText(entry.color));
        if (!part.selectedMaterial)
            throw ParseError("The selected component " + part.id + " has no material");
        if (part.selectedMaterial->isMetal() || entry.activeStateName())
            return PartColor::untinted();
        return colorToFollow() ? colorToFollow() : PartColor::noColor();
    }

    void giveEveryPartAMaterial() const {
        // The body goes first, because the others take after it.
        if (m_components.bodyId)
            giveMaterial(body());
        for (const auto& [id, part] : m_components.partsById)
            giveMaterial(*part);
    }

    // Fills a gap and leaves a material already chosen alone. The name is taken from the slot's
    // selected part, or else from the body; the general preference comes last.
    void giveMaterial(Part& part) const {
        if (part.selectedMaterial)
            return;
        // This branch ends the search even if the part lacks that material, and the part then
        // stays without one.
        if (const auto selected = part.parentSlot.lock()->selectedPart; selected && selected->selectedMaterial) {
            part.selectedMaterial = part.getPossibleMaterial(selected->selectedMaterial->name);
            return;
        }
        if (const auto bodyMaterial = body().selectedMaterial)
            part.selectedMaterial = part.getPossibleMaterial(bodyMaterial->name);
        if (!part.selectedMaterial)
            part.selectedMaterial = selectPossibleMaterial(part.possibleMaterials());
    }

    /// The service says white for a painted part that has no colour of its own.
    void paintWhitePartsLikeTheBody() const {
        for (const auto& [id, part] : m_components.partsById) {
            const auto slot = part->parentSlot.lock();
            const bool isPainted = part->selectedMaterial && !part->selectedMaterial->isMetal();
            // The colour is read before the other conditions, so a slot without one throws even if
            // its part is metal. By now each part's slot must have got a colour from the settings,
            // an entry or the reader.
            if (colorOf(*slot).value == PartColor::WHITE && isPainted && slot->name() != SlotName::WINDOWS)
                colorOf(*slot).value = colorOf(*body().parentSlot.lock()).value;
        }
    }

    // The reference leads to the colour object behind the slot's pointer, so an assignment reaches
    // whoever else holds that object.
    static PartColor& colorOf(const PartSlot& slot) {
        if (!slot.selectedColor)
            throw ParseError("No settings for the component type " + slot.name());
        return *slot.selectedColor;
    }

    Car& m_car;
    const CarComponents& m_components;
    std::vector<Entry> m_entries;
    std::optional<Entry> m_bodyEntry;
};

} // namespace

// Walks the preferences, not the list: given metal and glossy, wheels get metal and other slots
// glossy. If no name is known, the first material of the list is taken.
std::shared_ptr<PartMaterial> selectPossibleMaterial(const Part::Materials& materials, const QString& slotName) {
    using namespace MaterialName;
    const auto preference = slotName == SlotName::DISKS ? std::array{METAL, GLOSSY, MATE, WHITE, REDBLACK}
                                                        : std::array{GLOSSY, METAL, MATE, WHITE, REDBLACK};
    for (const QString name : preference) {
        if (const auto found = std::ranges::find(materials, name, &PartMaterial::name); found != materials.end())
            return *found;
    }
    return materials.empty() ? nullptr : materials.front();
}

void applySelection(Car& car, const CarComponents& components, const QJsonValue& settings, const QJsonArray& entries) {
    Selection(car, components, entries).apply(settings);
}

} // namespace gearwick
