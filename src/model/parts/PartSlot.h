#pragma once

#include "model/parts/PartNames.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace gearwick {

class Part;
struct PartColor;

/// One component type of a car, such as its wheels or its front bumper: the parts on offer and what is selected.
class PartSlot : public std::enable_shared_from_this<PartSlot> {
public:
    using Parts = std::vector<std::shared_ptr<Part>>;

    /// The number of camera frames around a car.
    static constexpr int FRAMES = 50;
    static constexpr int DEFAULT_SORT_KEY = 999;
    static constexpr std::array PART_SLOTS_NOT_AFFECTED_BY_SUSPENSION{SlotName::SHADOW, SlotName::DISKS,
                                                                      SlotName::NEON};

    PartSlot() = default;
    explicit PartSlot(const QString& name) { setName(name); }
    virtual ~PartSlot() = default;

    /// The component type. Setting it also decides `isAffectedBySuspension`.
    const QString& name() const { return m_name; }
    void setName(const QString& name);

    /// Whether no car can be drawn without this slot.
    bool isPrimal() const;

    /// Appends the part and becomes its `parentSlot`.
    void addPossiblePart(const std::shared_ptr<Part>& part);

    /// Called once, when all components of the car have been read.
    virtual void afterParseAllSlot() {}

    /// Empty for a type that the application does not know.
    QString displayName;
    QString nameSuffix;
    /// Higher layers are drawn in front.
    int layerIndex = 0;
    int sortKey = DEFAULT_SORT_KEY;
    /// The camera frame that shows the slot best.
    int bestViewFrameIndex = 0;

    bool isEditable = false;
    /// Whether a part must stay selected.
    bool isMandatory = false;
    bool isMask = false;
    bool isAffectedBySuspension = false;
    /// Whether the selected part of another slot hides this one.
    bool isExcluded = false;
    /// Marks a menu entry that is no component type of the car.
    bool dummy = false;

    Parts possibleParts;
    std::shared_ptr<Part> selectedPart;
    /// All selected vinyls, bottom first; only the vinyl slot has such a list.
    std::optional<Parts> selectedParts;
    /// May be the car's shared `bodyPartColor`.
    std::shared_ptr<PartColor> selectedColor;

    /// What the editor and the renderer remember while materials and states change.
    std::shared_ptr<PartColor> previousColor;
    std::shared_ptr<PartColor> previousColorOfState;
    std::shared_ptr<PartColor> previousColorOfNoState;
    /// Whether the neon lent the part's bare metal the body's colour, which goes again with the neon.
    bool wearsNeonColor = false;
    std::shared_ptr<Part> currentPartWithState;
    /// The selection put aside while a snapshot without neon and shadow is drawn.
    std::shared_ptr<Part> mem_selectedPart;

    /// The download size of the slot's pictures, and the share of them, from 0 to 1, that is in the cache.
    double sizeInMegabytes = 0;
    double percentLoaded = 0;

private:
    QString m_name;
};

} // namespace gearwick
