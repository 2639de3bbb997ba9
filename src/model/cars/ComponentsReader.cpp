/*
 * Turns the JSON records of components and masks into slots and parts with their picture
 * addresses. Records are first indexed by id, since a component can be made of others that stand
 * later in the list. Each component then enters its slot and gets its own pictures, nested pieces,
 * linked components and states, in that order. Masks follow, and the slots are finished when they
 * have all their parts. Selection is left to the caller, apart from a first material for states,
 * masks and linked pieces.
 */
#include "model/cars/ComponentsReader.h"

#include "model/cars/Car.h"
#include "model/core/Constants.h"
#include "model/core/Json.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartColor.h"
#include "model/parts/PartDisk.h"
#include "model/parts/PartMaterial.h"
#include "model/parts/PartMaterialImage.h"
#include "model/parts/PartSlotDisk.h"

#include <QStringBuilder>

namespace gearwick {

namespace {

/// Shadows are rendered on a wider canvas than the car.
constexpr int SHADOW_OFFSET_X = 52;
/// The offsets of packed frames are not known before the download, so such a car is anchored at a typical place.
constexpr int PACKED_FRONT_BUMPER_X = 300;
/// A wheel with more states than this keeps their pictures on the CDN's second base.
constexpr qsizetype MAX_PLAIN_WHEEL_STATES = 2;

// Whether materials can take paint. `NEVER` serves nested and linked subparts; with `UNLESS_METAL`
// everything but metal is paintable.
enum class Paint { UNLESS_METAL, NEVER };

std::shared_ptr<PartMaterial> makeMaterial(const QString& name, Paint paint) {
    return std::make_shared<PartMaterial>(name, paint == Paint::UNLESS_METAL && name != MaterialName::METAL);
}

// Subparts and states point to the slot of the part they belong to. The pointer is weak, so they
// do not keep the slot alive.
std::shared_ptr<Part> makePartIn(const std::weak_ptr<PartSlot>& slot) {
    auto part = std::make_shared<Part>();
    part->parentSlot = slot;
    return part;
}

void selectFirstMaterial(Part& part) {
    if (!part.possibleMaterials().empty())
        part.selectedMaterial = part.possibleMaterials().front();
}

// Keeps the list free of duplicates, as the record's own list or another linked component may have
// named the slot already.
void exclude(Part& part, const QString& slotName) {
    if (!part.excludes(slotName))
        part.excludedPartSlotsNames.append(slotName);
}

QString typeOf(const QJsonObject& record) {
    return json::text(record["type"]);
}

/// A pack that brings its own wheels hides the wheel slot, whether the service says so or not.
void excludeReplacedWheels(Part& pack, const QJsonObject& record) {
    // The result is not used; the call is here to reject a pack whose record lacks the list.
    json::required(record["additionalTypes"], "the additional types of a pack");
    for (const QJsonValue nested : json::list(record["nesteds"])) {
        if (json::text(json::object(nested).value("folderName")) == SlotName::DISKS)
            exclude(pack, SlotName::DISKS);
    }
}

// Clamped before the cast, so that a position outside the known layers lands on the nearest one
// and not on a value that the enum does not name.
PartSubposition subpositionOf(const QJsonValue& position) {
    return static_cast<PartSubposition>(std::clamp(json::integer(position),
                                                   static_cast<int>(PartSubposition::LOWEST_LAYER),
                                                   static_cast<int>(PartSubposition::HIGHEST_LAYER)));
}

// Good for a single reading: `read` can be called on a temporary only and moves the result out.
class ComponentsReader {
public:
    ComponentsReader(Car& car, QString imagesPath) : m_car(car), m_imagesPath(std::move(imagesPath)) {}

    CarComponents read(const QJsonArray& components, const QJsonArray& masks) && {
        // The whole index has to stand before the first component is read. If an id occurs twice,
        // `try_emplace` keeps the first record. This pass also checks that the entries are
        // objects, so the next one converts them plainly.
        for (const QJsonValue component : components) {
            const QJsonObject record = json::object(component);
            m_recordsById.try_emplace(json::text(record["_id"]), record);
        }
        for (const QJsonValue component : components)
            readComponent(component.toObject());
        for (const QJsonValue mask : masks)
            readMask(json::object(mask));
        // Runs after the masks, so that their slot is finished along with the others.
        for (const auto& [type, slot] : m_result.slotsByType)
            slot->afterParseAllSlot();
        return std::move(m_result);
    }

private:
    void readComponent(const QJsonObject& record) {
        const QString type = typeOf(record);
        // A podium gets no slot or part, but its record stays in the index, where another
        // component can link to it.
        if (type == SlotName::PODIUM)
            return;

        const auto part = makeComponent(record);
        // Has to precede the reading of files, which finds the slot's name through the part's
        // `parentSlot`.
        slotOf(type).addPossiblePart(part);
        m_result.partsById[part->id] = part;
        if (type == SlotName::BODY)
            m_result.bodyId = part->id;
        if (type == SlotName::PACKS)
            excludeReplacedWheels(*part, record);

        // Own files come before linked ones, because `readLinked` does nothing for a part that
        // already has materials.
        readOwnFiles(*part, record);
        readNesteds(*part, record);
        readLinked(*part, record);
        readStates(*part, record);
    }

    std::shared_ptr<Part> makeComponent(const QJsonObject& record) const {
        const QJsonObject properties = json::object(record["properties"]);
        std::shared_ptr<Part> part;
        // Wheels get a class of their own, by which the selection later recognises them and reads
        // their radius.
        if (typeOf(record) == SlotName::DISKS) {
            auto wheel = std::make_shared<PartDisk>();
            wheel->radius = json::integer(properties[PartDisk::SIZE]);
            part = std::move(wheel);
        } else {
            part = std::make_shared<Part>();
        }
        part->id = json::text(record["_id"]);
        part->name = json::text(json::required(record["name"], "the name of a component"));
        // Removes a single space: a name that ends in two keeps one.
        if (part->name.endsWith(' '))
            part->name.chop(1);
        part->folder = json::text(record["folderName"]);
        part->setIsDefault(part->folder == Part::DEFAULT_FOLDER);
        part->manufacturer = json::text(record["manufacturer"]);
        // The starting list of hidden slots; packs and linked components add to it through
        // `exclude`.
        part->excludedPartSlotsNames = json::texts(record["additionalTypes"]);
        part->imageUrl = thumbnailUrlOf(record);
        part->properties = properties;
        return part;
    }

    // The lookup inserts a null pointer for a new type, which is filled at once. A car thus has
    // slots only for the types that occur in its data.
    PartSlot& slotOf(const QString& type) {
        auto& slot = m_result.slotsByType[type];
        if (!slot)
            slot = type == SlotName::DISKS ? std::make_shared<PartSlotDisk>(type) : std::make_shared<PartSlot>(type);
        return *slot;
    }

    QString pathOf(const QJsonObject& record) const {
        return m_imagesPath + typeOf(record) + '/' + json::text(record["folderName"]) + '/';
    }

    // Body and windows have one picture per type, outside the car's folder. Others take it from
    // their own: type "hood" with folder "a1" ends in "hood/a1/a1_big.png".
    QString thumbnailUrlOf(const QJsonObject& record) const {
        const QString type = typeOf(record);
        if (type == SlotName::BODY || type == SlotName::WINDOWS)
            return constants().IMAGES_URL + type + "_big.png";
        return pathOf(record) + json::text(record["folderName"]) + "_big.png";
    }

    /// Adds the files of one material, which lie in its folder below `path`, and returns all their pictures.
    PartMaterial::Images addPictures(PartMaterial& material, const QString& path, const QJsonObject& files) const {
        PartMaterial::Images all;
        for (const QString& fileName : json::texts(files[material.name])) {
            // Windows leaves this thumbnail cache in picture folders; it is not a picture.
            if (fileName.contains("Thumbs.db"))
                continue;
            // Built in one go, at its length: a car keeps thousands of these addresses while it is the one loaded.
            const QString url = path % material.name % u'/' % fileName;
            // One file can add several pictures, so the returned list can be longer than the list
            // of files.
            const auto added = material.addImage(url, m_car.stepOfFrameIndex);
            all.insert(all.end(), added.begin(), added.end());
        }
        return all;
    }

    // The keys of `files` are the names of the materials, and each leads to a list of file names.
    // A material with an empty list is still added.
    void addMaterials(Part& part, const QString& path, const QJsonObject& files, Paint paint) const {
        for (const QString& name : files.keys()) {
            const auto material = makeMaterial(name, paint);
            addPictures(*material, path, files);
            part.addPossibleMaterial(material);
        }
    }

    /// The materials that show a component itself, from the files of `source`: its own record or a linked one.
    Part::Materials readMainMaterials(const Part& part, const QJsonObject& source) {
        // The slot is that of the part, even if `source` is a linked record. The shadow shift and
        // the bumper anchor below thus depend on where the pictures are shown, not on where they
        // come from.
        const QString slotName = part.parentSlot.lock()->name();
        const QJsonObject files = json::object(source["files"]);
        Part::Materials materials;
        for (const QString& name : files.keys()) {
            const auto material = makeMaterial(name, Paint::UNLESS_METAL);
            // A shadow picture at x = 100 moves to 48; its height is left alone.
            for (const auto& image : addPictures(*material, pathOf(source), files)) {
                image->setIsDefault(part.isDefault());
                if (slotName == SlotName::SHADOW)
                    image->moveBy(-SHADOW_OFFSET_X, 0);
            }
            if (slotName == SlotName::FRONT_BUMPER)
                anchorCarAt(*material);
            materials.push_back(material);
        }
        return materials;
    }

    // Uses the picture at index 0 and leaves the car's value alone if there is none. Each further
    // material or front bumper overwrites the result, so the last one read counts.
    void anchorCarAt(const PartMaterial& frontBumper) {
        if (const auto front = frontBumper.getImage(0))
            m_car.frontBumperX = front->materialGwkProvider() ? PACKED_FRONT_BUMPER_X : front->x;
    }

    void readOwnFiles(Part& part, const QJsonObject& record) {
        for (const auto& material : readMainMaterials(part, record)) {
            // These two materials are kept only for cars with the new features. If nothing else
            // remains, the part counts as having no pictures, and `readLinked` may supply some.
            const bool isNewFeature = material->name == MaterialName::WHITE || material->name == MaterialName::REDBLACK;
            if (!isNewFeature || m_car.carFeaturesNew)
                part.addPossibleMaterial(material);
        }
    }

    // Nested pieces lie in a folder below their component's own and are layered by their
    // `position`. No material is selected for them here, unlike for linked pieces.
    void readNesteds(Part& part, const QJsonObject& record) const {
        for (const QJsonValue entry : json::list(record["nesteds"])) {
            const QJsonObject nested = json::object(entry);
            const auto subpart = makePartIn(part.parentSlot);
            subpart->subposition = subpositionOf(nested["position"]);
            addMaterials(*subpart, pathOf(record) + "nesteds/" + json::text(nested["folderName"]) + '/',
                         json::object(nested["files"]), Paint::NEVER);
            part.addSubpart(subpart);
        }
    }

    /// A component without pictures of its own is made of other components, whose slots it then takes over. One of them
    /// gives the materials; the others become subparts.
    void readLinked(Part& part, const QJsonObject& record) {
        const QStringList ids = json::texts(record["linked"]);
        if (ids.isEmpty() || !part.possibleMaterials().empty())
            return;

        // Holds one record per type: of two linked components with the same type, the later
        // replaces the earlier. Unknown ids are passed over.
        std::map<QString, QJsonObject> linkedByType;
        for (const QString& id : ids) {
            if (const auto found = m_recordsById.find(id); found != m_recordsById.end())
                linkedByType[typeOf(found->second)] = found->second;
        }
        // The chosen record's pictures become the part's own materials, paintable unless metal,
        // whereas those of the other records go to unpainted subparts.
        const QJsonObject chosen = chooseLinked(linkedByType, ids.front());
        for (const auto& material : readMainMaterials(part, chosen))
            part.addPossibleMaterial(material);
        exclude(part, typeOf(chosen));

        for (const auto& [type, linked] : linkedByType) {
            if (linked != chosen)
                addLinkedSubpart(part, linked);
        }
    }

    // Sides come before wings, and failing both, the first id of the list decides. Links to a hood
    // and to wings, for example, choose the wings even if the hood stands first. An unknown first
    // id is an error only in that last case.
    QJsonObject chooseLinked(const std::map<QString, QJsonObject>& linkedByType, const QString& firstId) const {
        for (const QString preferred : {SlotName::SIDES, SlotName::WINGS}) {
            if (linkedByType.contains(preferred))
                return linkedByType.at(preferred);
        }
        if (!m_recordsById.contains(firstId))
            throw ParseError("Unknown linked component " + firstId);
        return m_recordsById.at(firstId);
    }

    // The linked component is drawn above its new parent, and its own slot is hidden so that it
    // does not appear twice.
    void addLinkedSubpart(Part& part, const QJsonObject& linked) const {
        const auto subpart = makePartIn(part.parentSlot);
        subpart->subposition = PartSubposition::ABOVE_PARENT_LAYER;
        addMaterials(*subpart, pathOf(linked), json::object(linked["files"]), Paint::NEVER);
        selectFirstMaterial(*subpart);
        part.addSubpart(subpart);
        exclude(part, typeOf(linked));
    }

    void readStates(Part& part, const QJsonObject& record) const {
        const QJsonObject states = json::object(record["states"]);
        // A wheel with three states counts as multi-state, one with two does not. States without
        // files are included in this count, although the loop below skips them.
        const bool isMultiStateWheel = typeOf(record) == SlotName::DISKS && states.size() > MAX_PLAIN_WHEEL_STATES;
        const QString path = isMultiStateWheel ? PictureCache::onSecondCarsBase(pathOf(record)) : pathOf(record);

        for (const QString& name : states.keys()) {
            const QJsonObject stateRecord = json::object(states[name]);
            if (!json::isPresent(stateRecord["files"]))
                continue;
            // A copy, so taking the glossy material out for a multi-state wheel leaves the record
            // in the index unchanged.
            QJsonObject files = json::object(stateRecord["files"]);
            if (isMultiStateWheel)
                files.remove(MaterialName::GLOSSY);

            const auto state = makePartIn(part.parentSlot);
            state->isAdditionState = typeOf(stateRecord) == "addition";
            addMaterials(*state, path + "states/" + name + '/', files, Paint::UNLESS_METAL);
            // A state starts with a material of its own, because the selection assigns materials
            // only to the parts listed by id.
            selectFirstMaterial(*state);
            part.addState(state, name);
        }
    }

    void readMask(const QJsonObject& record) {
        const auto mask = std::make_shared<Part>();
        mask->id = json::text(record["_id"]);
        mask->folder = json::text(record["folderName"]);
        mask->name = mask->nameOfState = json::text(record["state"]);
        mask->maskForSlots = json::texts(record["componentTypes"]);
        // The pictures of a mask are found by its state, not by its folder name.
        addMaterials(*mask, m_imagesPath + "masks/disks/" + mask->nameOfState + '/', json::object(record["files"]),
                     Paint::UNLESS_METAL);
        selectFirstMaterial(*mask);

        PartSlot& slot = slotOf(SlotName::MASKS);
        // Without a colour here, a car with masks would fail when the selection looks at the
        // colour of each part's slot.
        slot.selectedColor = PartColor::noColor();
        slot.addPossiblePart(mask);
        m_result.partsById[mask->id] = mask;
    }

    Car& m_car;
    const QString m_imagesPath;
    // Full records by id, filled before any component is read and only looked up afterwards.
    std::map<QString, QJsonObject> m_recordsById;
    CarComponents m_result;
};

} // namespace

// The returned structure owns the slots and parts. On the car itself the reader writes just
// `frontBumperX`, but it relies on the frame step and the feature flag set earlier.
CarComponents readComponents(Car& car, const QString& imagesPath, const QJsonArray& components,
                             const QJsonArray& masks) {
    return ComponentsReader(car, imagesPath).read(components, masks);
}

} // namespace gearwick
