/*
 * Sorts the wheels of a car by design and radius once all components are read, then rebuilds the
 * list on offer with one wheel for each design. The lookups by design and radius work on the
 * resulting map, so they find nothing before that.
 */
#include "model/parts/PartSlotDisk.h"

#include "model/core/Lookup.h"
#include "model/parts/PartDisk.h"

namespace gearwick {

namespace {

void tellMembersTheirSizes(const PartSlotDisk::Group& group) {
    // The map is ordered by radius, so its ends are the smallest and largest size. With radii 17,
    // 15 and 16, all three wheels get the range 15 to 17, and each stands for its own radius.
    for (const auto& [size, member] : group) {
        member->properties[PartDisk::MIN_SIZE] = group.begin()->first;
        member->properties[PartDisk::MAX_SIZE] = group.rbegin()->first;
        member->selectedDiskSize = size;
    }
}

} // namespace

void PartSlotDisk::afterParseAllSlot() {
    QStringList designs;
    std::vector<std::shared_ptr<PartDisk>> withoutSize;
    // The list is emptied first because offer() refills it. A part that is no PartDisk is dropped
    // here.
    for (const auto& part : std::exchange(possibleParts, {})) {
        const auto wheel = std::dynamic_pointer_cast<PartDisk>(part);
        if (!wheel)
            continue;
        if (wheel->radius <= 0) {
            withoutSize.push_back(wheel);
            continue;
        }
        if (!designs.contains(wheel->name))
            designs.append(wheel->name);
        // Of two wheels with the same name and radius, the later one wins.
        diskRadiusMap[wheel->name][wheel->radius] = wheel;
    }

    const auto offer = [this](const std::shared_ptr<PartDisk>& wheel) {
        wheel->main = true;
        possibleParts.push_back(wheel);
    };
    // The map sorts by name, so the separate list is what preserves the service's order of
    // designs.
    for (const QString& design : designs) {
        tellMembersTheirSizes(diskRadiusMap.at(design));
        offer(findMainPartDiskByName(design));
    }
    for (const auto& wheel : withoutSize)
        offer(wheel);
    if (!withoutSize.empty())
        factoryDiskPart = withoutSize.front();
}

std::shared_ptr<PartDisk> PartSlotDisk::findPartDiskForRadius(const QString& partName, int r) const {
    const auto group = diskRadiusMap.find(partName);
    return group == diskRadiusMap.end() ? nullptr : valueOrNull(group->second, r);
}

std::shared_ptr<PartDisk> PartSlotDisk::findMainPartDiskByName(const QString& partName) const {
    const auto group = diskRadiusMap.find(partName);
    return group == diskRadiusMap.end() || group->second.empty() ? nullptr : group->second.begin()->second;
}

} // namespace gearwick
