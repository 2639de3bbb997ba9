#pragma once

#include "model/parts/Part.h"

namespace gearwick {

class PartSlotDisk;

/// A wheel. The service lists every size of a design as a component of its own; the design's main wheel stands for all
/// of them, and offers the materials and states of the size in `selectedDiskSize`.
class PartDisk final : public Part {
public:
    /// The keys of `properties` that hold the wheel's size and the range of sizes of its design.
    static constexpr QLatin1StringView SIZE{"size"};
    static constexpr QLatin1StringView MIN_SIZE{"min_size"};
    static constexpr QLatin1StringView MAX_SIZE{"max_size"};

    /// The remembered material, in the selected size.
    std::shared_ptr<PartMaterial> oldSelectedMaterial() const override;

    /// Selects the state of that name in every size of the design, so that it survives a change of size.
    void setSelectedState(std::shared_ptr<Part> state) override;

    /// The id of the component of the selected size, which is what a tuning stores.
    QString getSelectedRadiusId() const;

    std::shared_ptr<PartSlotDisk> parentSlotDisk() const;

    /// 0 for a wheel without sizes, such as the factory wheel.
    int radius = 0;
    /// The radius that the wheel stands for; 0 means its own.
    int selectedDiskSize = 0;
    /// Whether the wheel represents its design in the slot's `possibleParts`.
    bool main = false;

private:
    const Part& inUse() const override;
    std::shared_ptr<PartDisk> memberOfSelectedSize() const;
};

} // namespace gearwick
