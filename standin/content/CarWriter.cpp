/*
 * Writes one car into the content store as pictures and two JSON documents, and returns its
 * summary. write() goes through the slots, and the writers of parts, subparts, states and masks
 * all end in writeMaterials(), which stores the layer files and adds their sizes to m_layerBytes.
 * That counter is shared state: write() takes and clears it after each slot, so a slot's setting
 * must be made right after its parts.
 */
#include "standin/content/CarWriter.h"

#include "standin/content/ContentPaths.h"
#include "standin/content/ContentStore.h"
#include "standin/content/LayerFiles.h"
#include "standin/content/Pictures.h"

#include <QJsonDocument>

#include <algorithm>
#include <utility>

namespace standin {

namespace {

constexpr double BYTES_PER_MEGABYTE = 1024 * 1024;
/// The state pictures of a wheel with more states than this lie below "cars2".
constexpr std::size_t MAX_PLAIN_WHEEL_STATES = 2;

// Hex digits without prefix or padding, so the length varies: a masked value of 0x00ff00 gives
// "ff00".
QString colorText(QRgb color) {
    return QString::number(color & RGB_MASK, 16);
}

// The size is a fraction of megabytes: 1572864 bytes give 1.5.
QJsonObject setting(const Slot& slot, qint64 bytes) {
    return {{"componentType", slot.type},
            {"layerNumber", slot.layer},
            {"sortKey", slot.sortKey},
            {"isEditable", slot.isEditable},
            {"isMandatory", slot.isMandatory},
            {"position", slot.bestFrame},
            {"size", static_cast<double>(bytes) / BYTES_PER_MEGABYTE}};
}

/// The app gives the masks the top layer, so one is set aside above every slot and the subparts over it.
Slot masksSlot(const Car& car) {
    Slot slot;
    slot.type = "masks";
    // With a highest slot layer of 7 the masks get 9, which leaves 8 for the subparts. The car
    // must have at least one slot, as the result of the search is used directly.
    slot.layer = std::ranges::max_element(car.slots, {}, &Slot::layer)->layer + 2;
    slot.isEditable = false;
    return slot;
}

} // namespace

QJsonObject CarWriter::write(const QString& make) {
    QJsonArray components;
    QJsonArray settings;
    QJsonArray fittings;
    for (const Slot& slot : m_car.slots) {
        for (const Part& part : slot.parts)
            components.append(writePart(slot, part));
        // Reads the sum and sets it to zero in one step. If one slot's layers take 3000 bytes and
        // the next one's 500, the settings get 3000 and 500, not 3500. Thumbnails are not counted.
        settings.append(setting(slot, std::exchange(m_layerBytes, 0)));
        if (!slot.fittedPart.isEmpty())
            fittings.append(fitting(slot));
    }

    QJsonObject summary = writeSummary(make);
    // A copy, so the masks, settings and fittings added below go into the stored description but
    // not into the returned summary.
    QJsonObject description = summary;
    if (!m_car.masks.empty()) {
        // Has to come before the setting, since writing the masks is what fills the counter, which
        // the last slot left at zero.
        description["masks"] = writeMasks();
        settings.append(setting(masksSlot(m_car), m_layerBytes));
    }
    description["settings"] = settings;
    // Under this key the description lists only the fitted parts; the full list of parts goes into
    // a document of its own.
    description["components"] = fittings;
    m_store.put(paths::carDescription(m_car.id), QJsonDocument(description).toJson(QJsonDocument::Compact));
    m_store.put(paths::carComponents(m_car.id), QJsonDocument(components).toJson(QJsonDocument::Compact));
    return summary;
}

QJsonObject CarWriter::writeSummary(const QString& make) {
    const QString listPicture = "media/cars/" + m_car.id + "/list.png";
    const QString featuredPicture = "media/cars/" + m_car.id + "/featured.png";
    // Having a featured picture is what makes a car featured. The flag is then written as true,
    // and otherwise as null, not false.
    const bool isFeatured = !m_car.featuredPicture.isNull();
    m_store.put(listPicture, encodePng(m_car.listPicture));
    if (isFeatured)
        m_store.put(featuredPicture, encodePng(m_car.featuredPicture));

    QJsonArray colors;
    for (const FactoryColor& color : m_car.factoryColors)
        colors.append(QJsonObject{{"name", color.name}, {"value", colorText(color.value)}});
    // There is one slide: the featured picture if there is one, else the list picture.
    const QJsonArray slides{paths::url(isFeatured ? featuredPicture : listPicture)};
    return {{"_id", m_car.id},
            {"folderName", m_car.id},
            {"make", make},
            {"model", m_car.model},
            {"displayName", QString(make + ' ' + m_car.model)},
            {"year", m_car.year},
            {"carchooserOrder", m_car.order},
            {"suspension", 0},
            {"minSuspension", m_car.minSuspension},
            {"maxSuspension", m_car.maxSuspension},
            {"featured", isFeatured ? QJsonValue(true) : QJsonValue()},
            {"features", QJsonObject{{"new", m_car.hasExtraMaterials}, {"full", true}}},
            {"images", QJsonObject{{"main", paths::url(listPicture)}, {"slides", slides}}},
            {"factoryColors", colors}};
}

QJsonObject CarWriter::writePart(const Slot& slot, const Part& part) {
    // For a car "a" and a wheel "b" this is "cars/a/disks/b/", and the thumbnail becomes
    // "cars/a/disks/b/b_big.png".
    const QString folder = partFolder("cars/", slot, part);
    if (!part.thumbnail.isNull())
        m_store.put(folder + part.folder + "_big.png", encodePng(part.thumbnail));

    QJsonArray linked;
    for (const PartReference& reference : part.linked)
        linked.append(partId(reference));
    // A wheel with three states has its state pictures below "cars2/", one with two states below
    // "cars/". Its materials and subparts stay below "cars/" in both cases.
    const bool hasPoses = slot.type == "disks" && part.states.size() > MAX_PLAIN_WHEEL_STATES;
    QJsonObject component{{"_id", partId({slot.type, part.folder})},
                          {"type", slot.type},
                          {"name", part.name},
                          {"folderName", part.folder},
                          {"files", writeMaterials(part.materials, part.packing, folder)},
                          {"nesteds", writeSubparts(part, folder)},
                          {"states", writeStates(part, hasPoses ? partFolder("cars2/", slot, part) : folder)},
                          {"linked", linked},
                          {"properties", QJsonValue()}};
    // Packs carry this list even when it is empty; other types get the key only if they exclude
    // something.
    if (slot.type == "packs" || !part.excludedSlots.isEmpty())
        component["additionalTypes"] = QJsonArray::fromStringList(part.excludedSlots);
    if (!part.wheelBrand.isEmpty())
        component["manufacturer"] = part.wheelBrand;
    // Replaces the null set above; a radius of zero leaves it null.
    if (part.wheelRadius > 0)
        component["properties"] = QJsonObject{{"size", part.wheelRadius}};
    return component;
}

QJsonArray CarWriter::writeSubparts(const Part& part, const QString& folder) {
    QJsonArray subparts;
    for (const Subpart& subpart : part.subparts) {
        // Subparts have a folder of their own inside the part's, but use the packing of the part.
        const QString subfolder = folder + "nesteds/" + subpart.folder + '/';
        subparts.append(QJsonObject{{"position", static_cast<int>(subpart.position)},
                                    {"folderName", subpart.folder},
                                    {"files", writeMaterials(subpart.materials, part.packing, subfolder)}});
    }
    return subparts;
}

QJsonObject CarWriter::writeStates(const Part& part, const QString& folder) {
    QJsonObject states;
    for (const State& state : part.states) {
        const QString subfolder = folder + "states/" + state.name + '/';
        // Keyed by name, so state names must differ within a part: a repeated one would replace
        // the entry before it.
        states[state.name] = QJsonObject{{"type", state.isAddition ? "addition" : "replacement"},
                                         {"files", writeMaterials(state.materials, part.packing, subfolder)}};
    }
    return states;
}

QJsonArray CarWriter::writeMasks() {
    QJsonArray masks;
    for (const Mask& mask : m_car.masks) {
        const QString folder = "cars/" + m_car.id + "/masks/disks/" + mask.state + '/';
        // A mask has no materials, so its frames are passed as a single one named "metal", which
        // lets writeMaterials() store and count them like any others.
        masks.append(QJsonObject{{"_id", partId({"masks", mask.state})},
                                 {"folderName", mask.state},
                                 {"state", mask.state},
                                 {"componentTypes", QJsonArray::fromStringList(mask.cutSlots)},
                                 {"files", writeMaterials({{"metal", mask.frames}}, mask.packing, folder)}});
    }
    return masks;
}

QJsonObject CarWriter::writeMaterials(const std::vector<Material>& materials, Packing packing, const QString& folder) {
    QJsonObject namesByMaterial;
    for (const Material& material : materials) {
        const QString subfolder = folder + material.name + '/';
        QJsonArray names;
        // The JSON gets bare file names, while the store gets the full path. A reader has to join
        // the folder names and the material name to find a file.
        for (const LayerFile& file : layerFiles(material.frames, packing)) {
            m_store.put(subfolder + file.name, file.bytes);
            m_layerBytes += file.bytes.size();
            names.append(file.name);
        }
        namesByMaterial[material.name] = names;
    }
    return namesByMaterial;
}

QJsonObject CarWriter::fitting(const Slot& slot) const {
    const auto part = std::ranges::find(slot.parts, slot.fittedPart, &Part::folder);
    // By now write() has stored the pictures of this slot and those before it, but neither of the
    // two JSON documents.
    if (part == slot.parts.end())
        throw std::runtime_error("no part to fit: " + partId({slot.type, slot.fittedPart}).toStdString());

    QString material = slot.fittedMaterial;
    // A material named by the slot wins, then the part's first one; a part without materials
    // leaves the text empty.
    if (material.isEmpty() && !part->materials.empty())
        material = part->materials.front().name;
    std::optional<QRgb> color = slot.fittedColor;
    // Only the body falls back to the first factory colour. Other slots without a colour are
    // written with null.
    if (!color && slot.type == "body" && !m_car.factoryColors.empty())
        color = m_car.factoryColors.front().value;
    return {{"component", partId({slot.type, part->folder})},
            {"material", material},
            {"color", color ? QJsonValue(colorText(*color)) : QJsonValue()}};
}

QString CarWriter::partFolder(const QString& root, const Slot& slot, const Part& part) const {
    return root + m_car.id + '/' + slot.type + '/' + part.folder + '/';
}

// For example "a.disks.b". Links, fittings and components all build their ids here, so they match
// each other.
QString CarWriter::partId(const PartReference& part) const {
    return m_car.id + '.' + part.slot + '.' + part.folder;
}

} // namespace standin
