/*
 * Manages the materials, states and subparts of a part. The add methods write to the part's own
 * containers, while `getPossibleMaterial` and `getState` read through `inUse()`, which a subclass
 * can point at another part.
 */
#include "model/parts/Part.h"

#include "model/core/Lookup.h"
#include "model/core/images/PictureCache.h"
#include "model/parts/PartMaterial.h"

namespace gearwick {

void Part::addPossibleMaterial(const std::shared_ptr<PartMaterial>& material) {
    // The part must already be owned by a `shared_ptr`, or the back reference stays empty. With
    // two materials of one name, the list keeps both and the map the later one.
    material->parentPart = weak_from_this();
    m_possibleMaterials.push_back(material);
    m_possibleMaterialsMap[material->name] = material;
}

std::shared_ptr<PartMaterial> Part::getPossibleMaterial(const QString& materialName) const {
    return inUse().ownMaterial(materialName);
}

std::shared_ptr<PartMaterial> Part::ownMaterial(const QString& materialName) const {
    return valueOrNull(m_possibleMaterialsMap, materialName);
}

void Part::addSubpart(const std::shared_ptr<Part>& part) {
    part->isSubpart = true;
    subparts.push_back(part);
}

void Part::addState(const std::shared_ptr<Part>& part, const QString& stateName) {
    part->isState = true;
    part->nameOfState = stateName;
    // A second state of the same name replaces the first.
    m_states[stateName] = part;
}

std::shared_ptr<Part> Part::getState(const QString& stateName) const {
    return valueOrNull(states(), stateName);
}

bool Part::excludes(const QString& slotName) const {
    return excludedPartSlotsNames.contains(slotName);
}

QString Part::localFile() const {
    if (!bundledImageFile.isEmpty())
        return bundledImageFile;
    return PictureCache::fileForCarPicture(imageUrl);
}

} // namespace gearwick
