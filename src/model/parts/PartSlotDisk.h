#pragma once

#include "model/parts/PartSlot.h"

#include <map>

namespace gearwick {

class PartDisk;

/// The wheel slot. It groups the wheels by design and offers one main wheel for each.
class PartSlotDisk final : public PartSlot {
public:
    /// The wheels of one design by radius.
    using Group = std::map<int, std::shared_ptr<PartDisk>>;

    using PartSlot::PartSlot;

    /// Groups the wheels. `possibleParts` then holds the smallest wheel of each design, in the order in which the
    /// designs were first listed, followed by the wheels without a size.
    void afterParseAllSlot() override;

    /// The wheel of that design and radius, or null.
    std::shared_ptr<PartDisk> findPartDiskForRadius(const QString& partName, int r) const;

    /// The main wheel of that design, or null.
    std::shared_ptr<PartDisk> findMainPartDiskByName(const QString& partName) const;

    /// The groups by wheel name; empty before grouping.
    std::map<QString, Group> diskRadiusMap;
    /// The first wheel without a size.
    std::shared_ptr<PartDisk> factoryDiskPart;
    std::optional<QString> selectedStateName;
};

} // namespace gearwick
