/*
 * Builds the list of download choices from a car's slots and adds up what is still to be fetched.
 * `getExpandedPartSlots` passes the slots on in order and lets `expandPartSlot` replace the named
 * one; `makeGroup` creates each replacement with a share of the parts and of the size.
 */
#include "model/parts/DownloadEntries.h"

#include "model/parts/PartSlot.h"

#include <algorithm>
#include <cmath>

namespace gearwick {

namespace {

constexpr double KIBI = 1024;

std::shared_ptr<PartSlot> makeGroup(const PartSlot& slot, int number, PartSlot::Parts parts) {
    auto group = std::make_shared<PartSlot>(slot.name());
    group->nameSuffix = QString(" %1").arg(number);
    group->displayName = slot.displayName + group->nameSuffix;
    // The size is shared by part count: 3 of 10 parts in a 12 MB slot make a 3.6 MB group.
    group->sizeInMegabytes =
        slot.sizeInMegabytes * static_cast<double>(parts.size()) / static_cast<double>(slot.possibleParts.size());
    group->possibleParts = std::move(parts);
    return group;
}

/// The service gives some sizes in bytes; no slot is a gigabyte large.
double megabytesOf(const PartSlot& slot) {
    // 5242880 becomes 5, while 800 stays 800; exactly 1024 still counts as megabytes.
    return slot.sizeInMegabytes > KIBI ? slot.sizeInMegabytes / KIBI / KIBI : slot.sizeInMegabytes;
}

} // namespace

Car::Slots getExpandedPartSlots(const Car& car, const QString& partSlotToExpandName, int groups) {
    Car::Slots entries;
    for (const auto& slot : car.possiblePartSlotsSorted()) {
        if (slot->name() == partSlotToExpandName)
            std::ranges::move(expandPartSlot(slot, groups), std::back_inserter(entries));
        else
            entries.push_back(slot);
    }
    return entries;
}

Car::Slots expandPartSlot(const std::shared_ptr<PartSlot>& partSlot, int groups) {
    const PartSlot::Parts& parts = partSlot->possibleParts;
    // Guarantees a group size of at least 1 below. Zero groups would divide by zero, and a size of
    // 0 would keep the loop from advancing.
    if (groups < 1 || std::ssize(parts) < groups)
        return {partSlot};

    const auto size = std::ssize(parts) / groups;
    Car::Slots entries;
    for (auto first = parts.begin(); first != parts.end();) {
        // A remainder too small for two groups goes into one. Ten parts in 3 groups give 3, 3 and
        // 4; eleven parts in 4 groups have size 2 and give five groups: 2, 2, 2, 2 and 3.
        const auto last = parts.end() - first < 2 * size ? parts.end() : first + size;
        entries.push_back(makeGroup(*partSlot, static_cast<int>(entries.size()) + 1, {first, last}));
        first = last;
    }
    return entries;
}

double megabytesToDownload(const Car::Slots& entries) {
    double total = 0;
    // `percentLoaded` is used as a fraction: 40 MB at 0.25 leaves 30.
    for (const auto& entry : entries)
        total += megabytesOf(*entry) * (1 - entry->percentLoaded);
    return std::abs(total);
}

} // namespace gearwick
